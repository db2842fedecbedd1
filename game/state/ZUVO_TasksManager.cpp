/*
 * Builds the day's list of general tasks and a list of VIP tasks from a table, hands tasks out
 * into slots, and feeds them time and game events. The lists hold definitions, while the slots own
 * the tasks in play, so a pointer handed out dies when its slot is refilled or reset.
 * VELDRIM_initKjhgfd() has to run first, or there is nothing to draw new tasks from. Events only
 * add to the counts of running tasks, and the tick decides which are completed or expired.
 * Restoring clears slots and counters, then reads the counters, then the tasks.
 */
#include "game/state/ZUVO_TasksManager.h"

#include <json/value.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/Lib_Config.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_TimeTools.h"
#include "framework/core/Saturate.h"
#include "game/state/CommonData.h"
#include "game/state/GameTime.h"
#include "platform/JsonTools.h"

using namespace Brelith;
using TaskList = ZUVO_TasksManager::TaskList;

namespace {

constexpr const char* kTaskTable = "text/task.txt";
constexpr const char* kSlotsKey = "ZUVO_TasksInfo";
constexpr int kSavedSlots[] = {ZUVO_TasksManager::kGeneralSlot, ZUVO_TasksManager::kVipSlot};
// The stars of the day's tasks in the order they are offered: five tasks of one star, two of two
// and one of three.
constexpr int kDayStars[CommonData::m_nTaskCountDay] = {1, 1, 2, 1, 1, 3, 1, 2};
constexpr int kStarListExchanges = 40;
constexpr int kVipListExchanges = 20;
constexpr int kAnyColour = -1;

static_assert(std::ranges::count(kDayStars, 1) == CommonData::m_nTaskStar1CountDay &&
              std::ranges::count(kDayStars, 2) == CommonData::m_nTaskStar2CountDay &&
              std::ranges::count(kDayStars, 3) == CommonData::m_nTaskStar3CountDay);

/// Draws a number between two bounds, both included.
using Draw = int (*)(int, int);

int drawByRemainder(int low, int high) {
    // Needs high >= low, as high one below low makes the divisor 0. For 1 to 4, a remainder of 0
    // to 3 is added to 1.
    return low + Lib_MathTools::VELDRIM_randKjhgfdIntNum() % (high - low + 1);
}

int drawUniformly(int low, int high) {
    return Lib_MathTools::VELDRIM_randKjhgfdIntNum(low, high);
}

/// Each exchange cuts the list after an inner entry and swaps one entry of either part, so it takes three entries.
void shuffle(TaskList& list, int exchanges, Draw draw) {
    const int last = static_cast<int>(list.size()) - 1;
    // With two entries the cut would be drawn from 1 to 0, where drawByRemainder() divides by 0.
    // With five, the cut is 1 to 3 and the entries come from 0 to cut and from cut + 1 to 4, so
    // they always differ.
    if (last < 2) return;
    for (int i = 0; i < exchanges; ++i) {
        const int cut = draw(1, last - 1);
        const int front = draw(0, cut);
        const int back = draw(cut + 1, last);
        std::swap(list[front], list[back]);
    }
}

constexpr bool isSlot(int slot) {
    return slot >= 0 && slot < ZUVO_TasksManager::kSlotCount;
}

}  // namespace

// The day's list

void ZUVO_TasksManager::VELDRIM_initKjhgfd() {
    readTaskTable();
    // Shuffled before the day's list is composed, because that takes tasks from the front of each
    // star list.
    for (TaskList& list : m_starLists) shuffle(list, kStarListExchanges, drawByRemainder);
    composeDayList();
    shuffle(m_vipList, kVipListExchanges, drawUniformly);
}

void ZUVO_TasksManager::readTaskTable() {
    // Cleared first so that reading again does not add each task twice. A missing table then
    // leaves both kinds of list empty.
    m_starLists = {};
    m_vipList.clear();
    Lib_Config store;
    const Lib_ConfigFile* table = store.VELDRIM_getKjhgfdConfigFile(kTaskTable, false);
    if (!table) return engine::log::missingAsset("table", kTaskTable);

    for (const auto& [name, row] : table->VELDRIM_getKjhgfdAllTables()) {
        const TaskConfigInfo task(row.get());
        const int star = task.VELDRIM_getTaskKjhgfdStar();
        // A VIP task goes to the VIP list whatever its stars; another task whose stars are out of
        // range is left out.
        if (task.VELDRIM_getIsVipKjhgfdTask()) {
            m_vipList.push_back(task);
        } else if (star >= 1 && star <= kStarCount) {
            m_starLists[star - 1].push_back(task);
        }
    }
}

void ZUVO_TasksManager::composeDayList() {
    m_dayList.clear();
    std::array<size_t, kStarCount> taken{};
    for (const int star : kDayStars) {
        const TaskList& list = m_starLists[star - 1];
        size_t& next = taken[star - 1];
        // A star list that has run out is passed over, so the day's list may be shorter: if only
        // the two-star list is short and holds one task, its second place is dropped and seven
        // tasks remain.
        if (next < list.size()) m_dayList.push_back(list[next++]);
    }
}

// Clears the slots, star lists and counters but keeps the day's list and the VIP list, from which
// restoreSlot() creates tasks right afterwards.
void ZUVO_TasksManager::VELDRIM_reKjhgfdInit() {
    m_slots = {};
    m_starLists = {};
    m_nGeneralTaskCount = 0;
    m_nGeneralTaskIndex = 0;
    m_nGeneralTaskLastUpdateTime = 0;
    m_nVipTaskCount = 0;
    m_nVipTaskIndex = 0;
    m_nVipTaskLastClumTime = 0;
}

void ZUVO_TasksManager::VELDRIM_addTaskKjhgfdCount(unsigned count) {
    m_nGeneralTaskCount = saturatedSum(m_nGeneralTaskCount, count);
}

void ZUVO_TasksManager::VELDRIM_addVipTaskKjhgfdCount(unsigned count) {
    m_nVipTaskCount = saturatedSum(m_nVipTaskCount, count);
}

void ZUVO_TasksManager::VELDRIM_addGeneralTaskKjhgfdIndex() {
    m_nGeneralTaskIndex = saturatedSum(m_nGeneralTaskIndex, 1);
}

// Slots

ZUVO_TasksInfo* ZUVO_TasksManager::VELDRIM_getTaskKjhgfdInfo(int slot) const {
    return isSlot(slot) ? m_slots[slot].get() : nullptr;
}

ZUVO_TasksInfo* ZUVO_TasksManager::VELDRIM_creatKjhgfdTask(int slot, long long now) {
    if (isSlot(slot)) m_slots[slot] = VELDRIM_creatTaskKjhgfdInfo(now, slot != kGeneralSlot);
    return VELDRIM_getTaskKjhgfdInfo(slot);
}

void ZUVO_TasksManager::VELDRIM_resetTaskKjhgfdInfo(int slot) {
    if (isSlot(slot)) m_slots[slot].reset();
}

bool ZUVO_TasksManager::VELDRIM_getIsHavaKjhgfdTask() const {
    return std::ranges::any_of(m_slots, [](const auto& task) { return task != nullptr; });
}

std::unique_ptr<ZUVO_TasksInfo> ZUVO_TasksManager::VELDRIM_creatTaskKjhgfdInfo(long long now, bool isVip) {
    if (isVip) return VELDRIM_randTaskKjhgfdInfo(m_vipList, now);
    if (m_dayList.empty()) return nullptr;
    // The index runs on past the end of the list and wraps here: with 8 tasks, index 9 gives the
    // second.
    const TaskConfigInfo& next = m_dayList[static_cast<size_t>(m_nGeneralTaskIndex) % m_dayList.size()];
    VELDRIM_addGeneralTaskKjhgfdIndex();
    return std::make_unique<ZUVO_TasksInfo>(now, next);
}

std::unique_ptr<ZUVO_TasksInfo> ZUVO_TasksManager::VELDRIM_randTaskKjhgfdInfo(const TaskList& list,
                                                                              long long now) const {
    if (list.empty()) return nullptr;
    return std::make_unique<ZUVO_TasksInfo>(now, list[drawUniformly(0, static_cast<int>(list.size()) - 1)]);
}

// Time and events

void ZUVO_TasksManager::VELDRIM_upKjhgfddata(float dt) {
    for (const auto& task : m_slots) {
        if (task) task->VELDRIM_upTaskKjhgfdStaus(dt);
    }
}

void ZUVO_TasksManager::VELDRIM_clumKjhgfdCoin(int gained) {
    VELDRIM_addTaskKjhgfdInfo(TaskConfigInfo::GainCoins, gained, TaskBoxNone, kAnyColour);
}

void ZUVO_TasksManager::VELDRIM_useKjhgfdCoin(int spent) {
    VELDRIM_addTaskKjhgfdInfo(TaskConfigInfo::SpendCoins, spent, TaskBoxNone, kAnyColour);
}

void ZUVO_TasksManager::VELDRIM_removeKjhgfdCard(TaskBoxType box, int colour, int count) {
    if (box == TaskBoxPiece) VELDRIM_addTaskKjhgfdInfo(TaskConfigInfo::RemovePieces, count, box, colour);
    if (box == TaskBoxBomb) VELDRIM_addTaskKjhgfdInfo(TaskConfigInfo::RemoveBombs, count, box, colour);
}

void ZUVO_TasksManager::VELDRIM_playKjhgfdLevel(int /*level*/) {
    VELDRIM_addTaskKjhgfdInfo(TaskConfigInfo::PlayLevels, 1, TaskBoxNone, kAnyColour);
}

void ZUVO_TasksManager::VELDRIM_completeKjhgfdLevel(int level) {
    // A won level counts as played too, so reporting both for one level would count the play
    // twice.
    VELDRIM_playKjhgfdLevel(level);
    VELDRIM_addTaskKjhgfdInfo(TaskConfigInfo::WinLevels, 1, TaskBoxNone, kAnyColour);
}

void ZUVO_TasksManager::VELDRIM_addTaskKjhgfdInfo(TaskConfigInfo::TaskType type, int count, TaskBoxType box,
                                                  int colour) {
    for (const auto& task : m_slots) {
        // A task that has met its need stays Running and still counts until the next tick: at 9 of
        // 10, removing 3 makes 12.
        if (!task || task->VELDRIM_getTaskKjhgfdStaus() != ZUVO_TasksInfo::Running) continue;
        const TaskConfigInfo& config = task->VELDRIM_getTaskKjhgfdConfigInfo();
        if (config.VELDRIM_getTaskKjhgfdType() != type) continue;
        if (config.isCollectTask() && !VELDRIM_changleIsRemoveKjhgfdCard(task.get(), box, colour)) continue;
        task->VELDRIM_addNowKjhgfdCompleteCount(count);
    }
}

bool ZUVO_TasksManager::VELDRIM_changleIsRemoveKjhgfdCard(const ZUVO_TasksInfo* task, TaskBoxType box,
                                                          int colour) const {
    const TaskClumBoxInfo& target = task->VELDRIM_getTaskKjhgfdClumBoxInfo();
    if (target.kind != TaskClumBoxInfo::Countable || target.box.first != box) return false;
    // Bombs match in any colour, pieces only in the target's.
    return box == TaskBoxBomb || (box == TaskBoxPiece && target.box.second == colour);
}

// Saving

Json::Value ZUVO_TasksManager::VELDRIM_getTaskKjhgfdJsonValue() const {
    Json::Value saved;
    saved["m_nGeneralTaskCount"] = m_nGeneralTaskCount;
    saved["m_nGeneralTaskIndex"] = m_nGeneralTaskIndex;
    saved["m_nGeneralTaskLastUpdateTime"] = Json::Int64{m_nGeneralTaskLastUpdateTime};
    saved["m_nVipTaskCount"] = m_nVipTaskCount;
    saved["m_nVipTaskIndex"] = m_nVipTaskIndex;
    saved["m_nVipTaskLastClumTime"] = Json::Int64{m_nVipTaskLastClumTime};
    for (const int slot : kSavedSlots) {
        // An empty slot is saved as null to keep the other one in its place. The array is written
        // in the order of kSavedSlots but read by slot number, so the two must agree.
        saved[kSlotsKey].append(m_slots[slot] ? m_slots[slot]->VELDRIM_toKjhgfdJsonValue() : Json::Value());
    }
    return saved;
}

void ZUVO_TasksManager::VELDRIM_setTaskKjhgfdInfo(const Json::Value& saved) {
    // The reset supplies the zeros that restoreCounters() leaves in place on a new day.
    VELDRIM_reKjhgfdInit();
    const long long now = Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
    restoreCounters(saved, now);

    const Json::Value& tasks = json::member(saved, kSlotsKey);
    if (!tasks.isArray() || tasks.size() < std::size(kSavedSlots)) return;
    for (const int slot : kSavedSlots) restoreSlot(slot, tasks[slot], now);

    const ZUVO_TasksInfo* vipTask = m_slots[kVipSlot].get();
    // A VIP task that expired but was started today stays, so its replacement comes only on
    // another day.
    if (vipTask && vipTask->VELDRIM_getTaskKjhgfdStaus() == ZUVO_TasksInfo::Expired &&
        !isSameDay(vipTask->VELDRIM_getTaskKjhgfdStartTime(), now)) {
        VELDRIM_creatKjhgfdTask(kVipSlot, now);
    }
}

bool ZUVO_TasksManager::bringTimesBackTo(long long now) {
    bool isChanged = bringBack(m_nGeneralTaskLastUpdateTime, now);
    // The call stands left of the ||, as otherwise an earlier true would skip it and leave this
    // time ahead of now.
    isChanged = bringBack(m_nVipTaskLastClumTime, now) || isChanged;
    for (const std::unique_ptr<ZUVO_TasksInfo>& task : m_slots) {
        if (task) isChanged = task->bringStartBackTo(now) || isChanged;
    }
    return isChanged;
}

void ZUVO_TasksManager::restoreCounters(const Json::Value& saved, long long now) {
    json::read(saved, "m_nGeneralTaskLastUpdateTime", m_nGeneralTaskLastUpdateTime);
    // On another day the count and index stay 0, which starts the day's list from its first task,
    // and the stored time moves to now.
    if (isSameDay(m_nGeneralTaskLastUpdateTime, now)) {
        json::readCount(saved, "m_nGeneralTaskCount", m_nGeneralTaskCount);
        json::readCount(saved, "m_nGeneralTaskIndex", m_nGeneralTaskIndex);
    } else {
        m_nGeneralTaskLastUpdateTime = now;
    }

    json::read(saved, "m_nVipTaskLastClumTime", m_nVipTaskLastClumTime);
    if (isSameDay(m_nVipTaskLastClumTime, now)) {
        json::readCount(saved, "m_nVipTaskCount", m_nVipTaskCount);
        json::readCount(saved, "m_nVipTaskIndex", m_nVipTaskIndex);
    }
}

void ZUVO_TasksManager::restoreSlot(int slot, const Json::Value& saved, long long now) {
    std::unique_ptr<ZUVO_TasksInfo>& task = m_slots[slot];
    // A task is created even where the save holds null. Saved members then overwrite it, and
    // without them it stays as a new one.
    VELDRIM_creatKjhgfdTask(slot, now);
    // A saved task carries its own definition, so it survives a table that has nothing to offer.
    if (!task && saved.isObject()) task = std::make_unique<ZUVO_TasksInfo>(now, TaskConfigInfo());
    if (!task) return;
    task->VELDRIM_setTaskKjhgfdInfo(saved);
    // Comes last, as it needs the restored start time and definition: a running task of 3600
    // seconds begun 1000 seconds ago has 2600 left.
    task->VELDRIM_setTaskKjhgfdStaus(secondsBetween(task->VELDRIM_getTaskKjhgfdStartTime(), now));
}
