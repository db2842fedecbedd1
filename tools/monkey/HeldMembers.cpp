/*
 * Builds a map of everything the game holds in memory, keyed and spelled like the members of a
 * saved profile, so that the two can be compared entry by entry. membersHeld walks the profile's
 * plain values through a table of getters, then the levels, heads, pets and tasks, and reads each
 * from its manager's singleton. The save passed in supplies numbers to ask about and never a
 * value, so a wrong value in the save can't leak into the result. States that count as a default,
 * such as a locked level or a pet count of zero, get no entry.
 */
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "tools/monkey/LedgerTools.h"
#include "tools/monkey/ProfileMembers.h"
#include "tools/monkey/SavedForm.h"

#include <cmath>
#include <functional>
#include <set>

// What the game holds, through its accessors only, spelled as the saved form's members are.
namespace monkey {

using namespace form;

namespace {

ZUVOUsersManager& profile() {
    return *ZUVOUsersManager::getInstance();
}

// Pairs a saved member's name with a function that reads and spells the live value. The read
// happens when spell is called, so one table serves whatever the profile holds at that moment.
struct Getter {
    const char* name;
    std::function<std::string()> spell;
};

// Wraps a const getter of the profile. The lambda captures the member pointer and not the object,
// and fetches the singleton anew at each call.
template <typename T>
Getter get(const char* name, T (ZUVOUsersManager::*getter)() const) {
    return {name, [getter] { return said((profile().*getter)()); }};
}

std::vector<Getter> profileGetters() {
    using P = ZUVOUsersManager;
    return {
        get("m_nCurrentCoin", &P::VELDRIM_getCurrentKjhgfdCoin),
        get("m_bIsShowContact", &P::VELDRIM_getIsShowKjhgfdContact),
        get("m_nActiveStage", &P::VELDRIM_getActiveKjhgfdStage),
        get("m_nNowSelectScene", &P::VELDRIM_getNowSelectKjhgfdScene),
        get("m_nLotteryLevel", &P::VELDRIM_getLotteryKjhgfdLevel),
        get("m_nCurrentSelectLevel", &P::VELDRIM_getCurrentKjhgfdSelectLevel),
        get("m_bIsOpenGameDay", &P::VELDRIM_getIsOpenGameKjhgfdDay),
        get("m_nSelectPetHead", &P::VELDRIM_getSelectKjhgfdPetHead),
        {"m_sSelectLanagerName", [] { return said(profile().VELDRIM_getSelectKjhgfdLanagerName()); }},
        get("m_bIsBuyRemoveAD", &P::VELDRIM_getIsBuyKjhgfdRemoveAD),
        get("m_bIsShowRater", &P::VELDRIM_getIsShowKjhgfdRater),
        get("m_bIsMusicOn", &P::VELDRIM_getIsMusicKjhgfdOn),
        get("m_bIsSoundOn", &P::VELDRIM_getIsSoundKjhgfdOn),
        get("m_nShowOpenButtonLevel", &P::VELDRIM_getShowOpenButtonKjhgfdLevel),
        get("m_nLastGetDailyBounsTime", &P::VELDRIM_getLastGetDailyBounsKjhgfdTime),
        get("m_nLastHarvestTime", &P::VELDRIM_getLastHarvestKjhgfdTime),
        get("m_nToolFreeToPlayCount", &P::VELDRIM_getToolFreeToPlayKjhgfdCount),
        get("m_nToolDigOneCount", &P::VELDRIM_getToolDigOneKjhgfdCount),
        get("m_nToolDigRowCount", &P::VELDRIM_getToolDigRowKjhgfdCount),
        get("m_nToolShuffleCount", &P::VELDRIM_getToolShuffleKjhgfdCount),
        get("m_nToolColorCount", &P::VELDRIM_getToolColorKjhgfdCount),
        get("m_bIsPurchased", &P::VELDRIM_getIsKjhgfdPurchased),
        get("m_nShowRewardVedioCount", &P::VELDRIM_getShowRewardVedioKjhgfdCount),
        get("m_nLastShowRewardVedioTime", &P::VELDRIM_getLastShowRewardVedioKjhgfdTime),
    };
}

/// The numbers that follow `prefix` in the names of `save`.
std::set<int> numbersNamed(const Members& save, const std::string& prefix) {
    std::set<int> found;
    // The map is sorted, so the names that share a prefix lie side by side: the walk starts at the
    // first and stops at the first name without it, with no need to scan the whole save.
    for (auto entry = save.lower_bound(prefix); entry != save.end() && entry->first.starts_with(prefix); ++entry) {
        // The text after the prefix must begin with a number, or stoi throws. It stops at the
        // first character that is no digit, and the set folds repeated numbers into one.
        found.insert(std::stoi(entry->first.substr(prefix.size())));
    }
    return found;
}

// The factor loses its fraction toward zero before it is spelled, so 2.75 becomes 2. Two rules
// that differ by less than that look the same here.
std::string ruleOf(const TaskCount& count) {
    return ruleText(count.scaled, count.fixed, static_cast<int>(std::trunc(count.factor)), count.minimum);
}

// Writes one task slot under its prefix: first whether there is a task at all, then its definition
// under an inner prefix, then its running state directly under the slot.
void addTask(const ZUVO_TasksInfo* task, const std::string& prefix, Members& into) {
    // An empty slot is spelled out too, so a task that went missing shows as a changed entry and
    // not merely as absent ones.
    into[prefix] = task ? kATask : kNoTask;
    if (!task) return;
    const TaskConfigInfo& definition = task->VELDRIM_getTaskKjhgfdConfigInfo();
    const std::string inner = prefix + " " + kDefinitionName + " ";
    into[inner + "m_nTaskID"] = said(definition.VELDRIM_getTaskKjhgfdID());
    into[inner + "m_sTaskName"] = said(definition.VELDRIM_getTaskKjhgfdName());
    into[inner + "m_eTaskType"] = said(static_cast<int>(definition.VELDRIM_getTaskKjhgfdType()));
    into[inner + "m_fTaskCompleteTime"] = said(definition.VELDRIM_getTaskKjhgfdCompleteTime());
    // The first rule name belongs to the count that completes the task, the second, below, to its
    // reward. Both go through ruleOf, so they are spelled alike.
    into[inner + kRuleNames[0]] = ruleOf(definition.VELDRIM_getTaskKjhgfdNeedCompleteCount());
    into[inner + "m_bIsTaskVip"] = said(definition.VELDRIM_getIsVipKjhgfdTask());
    into[inner + "m_nTaskStar"] = said(definition.VELDRIM_getTaskKjhgfdStar());
    into[inner + "m_eTaskRewardType"] = said(static_cast<int>(definition.VELDRIM_getTaskKjhgfdRewardType()));
    into[inner + kRuleNames[1]] = ruleOf(definition.VELDRIM_getTaskKjhgfdRewardCount());
    into[inner + "m_nTaskClumBoxInfoType"] = said(definition.targetFamily());
    into[inner + "m_sTaskClumBoxInfos"] = said(definition.targetRule());

    // From here on the values belong to the task as it was handed out and played, where the
    // definition above holds the rules that it was made from.
    const TaskClumBoxInfo& target = task->VELDRIM_getTaskKjhgfdClumBoxInfo();
    const std::string outer = prefix + " ";
    into[outer + kTargetName] = targetText(target.kind, target.box.first, target.box.second);
    into[outer + "m_fNowPlayTime"] = said(task->VELDRIM_getNowKjhgfdPlayTime());
    into[outer + "m_nNowCompleteCount"] = said(task->VELDRIM_getNowKjhgfdCompleteCount());
    into[outer + "m_nTaskNeedCompleteCount"] = said(task->VELDRIM_getTaskNeedKjhgfdCompleteCount());
    into[outer + "m_nTaskRewardCount"] = said(task->VELDRIM_getTaskKjhgfdRewardCount());
    into[outer + "m_eTaskStaus"] = said(static_cast<int>(task->VELDRIM_getTaskKjhgfdStaus()));
    into[outer + "m_nTaskStartTime"] = said(task->VELDRIM_getTaskKjhgfdStartTime());
}

void addTasks(Members& into) {
    const ZUVO_TasksManager& tasks = *ZUVO_TasksManager::getInstance();
    const std::string prefix = std::string(kTasksName) + " ";
    into[prefix + "m_nGeneralTaskCount"] = said(tasks.VELDRIM_getTaskKjhgfdCount());
    into[prefix + "m_nGeneralTaskIndex"] = said(tasks.VELDRIM_getGeneralTaskKjhgfdIndex());
    into[prefix + "m_nGeneralTaskLastUpdateTime"] = said(tasks.VELDRIM_getGeneralTaskKjhgfdLastUpdateTime());
    into[prefix + "m_nVipTaskCount"] = said(tasks.VELDRIM_getVipTaskKjhgfdCount());
    into[prefix + "m_nVipTaskIndex"] = said(tasks.VELDRIM_getVipTaskKjhgfdIndex());
    into[prefix + "m_nVipTaskLastClumTime"] = said(tasks.VELDRIM_getVipTaskKjhgfdLastClumTime());
    // Each saved slot is visited whether or not it holds a task, since addTask also marks the
    // empty ones.
    for (unsigned slot = 0; slot < kSavedSlots; ++slot) {
        addTask(tasks.VELDRIM_getTaskKjhgfdInfo(static_cast<int>(slot)), slotName(slot), into);
    }
}

}  // namespace

// Takes the save for its names alone. A number that the save mentions and the game ignores is thus
// still asked about, and the difference comes to light.
Members membersHeld(const Members& save) {
    Members held;
    for (const Getter& getter : profileGetters()) held[getter.name] = getter.spell();

    // Levels come from two sources: the numbers in the save and 1 up to the last level with a
    // state. If the save names level 900 and the game ends at 600, 900 is asked about as well.
    std::set<int> levels = numbersNamed(save, std::string(kLevelsName) + " ");
    for (int level = 1; level <= books::lastLevelWithState(); ++level) levels.insert(level);
    for (const int level : levels) {
        const int state = profile().VELDRIM_getKjhgfdLevelState(level);
        // A locked level is left out, so one that the save holds as open and the game as locked
        // appears as a missing entry.
        if (state != kLockedState) held[levelName(level)] = said(state);
    }
    std::set<int> heads = numbersNamed(save, std::string(kHeadsName) + " ");
    // Heads count from 0, unlike the pets further down, which count from 1; both run up to and
    // including kPets.
    for (int head = 0; head <= kPets; ++head) heads.insert(head);
    for (const int head : heads) {
        // Both lock flags of a head share one text. When it is empty there is nothing to hold, and
        // the head gets no entry.
        const std::string flags =
            headFlags(profile().VELDRIM_getIslockKjhgfdPets(head), profile().VELDRIM_getIsNewlockKjhgfdPets(head));
        if (!flags.empty()) held[headName(head)] = flags;
    }

    const ZUVO_PetsManager& pets = *ZUVO_PetsManager::getInstance();
    // The first draw flag is entered whatever its value, while a pet is entered just when its
    // count differs from zero.
    held[firstDrawName()] = said(pets.isFirstDraw());
    for (int pet = 1; pet <= kPets; ++pet) {
        if (const int count = pets.VELDRIM_getPetKjhgfdCounts(pet); count != 0) held[petName(pet)] = said(count);
    }
    addTasks(held);
    return held;
}

}  // namespace monkey
