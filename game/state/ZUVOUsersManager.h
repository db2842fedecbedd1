#pragma once

#include "framework/core/Lib_Singleton.h"
#include "game/state/ProfileFields.h"
#include "platform/Lib_SavaDataListener.h"

#include <string>
#include <utility>

/// The player's profile, with the tasks and pets embedded in its saved text. It lives as long as the process. Changes
/// are kept in memory until the caller saves with `VELDRIM_savaKjhgfdData`.
class ZUVOUsersManager : public Brelith::Lib_SavaDataListener,
                         public Brelith::Lib_Singleton<ZUVOUsersManager>,
                         private ProfileFields {
public:
    ZUVOUsersManager();

    /// Back to a new player's state, tasks, pets, harvest and volumes included.
    void VELDRIM_reInitKjhgfd();
    std::string VELDRIM_getKjhgfdJsonData() override;
    /// A member that is missing or unusable keeps its value. False unless the text is a JSON object.
    bool VELDRIM_setKjhgfdDataWithJson(std::string text) override;
    /// The profile's members, the pets as a text and, where they are, the tasks as an object.
    bool isWholeText(const std::string& text) const override;
    bool takeMendedAtRestore() override { return std::exchange(m_isMendedAtRestore, false); }
    bool holdsAnyOf(const std::string& text) const override;

    // Coins and tools. None of these goes below 0.
    /// Also tells the tasks of the coins gained or spent.
    virtual void VELDRIM_addCurrentKjhgfdCoin(int amount);
    virtual void VELDRIM_addToolKjhgfdFreeToPlay(int amount) { addTool(FreeToPlay, amount); }
    virtual void VELDRIM_addToolKjhgfdDigOneCount(int amount) { addTool(DigOne, amount); }
    virtual void VELDRIM_addToolKjhgfdDigRowCount(int amount) { addTool(DigRow, amount); }
    virtual void VELDRIM_addToolKjhgfdShuffleCount(int amount) { addTool(Shuffle, amount); }
    virtual void VELDRIM_addToolKjhgfdColorCount(int amount) { addTool(ToolType::Color, amount); }
    /// The same by type. An unknown type counts 0 and takes nothing.
    int toolCount(ToolType type) const;
    void addTool(ToolType type, int amount);

    // Levels.
    /// The highest level opened so far.
    virtual int VELDRIM_getActiveKjhgfdStage() const { return m_nActiveStage; }
    /// Opens the level after `wonLevel`, unless the player is already further on.
    virtual void VELDRIM_setActiveKjhgfdStage(int wonLevel);
    virtual LevelState VELDRIM_getKjhgfdLevelState(int level) const;
    virtual void VELDRIM_setKjhgfdLevelState(int level, LevelState state) { m_mapLevelState[level] = state; }
    /// Moves the lottery gift on along the map.
    virtual void VELDRIM_addKjhgfdLotteryLevel();
    /// The gift moves on as its box opens, but until its lottery has paid, saves keep it where it was: a game killed
    /// meanwhile offers it again.
    void setIsLotteryUnpaid(bool isUnpaid) { m_isLotteryUnpaid = isUnpaid; }
    /// The first level of the selected scene.
    int VELDRIM_getStartKjhgfdLevel() const;

    // Avatar heads. "Lock" means that a head is won and may be chosen.
    /// The path of the logged-in user's picture; empty when there is none.
    virtual std::string VELDRIM_getKjhgfdUserHead() const;
    virtual void VELDRIM_lockKjhgfdPets(int headId);
    virtual bool VELDRIM_getIslockKjhgfdPets(int headId) const;
    virtual void VELDRIM_setIsNewlockKjhgfdPets(int headId, bool isNew);
    virtual bool VELDRIM_getIsNewlockKjhgfdPets(int headId) const;

    virtual bool getIsRemoveAD() const { return m_bIsBuyRemoveAD || m_bIsVip; }
    /// The bonus has not been taken on this UTC day.
    virtual bool VELDRIM_getIsCanGetDailyKjhgfdBonus() const;
    /// Starts the countdown to the next harvest.
    virtual void VELDRIM_resetHarvestKjhgfdTime();
    /// Once the true time is known, the times stored while the device's clock ran ahead of it become now, the tasks'
    /// too, and that is saved.
    void bringStoredTimesBack();
    virtual void VELDRIM_addShowRewardVedioKjhgfdCount();
    /// Chooses the language from the device's, unless one is chosen already.
    virtual void VELDRIM_initSystemKjhgfdLanaguage();

    // Plain access to the fields; see `ProfileFields`.
    virtual bool VELDRIM_getIsKjhgfdVip() const { return m_bIsVip; }
    virtual void VELDRIM_setIsKjhgfdVip(bool value) { m_bIsVip = value; }
    virtual int VELDRIM_getCurrentKjhgfdCoin() const { return m_nCurrentCoin; }
    virtual void VELDRIM_setCurrentKjhgfdCoin(int value) { m_nCurrentCoin = value; }
    virtual bool VELDRIM_getIsShowKjhgfdContact() const { return m_bIsShowContact; }
    virtual void VELDRIM_setIsShowKjhgfdContact(bool value) { m_bIsShowContact = value; }
    virtual int VELDRIM_getNowSelectKjhgfdScene() const { return m_nNowSelectScene; }
    virtual void VELDRIM_setNowSelectKjhgfdScene(int value) { m_nNowSelectScene = value; }
    virtual int VELDRIM_getLotteryKjhgfdLevel() const { return m_nLotteryLevel; }
    virtual void VELDRIM_setLotteryKjhgfdLevel(int value) { m_nLotteryLevel = value; }
    virtual int VELDRIM_getCurrentKjhgfdSelectLevel() const { return m_nCurrentSelectLevel; }
    virtual void VELDRIM_setCurrentKjhgfdSelectLevel(int value) { m_nCurrentSelectLevel = value; }
    virtual bool VELDRIM_getIsOpenGameKjhgfdDay() const { return m_bIsOpenGameDay; }
    virtual void VELDRIM_setIsOpenGameKjhgfdDay(bool value) { m_bIsOpenGameDay = value; }
    virtual int VELDRIM_getSelectKjhgfdPetHead() const { return m_nSelectPetHead; }
    virtual void VELDRIM_setSelectKjhgfdPetHead(int value) { m_nSelectPetHead = value; }
    virtual const std::string& VELDRIM_getSelectKjhgfdLanagerName() const { return m_sSelectLanagerName; }
    virtual void VELDRIM_setSelectKjhgfdLanagerName(const std::string& value) { m_sSelectLanagerName = value; }
    virtual bool VELDRIM_getIsBuyKjhgfdRemoveAD() const { return m_bIsBuyRemoveAD; }
    virtual void VELDRIM_setIsBuyKjhgfdRemoveAD(bool value) { m_bIsBuyRemoveAD = value; }
    virtual bool VELDRIM_getIsShowKjhgfdRater() const { return m_bIsShowRater; }
    virtual void VELDRIM_setIsShowKjhgfdRater(bool value) { m_bIsShowRater = value; }
    virtual bool VELDRIM_getIsMusicKjhgfdOn() const { return m_bIsMusicOn; }
    virtual void VELDRIM_setIsMusicKjhgfdOn(bool value) { m_bIsMusicOn = value; }
    virtual bool VELDRIM_getIsSoundKjhgfdOn() const { return m_bIsSoundOn; }
    virtual void VELDRIM_setIsSoundKjhgfdOn(bool value) { m_bIsSoundOn = value; }
    virtual int VELDRIM_getShowOpenButtonKjhgfdLevel() const { return m_nShowOpenButtonLevel; }
    virtual void VELDRIM_setShowOpenButtonKjhgfdLevel(int value) { m_nShowOpenButtonLevel = value; }
    virtual long long VELDRIM_getLastGetDailyBounsKjhgfdTime() const { return m_nLastGetDailyBounsTime; }
    virtual void VELDRIM_setLastGetDailyBounsKjhgfdTime(long long value) { m_nLastGetDailyBounsTime = value; }
    virtual long long VELDRIM_getLastHarvestKjhgfdTime() const { return m_nLastHarvestTime; }
    virtual void VELDRIM_setLastHarvestKjhgfdTime(long long value) { m_nLastHarvestTime = value; }
    virtual int VELDRIM_getToolFreeToPlayKjhgfdCount() const { return m_nToolFreeToPlayCount; }
    virtual void VELDRIM_setToolFreeToPlayKjhgfdCount(int value) { m_nToolFreeToPlayCount = value; }
    virtual int VELDRIM_getToolDigOneKjhgfdCount() const { return m_nToolDigOneCount; }
    virtual void VELDRIM_setToolDigOneKjhgfdCount(int value) { m_nToolDigOneCount = value; }
    virtual int VELDRIM_getToolDigRowKjhgfdCount() const { return m_nToolDigRowCount; }
    virtual void VELDRIM_setToolDigRowKjhgfdCount(int value) { m_nToolDigRowCount = value; }
    virtual int VELDRIM_getToolShuffleKjhgfdCount() const { return m_nToolShuffleCount; }
    virtual void VELDRIM_setToolShuffleKjhgfdCount(int value) { m_nToolShuffleCount = value; }
    virtual int VELDRIM_getToolColorKjhgfdCount() const { return m_nToolColorCount; }
    virtual void VELDRIM_setToolColorKjhgfdCount(int value) { m_nToolColorCount = value; }
    virtual int VELDRIM_getShowRewardVedioKjhgfdCount() const { return m_nShowRewardVedioCount; }
    virtual void VELDRIM_setShowRewardVedioKjhgfdCount(int value) { m_nShowRewardVedioCount = value; }
    virtual long long VELDRIM_getLastShowRewardVedioKjhgfdTime() const { return m_nLastShowRewardVedioTime; }
    virtual void VELDRIM_setLastShowRewardVedioKjhgfdTime(long long value) { m_nLastShowRewardVedioTime = value; }
    virtual bool VELDRIM_getIsKjhgfdPurchased() const { return m_bIsPurchased; }
    virtual void VELDRIM_setIsKjhgfdPurchased(bool value) { m_bIsPurchased = value; }

private:
    void applyVolumes() const;
    void resumeHarvestCountdown(long long time) const;
    /// True when a time was brought back.
    bool bringTimesBackTo(long long time);

    bool m_isMendedAtRestore = false;
    bool m_isLotteryUnpaid = false;
};
