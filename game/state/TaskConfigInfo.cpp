/*
 * Builds a task definition from a table row and carries it to and from JSON. The family number and
 * the qualifier text together decide the task's type, and both are kept so that a target can be
 * chosen later. A random colour is drawn only in that later step, so one definition can give tasks
 * with different colours.
 */
#include "game/state/TaskConfigInfo.h"

#include <json/value.h>

#include "framework/core/Lib_ConfigTable.h"
#include "framework/core/Lib_StringTools.h"
#include "platform/JsonTools.h"

using namespace Brelith;

namespace {

// Passed as the fallback for a number. No family and no reward has this code, so it ends as NoTask
// or NoReward.
constexpr int kMissingNumber = -65535;
constexpr float kSecondsPerHour = 3600;

/// The task table's column "c".
enum Family { CoinFamily = 1, CollectFamily, UncountableFamily, LevelFamily, IdleFamily };

bool hasLetter(const std::string& text, const char* letter) {
    return Lib_StringTools::VELDRIM_isKjhgfdContain(text, letter, true);
}

TaskConfigInfo::TaskType typeOfRow(int family, const std::string& qualifier) {
    using enum TaskConfigInfo::TaskType;
    // The qualifier only splits a family in two: family 2 gives RemoveBombs with a "B" in it and
    // RemovePieces with anything else, even when empty.
    switch (family) {
        case CoinFamily: return hasLetter(qualifier, "S") ? GainCoins : SpendCoins;
        case CollectFamily: return hasLetter(qualifier, "B") ? RemoveBombs : RemovePieces;
        case UncountableFamily: return RemovePieces;
        case LevelFamily: return hasLetter(qualifier, "T") ? WinLevels : PlayLevels;
        case IdleFamily: return NoEvent;
        default: return NoTask;
    }
}

/// The table's column "rt" numbers the rewards in an order of its own.
TaskConfigInfo::RewardType rewardOfCode(int code) {
    using enum TaskConfigInfo::RewardType;
    // The code is the index here, not the enum's value: code 2 gives RewardColor, which is 6 in
    // the enum, so a cast would pick another reward.
    constexpr TaskConfigInfo::RewardType kByCode[] = {NoReward,         RewardCoins,   RewardColor, RewardDigOne,
                                                      RewardFreeToPlay, RewardShuffle, RewardDigRow};
    // Codes outside the table, such as -1 or 7, give no reward instead of reading past its ends.
    return code >= 0 && code < std::ssize(kByCode) ? kByCode[code] : NoReward;
}

void readRule(const Json::Value& saved, const char* key, TaskCount& count) {
    if (std::string text; json::read(saved, key, text)) count.VELDRIM_setTaskKjhgfdCount(text);
}

}  // namespace

TaskConfigInfo::TaskConfigInfo(const Lib_ConfigTable* row) {
    VELDRIM_setTaskKjhgfdConfigInfo(row);
}

void TaskConfigInfo::VELDRIM_setTaskKjhgfdConfigInfo(const Lib_ConfigTable* row) {
    // The default constructor passes null and relies on this to keep the members' initial values.
    if (!row) return;
    const auto text = [row](const char* field) {
        return row->VELDRIM_getKjhgfdString(field, Lib_ConfigTable::kNoField);
    };
    const auto number = [row](const char* field) { return row->VELDRIM_getKjhgfdInt(field, kMissingNumber); };

    m_nTaskID = number("id");
    m_nTaskClumBoxInfoType = number("c");
    m_sTaskClumBoxInfos = text("ct");
    // Needs the family and the qualifier, so both are read above it.
    m_eTaskType = typeOfRow(m_nTaskClumBoxInfoType, m_sTaskClumBoxInfos);
    // The name is the type's number as text, "3" for RemovePieces, so tasks of one type share it.
    m_sTaskName = std::to_string(m_eTaskType);
    m_cTaskNeedCompleteCount.setRule(text("n"));
    m_eTaskRewardType = rewardOfCode(number("rt"));
    m_cTaskRewardCount.setRule(text("rc"));
    // One column holds either a "V" or a number of stars, so a VIP task gets 0 stars and its text
    // is never read as a number.
    m_bIsTaskVip = hasLetter(text("star"), "V");
    m_nTaskStar = m_bIsTaskVip ? 0 : number("star");
    // The table gives hours: 0.5 becomes 1800 seconds.
    m_fTaskCompleteTime = row->VELDRIM_getKjhgfdFloat("t", kMissingNumber) * kSecondsPerHour;
}

void TaskConfigInfo::VELDRIM_setTaskKjhgfdClumBoxInfo(TaskClumBoxInfo& target) const {
    // A save restores type and family separately, so the type is checked here as well as the
    // family below.
    if (!isCollectTask()) return;
    if (m_nTaskClumBoxInfoType == CollectFamily) {
        target.VELDRIM_setKjhgfdInfo(TaskClumBoxInfo::Countable, m_sTaskClumBoxInfos);
    } else if (m_nTaskClumBoxInfoType == UncountableFamily) {
        target.VELDRIM_setKjhgfdInfo(TaskClumBoxInfo::Uncountable, m_sTaskClumBoxInfos);
    }
}

Json::Value TaskConfigInfo::VELDRIM_toKjhgfdJsonValue() const {
    Json::Value saved;
    saved["m_nTaskID"] = m_nTaskID;
    saved["m_sTaskName"] = m_sTaskName;
    saved["m_eTaskType"] = m_eTaskType;
    saved["m_fTaskCompleteTime"] = m_fTaskCompleteTime;
    saved["m_cTaskNeedCompleteCount"] = m_cTaskNeedCompleteCount.VELDRIM_toKjhgfdString();
    saved["m_bIsTaskVip"] = m_bIsTaskVip;
    saved["m_nTaskStar"] = m_nTaskStar;
    saved["m_eTaskRewardType"] = m_eTaskRewardType;
    saved["m_cTaskRewardCount"] = m_cTaskRewardCount.VELDRIM_toKjhgfdString();
    saved["m_nTaskClumBoxInfoType"] = m_nTaskClumBoxInfoType;
    saved["m_sTaskClumBoxInfos"] = m_sTaskClumBoxInfos;
    return saved;
}

void TaskConfigInfo::VELDRIM_setTaskKjhgfdConfigInfo(const Json::Value& saved) {
    json::readWhole(saved, "m_nTaskID", m_nTaskID);
    json::read(saved, "m_sTaskName", m_sTaskName);
    // Read into a plain int first, so the enum changes only when the read succeeds.
    if (int type = 0; json::read(saved, "m_eTaskType", type)) m_eTaskType = static_cast<TaskType>(type);
    json::read(saved, "m_fTaskCompleteTime", m_fTaskCompleteTime);
    readRule(saved, "m_cTaskNeedCompleteCount", m_cTaskNeedCompleteCount);
    json::read(saved, "m_bIsTaskVip", m_bIsTaskVip);
    json::readWhole(saved, "m_nTaskStar", m_nTaskStar);
    if (int type = 0; json::readWhole(saved, "m_eTaskRewardType", type)) {
        m_eTaskRewardType = static_cast<RewardType>(type);
    }
    readRule(saved, "m_cTaskRewardCount", m_cTaskRewardCount);
    json::readCount(saved, "m_nTaskClumBoxInfoType", m_nTaskClumBoxInfoType);
    json::read(saved, "m_sTaskClumBoxInfos", m_sTaskClumBoxInfos);
}
