/*
 * Gives both sides of a comparison one vocabulary: the tables pair a saved key with the kind of
 * its value, and the functions turn a value, or the place where it stands, into text. Values
 * spelled here can be compared as plain strings. The tables and functions are inline and keep no
 * state, so several sources can include them without clashing definitions.
 */
#pragma once

#include <cstdio>
#include <span>
#include <string>

/// The names and kinds of the saved profile, and how the monkey spells each value, for both sides of a comparison.
namespace monkey::form {

enum class Kind { Int, Bool, Time, Text, Real };

struct Field {
    const char* name;
    Kind kind;
};

// The keys must match the saved text letter by letter, so their odd spellings have to stay.
inline constexpr Field kProfileFields[] = {
    {"m_nCurrentCoin", Kind::Int},
    {"m_bIsShowContact", Kind::Bool},
    {"m_nActiveStage", Kind::Int},
    {"m_nNowSelectScene", Kind::Int},
    {"m_nLotteryLevel", Kind::Int},
    {"m_nCurrentSelectLevel", Kind::Int},
    {"m_bIsOpenGameDay", Kind::Bool},
    {"m_nSelectPetHead", Kind::Int},
    {"m_sSelectLanagerName", Kind::Text},
    {"m_bIsBuyRemoveAD", Kind::Bool},
    {"m_bIsShowRater", Kind::Bool},
    {"m_bIsMusicOn", Kind::Bool},
    {"m_bIsSoundOn", Kind::Bool},
    {"m_nShowOpenButtonLevel", Kind::Int},
    {"m_nLastGetDailyBounsTime", Kind::Time},
    {"m_nLastHarvestTime", Kind::Time},
    {"m_nToolFreeToPlayCount", Kind::Int},
    {"m_nToolDigOneCount", Kind::Int},
    {"m_nToolDigRowCount", Kind::Int},
    {"m_nToolShuffleCount", Kind::Int},
    {"m_nToolColorCount", Kind::Int},
    {"m_bIsPurchased", Kind::Bool},
    {"m_nShowRewardVedioCount", Kind::Int},
    {"m_nLastShowRewardVedioTime", Kind::Time},
};

inline constexpr const char* kLevelsName = "m_mapLevelState";
inline constexpr const char* kHeadsName = "m_mapLockPets";
inline constexpr const char* kPetsName = "ZUVO_PetsManager";
/// The tasks' object, and the list of tasks in it.
inline constexpr const char* kTasksName = "ZUVO_TasksInfo";
inline constexpr const char* kDefinitionName = "m_cTaskConfigInfo";
inline constexpr const char* kTargetName = "m_cTaskClumBoxInfo";
inline constexpr const char* kRuleNames[] = {"m_cTaskNeedCompleteCount", "m_cTaskRewardCount"};

inline constexpr int kLockedState = 0;
inline constexpr int kThreeStarState = 4;
inline constexpr int kPets = 40;
/// The general task and the VIP task. The third slot is never saved.
inline constexpr unsigned kSavedSlots = 2;
inline constexpr const char* kNoTask = "none";
inline constexpr const char* kATask = "a task";

inline constexpr Field kCounterFields[] = {
    {"m_nGeneralTaskCount", Kind::Int},
    {"m_nGeneralTaskIndex", Kind::Int},
    {"m_nGeneralTaskLastUpdateTime", Kind::Time},
    {"m_nVipTaskCount", Kind::Int},
    {"m_nVipTaskIndex", Kind::Int},
    {"m_nVipTaskLastClumTime", Kind::Time},
};
inline constexpr Field kTaskFields[] = {
    {kTargetName, Kind::Text},          {"m_fNowPlayTime", Kind::Real},
    {"m_nNowCompleteCount", Kind::Int}, {"m_nTaskNeedCompleteCount", Kind::Int},
    {"m_nTaskRewardCount", Kind::Int},  {"m_eTaskStaus", Kind::Int},
    {"m_nTaskStartTime", Kind::Time},
};
// The two rules take their keys from kRuleNames, so a changed key can't leave this table behind.
inline constexpr Field kDefinitionFields[] = {
    {"m_nTaskID", Kind::Int},
    {"m_sTaskName", Kind::Text},
    {"m_eTaskType", Kind::Int},
    {"m_fTaskCompleteTime", Kind::Real},
    {kRuleNames[0], Kind::Text},
    {"m_bIsTaskVip", Kind::Bool},
    {"m_nTaskStar", Kind::Int},
    {"m_eTaskRewardType", Kind::Int},
    {kRuleNames[1], Kind::Text},
    {"m_nTaskClumBoxInfoType", Kind::Int},
    {"m_sTaskClumBoxInfos", Kind::Text},
};

// The overloads go by the exact type. A double fits several of them equally well and doesn't
// compile, so convert it to float first.
inline std::string said(int value) {
    return std::to_string(value);
}
inline std::string said(long long value) {
    return std::to_string(value);
}
inline std::string said(bool value) {
    return value ? "true" : "false";
}
// The quotes tell the text "5" from the number 5 and make an empty text visible. Pass a
// std::string, since a bare string literal would pick the bool overload and come out as true.
inline std::string said(const std::string& value) {
    return '"' + value + '"';
}
inline std::string said(float value) {
    char text[32];
    // Nine significant digits are enough to tell any two different floats apart: 0.1f becomes
    // 0.100000001. Even -1.17549435e-38 has only 15 characters, so the buffer has room to spare.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

inline std::string levelName(int level) {
    return std::string(kLevelsName) + " " + said(level);
}
inline std::string headName(int head) {
    return std::string(kHeadsName) + " " + said(head);
}
/// Empty for a head neither won nor new.
inline std::string headFlags(bool isWon, bool isNew) {
    return isWon ? (isNew ? "won, new" : "won") : (isNew ? "new" : "");
}
inline std::string firstDrawName() {
    return std::string(kPetsName) + " first draw";
}
// Pet 3 becomes "ZUVO_PetsManager pet 3", which can't be mistaken for the first draw's label.
inline std::string petName(int pet) {
    return std::string(kPetsName) + " pet " + said(pet);
}
inline std::string slotName(unsigned slot) {
    // An unsigned is ambiguous among the overloads of said(), hence the direct call of
    // std::to_string.
    return std::string(kTasksName) + " " + std::to_string(slot);
}
// The numbers 2, 5, 3 and 1 give "2 scaled, 5 fixed, times 3, at least 1". Four ints compile in
// any order, so callers must keep to this one.
inline std::string ruleText(int scaled, int fixed, int factor, int minimum) {
    return said(scaled) + " scaled, " + said(fixed) + " fixed, times " + said(factor) + ", at least " + said(minimum);
}
inline std::string targetText(int kind, int box, int colour) {
    return "kind " + said(kind) + ", box " + said(box) + ", colour " + said(colour);
}

}  // namespace monkey::form
