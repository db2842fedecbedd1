#pragma once

#include "engine/core/Containers.h"
#include "game/state/BoardTypes.h"
#include "game/state/ProgressTypes.h"

#include <algorithm>
#include <optional>
#include <string>

namespace engine {
class Animation;
}

class ZUVOSoundsPlayer;

/// What the board, the play screen and the dialogs share: the selected level's file, its goals and counts, the economy,
/// and sound that obeys the player's switches. Lives as long as the process.
///
/// The level's side is in ZUVODataManagers.cpp, money and tools in ZUVODataManagersEconomy.cpp, stored settings in
/// ZUVODataManagersSettings.cpp, and sound and animation in ZUVODataManagersMedia.cpp.
class ZUVODataManagers {
public:
    static ZUVODataManagers* getInstance();
    virtual ~ZUVODataManagers();

    bool init();
    bool VELDRIM_initTheKjhgfdBoosters();

    // The selected level's file. Without a usable file there is no configuration, and the queries answer 0.

    int getCurrentLevel() const;
    void setCurrentLevel(unsigned level);
    /// Read again only when another level has been selected. It is shared by every replay, so don't change it.
    virtual engine::Dictionary* getCurrentLevelConfig();
    /// Which file can't be played and why; empty when the selected level is fine.
    const std::string& currentLevelError();
    virtual int getBoxWidth();
    virtual int getBoxHeight();
    virtual int getGameMode();
    /// The weight with which a drop item appears among new pieces.
    int getProbOfDropableThings(CandyType type);
    /// The number of cells that start under ice.
    int getJerryGoal();

    /// For tools: level files come from this folder, or every level from this one file. A relative path starts at
    /// the working folder, and an empty one undoes the setting.
    void setLevelFolder(const std::string& folder);
    void setLevelFile(const std::string& path);
    /// The next query reads the file again.
    void dropCachedLevel() { m_cachedLevel.reset(); }

    // Goals. Both lists hold dictionaries of "candyType" and "candyNum", in the same order.

    virtual engine::Array* getCandyTarget() { return m_pCandyTarget.get(); }
    virtual void setCandyTarget(engine::Array* targets);
    virtual engine::Array* getCandyGather();
    /// These two answer -1 for a type that is no goal.
    int getCandyTargetNum(CandyType type) const;
    int getCandyGatherNum(CandyType type) const;
    void setCandyGather(int count, CandyType type);
    bool isGoal(CandyType type) const;
    /// A template, so that the board's piece class stays unknown at this layer.
    template <typename Piece>
    bool VELDRIM_isCandyInKjhgfdTargets(Piece* piece) const {
        return piece && isGoal(piece->getVELDRIM_TheCandyType());
    }
    /// Every goal is met and all the ice is cleared.
    bool isCompleteGather() const;

    // The level in play. The play screen and the level dialogs set these at its start.

    virtual LevelState getCurrentLevelState() { return getLevelState(getCurrentLevel()); }
    virtual void setCurrentLevelState(LevelState state) { setLevelState(getCurrentLevel(), state); }
    virtual unsigned getCurrentLevelScoreGoal_1() const { return m_nScoreGoal1; }
    virtual void setCurrentLevelScoreGoal_1(unsigned score) { m_nScoreGoal1 = score; }
    virtual unsigned getCurrentLevelScoreGoal_2() const { return m_nScoreGoal2; }
    virtual void setCurrentLevelScoreGoal_2(unsigned score) { m_nScoreGoal2 = score; }
    virtual unsigned getCurrentLevelScoreGoal_3() const { return m_nScoreGoal3; }
    virtual void setCurrentLevelScoreGoal_3(unsigned score) { m_nScoreGoal3 = score; }
    virtual unsigned getCurrentJerryGoal() const { return m_nJerryGoal; }
    virtual void setCurrentJerryGoal(unsigned cells) { m_nJerryGoal = cells; }
    virtual unsigned getCurrentJerryClear() const { return m_nJerryClear; }
    virtual void setCurrentJerryClear(unsigned cells) { m_nJerryClear = cells; }
    virtual unsigned getCurrentLevelScore() const { return m_nLevelScore; }
    virtual void setCurrentLevelScore(unsigned score) { m_nLevelScore = score; }
    /// 1 at the start, and one more for each paid continue.
    unsigned getPlayOnTimeInCurrentLevel() const { return m_nPlayOnTime; }
    void setPlayOnTimeInCurrentLevel(unsigned count) { m_nPlayOnTime = count; }
    /// The reward videos that may still buy moves.
    virtual int VELDRIM_getAddKjhgfdThreeVedioCount() const { return m_nAddThreeVedioCount; }
    virtual void VELDRIM_setAddKjhgfdThreeVedioCount(int count) { m_nAddThreeVedioCount = count; }
    unsigned VELDRIM_getRewardCoinsForKjhgfdBombs() const { return m_nRewardCoinsForBombs; }
    void VELDRIM_increaseRewardCoinsForKjhgfdBombs(unsigned coins) { m_nRewardCoinsForBombs += coins; }
    void VELDRIM_clearRewardCoinsForKjhgfdBombs() { m_nRewardCoinsForBombs = 0; }
    unsigned VELDRIM_getNewStarsKjhgfdOfCurrentLevel() const { return m_nNewStars; }
    void VELDRIM_setNewStarsKjhgfdOfCurrentLevel(unsigned stars) { m_nNewStars = stars; }
    void VELDRIM_clearNewStarsKjhgfdOfCurrentLevel() { m_nNewStars = 0; }
    virtual bool getIsMonsterBeKilled() const { return m_bIsMonsterBeKilled; }
    virtual void setIsMonsterBeKilled(bool killed);
    /// Dictionaries of "boosterName", "boosterNumber" and "boosterKind", one per button.
    virtual engine::Array* getBoosters() { return m_pBoosters.get(); }
    virtual void setBoosters(engine::Array* boosters);

    /// A new array of the same objects in random order.
    engine::Ref<engine::Array> VELDRIM_randomKjhgfdArrayItems(const engine::Array* items) const;

    // Values for the whole run.

    /// Seconds until the farm is ripe, and until UTC midnight.
    virtual float getHarvestRewardTime() const { return static_cast<float>(m_fHarvestRewardTime); }
    virtual void setHarvestRewardTime(float seconds) { m_fHarvestRewardTime = seconds; }
    /// Stops at 0.
    void countDownHarvest(float seconds) { m_fHarvestRewardTime = std::max(m_fHarvestRewardTime - seconds, 0.0); }
    virtual float getTimeToNight() const { return m_fTimeToNight; }
    virtual void setTimeToNight(float seconds) { m_fTimeToNight = seconds; }
    virtual const std::string& getCurDate() const { return m_sCurDate; }
    virtual void setCurDate(const std::string& date) { m_sCurDate = date; }
    virtual unsigned getFreeCoinsCount() const { return m_nFreeCoinsCount; }
    virtual void setFreeCoinsCount(unsigned coins) { m_nFreeCoinsCount = coins; }
    float VELDRIM_getTheKjhgfdChestScaleNum() const { return m_fChestScale; }
    void VELDRIM_setTheKjhgfdChestScaleNum(float scale) { m_fChestScale = scale; }
    float VELDRIM_getSafeAreaKjhgfdWidth() const { return m_fSafeAreaWidth; }
    void VELDRIM_setSafeAreaKjhgfdWidth(float width) { m_fSafeAreaWidth = width; }
    virtual bool getIsAIpadDevice() const { return m_bIsTablet; }
    virtual void setIsAIpadDevice(bool value) { m_bIsTablet = value; }
    virtual bool getIsAIphoneXDevice() const { return m_bIsTallPhone; }
    virtual void setIsAIphoneXDevice(bool value) { m_bIsTallPhone = value; }
    virtual bool getIsAHDDevice() const { return m_bIsHD; }
    virtual void setIsAHDDevice(bool value) { m_bIsHD = value; }
    virtual bool getNeedToShowGoalLayerInMap() const { return m_bNeedToShowGoalLayerInMap; }
    virtual void setNeedToShowGoalLayerInMap(bool value) { m_bNeedToShowGoalLayerInMap = value; }

    // Money.

    int getCostCoinsToEnterCurrentLevel(int level) const;
    /// The share that a VIP gets on top; 0 for other players.
    virtual float VELDRIM_getHarvestFarmVipKjhgfdRate() const;
    virtual float VELDRIM_getBuyCoinVipKjhgfdRate() const;
    virtual float VELDRIM_getLotterVipKjhgfdRate() const;
    virtual float VELDRIM_getRewardVedioVipKjhgfdRate() const;
    int getCurrentCoins() const;
    int getCurrentCoinsFromDatabase() const { return getCurrentCoins(); }
    /// These three post "CoinNumberChanged".
    void giveCurrentCoins(int coins);
    void giveCurrentCoinsToDatabase(int coins);
    void takeCurrentCoins(int coins);

    // Tools.

    /// These two know the four boosters only, not the tickets. A change saves the profile.
    int getCountOfToolsType(ToolType type) const;
    void changeCountOfToolsType(ToolType type, int delta);
    int getToolsNumberOf_FreeToPlay() const;
    int getToolsNumberOf_DigOne() const { return getCountOfToolsType(DigOne); }
    int getToolsNumberOf_DigRow() const { return getCountOfToolsType(DigRow); }
    int getToolsNumberOf_Shuffle() const { return getCountOfToolsType(Shuffle); }
    int getToolsNumberOf_Color() const { return getCountOfToolsType(ToolType::Color); }
    void setToolsNumberOf_FreeToPlay(unsigned count);
    void setToolsNumberOf_DigOne(unsigned count);
    void setToolsNumberOf_DigRow(unsigned count);
    void setToolsNumberOf_Shuffle(unsigned count);
    void setToolsNumberOf_Color(unsigned count);

    // The profile's fields.

    int getFarthest() const;
    void setFarthest(int wonLevel);
    bool getIsBuyAnyCoin() const;
    void setIsBuyAnyCoin(unsigned bought);
    bool getIsShowRater() const;
    void setIsShowRater(bool show);
    bool isMusicOn() const;
    void setMusicOn(bool on);
    bool isSoundOn() const;
    void setSoundOn(bool on);
    LevelState getLevelState(int level) const;
    void setLevelState(int level, LevelState state);

    // Sound and animation.

    /// Stops the current music, and loops this one if music is on.
    void VELDRIM_playKjhgfdMusic(const std::string& name);
    /// Silent when sound is off, or when the same effect has only just started.
    void VELDRIM_playKjhgfdEffect(const std::string& name);
    /// The frames prefix + number + ".png" from `first` to `last`, played once. Missing frames are left out.
    engine::Ref<engine::Animation> VELDRIM_animationKjhgfdWithFrame(const std::string& prefix, int first, int last,
                                                                    float delay) const;

    // Settings of this device, kept in the key-value store.

    bool getHaveAcceptPolicy() const;
    void setHaveAcceptPolicy(bool accepted);
    /// True on the first call ever.
    bool getIsFirstLaunched();
    /// The room kept for a banner: none, since `getIsFirstPurchase` never holds.
    float getBannerHeight() const;
    void setBannerHeight(float height);
    bool getIsFirstPurchase() const { return false; }
    void setIsFirstPurchase(bool value);
    int getMovieState() const;
    void setMovieState(int state);
    /// Today's free coins have not been given yet.
    bool isSendCoins() const;
    void resetLastSendDate();
    /// The price text of a coin pack. An unknown pack reads as the smallest.
    engine::Ref<engine::String> getPriceByDesc(const std::string& desc) const;
    void setPriceByDesc(const std::string& desc, const engine::String* price);
    /// Null when none is stored.
    engine::Ref<engine::String> getPriceByKey(const std::string& key) const;
    void setPriceByKey(const std::string& key, const engine::String* price);

    // Levels cost coins, not lives, so these have fixed answers.

    int getLifeCount() const { return 1; }
    int getLifeLimit() const { return 5; }
    void takeLife(int) {}
    void giveLife(int) {}
    void takeLifeLimit(int) {}
    void giveLifeLimit(int) {}
    bool isUnlocked() const { return false; }
    void setUnlocked(bool) {}
    void resetLastPlayTime() {}
    void setLastPlayTime(unsigned long = 0) {}
    unsigned long getLastPlayTime() const { return 0; }
    unsigned long getLastCutLifeTime() const { return 0; }
    float getLabelAtlasScale() const { return 0.5f; }
    float getBMScale() const { return 0.5f; }
    bool getIsShowAd() const;

private:
    static constexpr unsigned kDailyFreeCoins = 500;

    ZUVODataManagers();

    std::string levelPath(int level) const;
    void loadLevel(int level);
    int levelNumber(const char* key);

    unsigned m_nRewardCoinsForBombs = 0;
    unsigned m_nNewStars = 0;
    float m_fSafeAreaWidth = 0;
    unsigned m_nPlayOnTime = 0;
    unsigned m_nScoreGoal1 = 0;
    unsigned m_nScoreGoal2 = 0;
    unsigned m_nScoreGoal3 = 0;
    engine::Ref<engine::Array> m_pCandyTarget;
    engine::Ref<engine::Array> m_pCandyGather;
    unsigned m_nJerryGoal = 0;
    unsigned m_nJerryClear = 0;
    unsigned m_nLevelScore = 0;
    std::string m_sCurDate;
    unsigned m_nFreeCoinsCount = 0;
    engine::Ref<engine::Dictionary> m_pLevelConfig;
    engine::Ref<engine::Array> m_pBoosters;
    bool m_bIsMonsterBeKilled = false;
    /// A double, because two hours less one frame would round too coarsely as a float.
    double m_fHarvestRewardTime = 0;
    float m_fTimeToNight = 0;
    int m_nAddThreeVedioCount = 0;
    bool m_bIsTablet = false;
    bool m_bIsTallPhone = false;
    bool m_bIsHD = false;
    bool m_bNeedToShowGoalLayerInMap = false;
    engine::Ref<ZUVOSoundsPlayer> m_pSoundsPlayer;
    float m_fChestScale = 0;

    std::optional<int> m_cachedLevel;
    std::string m_sLevelError;
    std::string m_sLevelFolder;
    std::string m_sLevelFile;
};
