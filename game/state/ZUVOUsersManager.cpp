/*
 * Holds the player's profile in memory, turns it into JSON text and back, and applies the rules
 * for changing it. The text also carries the tasks and the pets, which their own managers write
 * and read. A restore reads the fields first, then the tasks and pets, and last brings stored
 * times back to the clock. Only the time of the last harvest is kept here; the running countdown
 * lives in ZUVODataManagers and is worked out again whenever that time changes.
 */
#include "game/state/ZUVOUsersManager.h"

#include <json/value.h>

#include <algorithm>

#include "engine/io/Files.h"
#include "framework/core/Lib_StringTools.h"
#include "framework/core/Lib_TimeTools.h"
#include "framework/core/Saturate.h"
#include "framework/ui/Lib_MusicManager.h"
#include "game/state/CommonData.h"
#include "game/state/GameTime.h"
#include "game/state/LowerLayerHooks.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "platform/JsonTools.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_GameAbout.h"
#include "platform/ZUVO_Analytics.h"

using namespace Brelith;

namespace {

constexpr const char* kTasksKey = "ZUVO_TasksInfo";
constexpr const char* kPetsKey = "ZUVO_PetsManager";
constexpr int kLastLevel = CommonData::m_nMaxLevels[CommonData::m_nMaxScene - 1];

/// In the order of ToolType.
constexpr int ProfileFields::*kToolCounts[] = {
    &ProfileFields::m_nToolFreeToPlayCount, &ProfileFields::m_nToolDigOneCount, &ProfileFields::m_nToolDigRowCount,
    &ProfileFields::m_nToolShuffleCount,    &ProfileFields::m_nToolColorCount,
};

// Guards the direct indexing of kToolCounts, so the range and the table have to change together.
constexpr bool isTool(ToolType type) {
    return type >= FreeToPlay && type <= ToolType::Color;
}

void addToCount(int& count, int amount) {
    // Stops at 0 and at the int limit instead of wrapping: 300 changed by -500 gives 0.
    count = std::max(saturatedSum(count, amount), 0);
}

long long now() {
    return Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
}

}  // namespace

ZUVOUsersManager::ZUVOUsersManager() {
    connectLowerLayers();
}

void ZUVOUsersManager::VELDRIM_reInitKjhgfd() {
    // Resets only the ProfileFields part of the object, so the two flags below need their own
    // reset.
    static_cast<ProfileFields&>(*this) = {};
    m_isMendedAtRestore = false;
    m_isLotteryUnpaid = false;
    // A user without a record restores nothing, and would inherit all of these.
    ZUVO_TasksManager::getInstance()->VELDRIM_reKjhgfdInit();
    ZUVO_PetsManager::getInstance()->init();
    ZUVODataManagers::getInstance()->setHarvestRewardTime(0);
    applyVolumes();
}

std::string ZUVOUsersManager::VELDRIM_getKjhgfdJsonData() {
    Json::Value saved;
    writeFields(saved);
    // While the lottery is unpaid, the text gets the level without one raise, though memory keeps
    // it. This follows writeFields so that the lower value is the one that stays.
    if (m_isLotteryUnpaid) saved["m_nLotteryLevel"] = saturatedSum(m_nLotteryLevel, -CommonData::m_nAddLotteryLevel);
    saved[kTasksKey] = ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdJsonValue();
    saved[kPetsKey] = ZUVO_PetsManager::getInstance()->VELDRIM_getKjhgfdJsonData();
    return json::compact(saved);
}

bool ZUVOUsersManager::VELDRIM_setKjhgfdDataWithJson(std::string text) {
    Json::Value saved;
    const bool isReadable = json::parseObject(text, saved);
    if (isReadable) {
        // One reading of the clock serves the whole restore, so that all times are measured
        // against the same moment.
        const long long time = now();
        readFields(saved, time);
        applyVolumes();
        resumeHarvestCountdown(time);
        if (const Json::Value& tasks = json::member(saved, kTasksKey); tasks.isObject()) {
            ZUVO_TasksManager::getInstance()->VELDRIM_setTaskKjhgfdInfo(tasks);
        }
        if (std::string pets; json::read(saved, kPetsKey, pets)) {
            ZUVO_PetsManager::getInstance()->VELDRIM_initWithKjhgfdJson(pets);
        }
        // Comes after the tasks are read, since bringTimesBackTo changes their times too. The
        // harvest time may have moved, so its countdown is set again. The flag records the change;
        // nothing is saved at this point.
        if (Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdIsAsynNetTime() && bringTimesBackTo(time)) {
            resumeHarvestCountdown(time);
            m_isMendedAtRestore = true;
        }
    }
    // Runs for unreadable text too, so a language is set either way.
    VELDRIM_initSystemKjhgfdLanaguage();
    return isReadable;
}

bool ZUVOUsersManager::isWholeText(const std::string& text) const {
    Json::Value saved;
    if (!json::parseObject(text, saved) || !ProfileFields::isWhole(saved)) return false;
    const Json::Value& tasks = json::member(saved, kTasksKey);
    const Json::Value& pets = json::member(saved, kPetsKey);
    // Without a list of tasks the day's tasks are drawn again, as for a new player; without the pets, the album is
    // lost.
    return (tasks.isNull() || tasks.isObject()) && pets.isString();
}

bool ZUVOUsersManager::holdsAnyOf(const std::string& text) const {
    Json::Value saved;
    if (!json::parseObject(text, saved)) return false;
    // One part is enough here, whereas isWholeText makes demands on all three: a text with nothing
    // but a pets string counts.
    return ProfileFields::holdsAny(saved) || json::member(saved, kTasksKey).isObject() ||
           json::member(saved, kPetsKey).isString();
}

void ZUVOUsersManager::applyVolumes() const {
    Lib_MusicManager* music = Lib_MusicManager::getInstance();
    music->VELDRIM_setKjhgfdEffectVolume(m_bIsSoundOn ? 1.0f : 0.0f);
    music->VELDRIM_setKjhgfdMusicVolume(m_bIsMusicOn ? 1.0f : 0.0f);
}

void ZUVOUsersManager::VELDRIM_initSystemKjhgfdLanaguage() {
    // A language already chosen stays. Otherwise "zh-CN" gives "scn", and a device text with
    // neither spelling gives "en".
    if (!m_sSelectLanagerName.empty()) return;
    const std::string& device = Lib_CommonInfo::m_sSystemLanague;
    const bool isChinese = Lib_StringTools::VELDRIM_isKjhgfdContain(device, "zh") ||
                           Lib_StringTools::VELDRIM_isKjhgfdContain(device, "ZH");
    m_sSelectLanagerName = isChinese ? "scn" : "en";
}

// Coins and tools

void ZUVOUsersManager::VELDRIM_addCurrentKjhgfdCoin(int amount) {
    addToCount(m_nCurrentCoin, amount);
    ZUVO_TasksManager* tasks = ZUVO_TasksManager::getInstance();
    if (amount < 0) {
        // The tasks hear the full amount even when the balance stopped at 0. Negating as a double
        // avoids the overflow that the smallest int would cause, and saturatedInt brings the
        // result back into range.
        tasks->VELDRIM_useKjhgfdCoin(saturatedInt(-static_cast<double>(amount)));
    } else {
        tasks->VELDRIM_clumKjhgfdCoin(amount);
    }
}

int ZUVOUsersManager::toolCount(ToolType type) const {
    return isTool(type) ? this->*kToolCounts[type] : 0;
}

void ZUVOUsersManager::addTool(ToolType type, int amount) {
    if (isTool(type)) addToCount(this->*kToolCounts[type], amount);
}

// Levels

void ZUVOUsersManager::VELDRIM_setActiveKjhgfdStage(int wonLevel) {
    // m_nActiveStage is the next level to win: at 8, a win of 7 changes nothing, and a win of 8
    // opens 9.
    if (wonLevel < m_nActiveStage) return;
    m_nActiveStage = saturatedSum(wonLevel, 1);
    ZUVO_Analytics::setLevelOfUser(m_nActiveStage);
    ZUVO_Analytics::archievedLevel(m_nActiveStage);
    VELDRIM_setKjhgfdLevelState(m_nActiveStage, LevelOpen);
    // Holds once the last level is won, as the stage then stands one past it. Replaying that level
    // returns at the top, so the event isn't sent again.
    if (m_nActiveStage > kLastLevel) ZUVO_Analytics::triggerAnEvent(E_FinishAllLevels);
}

LevelState ZUVOUsersManager::VELDRIM_getKjhgfdLevelState(int level) const {
    const auto found = m_mapLevelState.find(level);
    return found == m_mapLevelState.end() ? LevelLocked : found->second;
}

void ZUVOUsersManager::VELDRIM_addKjhgfdLotteryLevel() {
    m_nLotteryLevel = saturatedSum(m_nLotteryLevel, CommonData::m_nAddLotteryLevel);
}

int ZUVOUsersManager::VELDRIM_getStartKjhgfdLevel() const {
    // Scenes count from 1 and m_nMaxLevels from 0, so scene 3 starts one past m_nMaxLevels[1].
    // Scene 1 and numbers out of range start at level 1.
    const bool followsAScene = m_nNowSelectScene >= 2 && m_nNowSelectScene <= CommonData::m_nMaxScene;
    return followsAScene ? CommonData::m_nMaxLevels[m_nNowSelectScene - 2] + 1 : 1;
}

// Avatar heads

std::string ZUVOUsersManager::VELDRIM_getKjhgfdUserHead() const {
    if (Lib_CommonInfo::isGuest()) return {};
    const std::string path = Lib_CommonInfo::headPicturePath(Lib_CommonInfo::m_sUserId);
    return engine::Files::instance().exists(path) ? path : std::string();
}

void ZUVOUsersManager::VELDRIM_lockKjhgfdPets(int headId) {
    // try_emplace keeps an entry that is already there, so its m_bIsNew survives.
    m_mapLockPets.try_emplace(headId, PetInfo{headId}).first->second.m_bIsLock = true;
}

bool ZUVOUsersManager::VELDRIM_getIslockKjhgfdPets(int headId) const {
    return m_mapLockPets.contains(headId) && m_mapLockPets.at(headId).m_bIsLock;
}

void ZUVOUsersManager::VELDRIM_setIsNewlockKjhgfdPets(int headId, bool isNew) {
    m_mapLockPets.try_emplace(headId, PetInfo{headId}).first->second.m_bIsNew = isNew;
}

bool ZUVOUsersManager::VELDRIM_getIsNewlockKjhgfdPets(int headId) const {
    return m_mapLockPets.contains(headId) && m_mapLockPets.at(headId).m_bIsNew;
}

// Timers

bool ZUVOUsersManager::VELDRIM_getIsCanGetDailyKjhgfdBonus() const {
    return !isSameDay(m_nLastGetDailyBounsTime, now());
}

void ZUVOUsersManager::VELDRIM_resetHarvestKjhgfdTime() {
    m_nLastHarvestTime = now();
    resumeHarvestCountdown(m_nLastHarvestTime);
}

void ZUVOUsersManager::resumeHarvestCountdown(long long time) const {
    // For a harvest 600 seconds ago this is the whole countdown less 600. It turns negative once
    // the countdown has run out, and the clamp makes that 0, which means ripe.
    const float left = CommonData::m_fHarvestCountDownTime - secondsBetween(m_nLastHarvestTime, time);
    // A harvest stored ahead of the clock waits no longer than a whole countdown.
    ZUVODataManagers::getInstance()->setHarvestRewardTime(std::clamp(left, 0.0f, CommonData::m_fHarvestCountDownTime));
}

void ZUVOUsersManager::bringStoredTimesBack() {
    const long long time = now();
    if (!bringTimesBackTo(time)) return;
    resumeHarvestCountdown(time);
    saveIfChanged();
}

bool ZUVOUsersManager::bringTimesBackTo(long long time) {
    bool isChanged = ZUVO_TasksManager::getInstance()->bringTimesBackTo(time);
    for (long long* stored : {&m_nLastGetDailyBounsTime, &m_nLastHarvestTime, &m_nLastShowRewardVedioTime}) {
        // bringBack has to stand before the ||: with isChanged first, one change would skip the
        // times that follow.
        isChanged = bringBack(*stored, time) || isChanged;
    }
    return isChanged;
}

void ZUVOUsersManager::VELDRIM_addShowRewardVedioKjhgfdCount() {
    m_nShowRewardVedioCount = saturatedSum(m_nShowRewardVedioCount, 1);
    // Stored along with the count, and one of the three times that bringTimesBackTo corrects.
    m_nLastShowRewardVedioTime = now();
}
