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

/// The state that outlives any one screen: the selected level's file, its goals and counts, the economy,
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

    virtual engine::Array* getCandyTarget() { return m_candyTarget.get(); }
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
    virtual unsigned getCurrentLevelScoreGoal_1() const { return m_scoreGoal1; }
    virtual void setCurrentLevelScoreGoal_1(unsigned score) { m_scoreGoal1 = score; }
    virtual unsigned getCurrentLevelScoreGoal_2() const { return m_scoreGoal2; }
    virtual void setCurrentLevelScoreGoal_2(unsigned score) { m_scoreGoal2 = score; }
    virtual unsigned getCurrentLevelScoreGoal_3() const { return m_scoreGoal3; }
    virtual void setCurrentLevelScoreGoal_3(unsigned score) { m_scoreGoal3 = score; }
    virtual unsigned getCurrentJerryGoal() const { return m_jerryGoal; }
    virtual void setCurrentJerryGoal(unsigned cells) { m_jerryGoal = cells; }
    virtual unsigned getCurrentJerryClear() const { return m_jerryClear; }
    virtual void setCurrentJerryClear(unsigned cells) { m_jerryClear = cells; }
    virtual unsigned getCurrentLevelScore() const { return m_levelScore; }
    virtual void setCurrentLevelScore(unsigned score) { m_levelScore = score; }
    /// 1 at the start, and one more for each paid continue.
    unsigned getPlayOnTimeInCurrentLevel() const { return m_playOnTime; }
    void setPlayOnTimeInCurrentLevel(unsigned count) { m_playOnTime = count; }
    /// The reward videos that may still buy moves.
    virtual int VELDRIM_getAddKjhgfdThreeVedioCount() const { return m_addThreeVedioCount; }
    virtual void VELDRIM_setAddKjhgfdThreeVedioCount(int count) { m_addThreeVedioCount = count; }
    unsigned VELDRIM_getRewardCoinsForKjhgfdBombs() const { return m_rewardCoinsForBombs; }
    void VELDRIM_increaseRewardCoinsForKjhgfdBombs(unsigned coins) { m_rewardCoinsForBombs += coins; }
    void VELDRIM_clearRewardCoinsForKjhgfdBombs() { m_rewardCoinsForBombs = 0; }
    unsigned VELDRIM_getNewStarsKjhgfdOfCurrentLevel() const { return m_newStars; }
    void VELDRIM_setNewStarsKjhgfdOfCurrentLevel(unsigned stars) { m_newStars = stars; }
    void VELDRIM_clearNewStarsKjhgfdOfCurrentLevel() { m_newStars = 0; }
    virtual bool getIsMonsterBeKilled() const { return m_isMonsterBeKilled; }
    virtual void setIsMonsterBeKilled(bool killed);
    /// Dictionaries of "boosterName", "boosterNumber" and "boosterKind", one per button.
    virtual engine::Array* getBoosters() { return m_boosters.get(); }
    virtual void setBoosters(engine::Array* boosters);

    /// A new array of the same objects in random order.
    engine::Ref<engine::Array> VELDRIM_randomKjhgfdArrayItems(const engine::Array* items) const;

    // Values for the whole run.

    /// Seconds until the farm is ripe, and until UTC midnight.
    virtual float getHarvestRewardTime() const { return static_cast<float>(m_harvestRewardTime); }
    virtual void setHarvestRewardTime(float seconds) { m_harvestRewardTime = seconds; }
    /// Stops at 0.
    void countDownHarvest(float seconds) { m_harvestRewardTime = std::max(m_harvestRewardTime - seconds, 0.0); }
    virtual float getTimeToNight() const { return m_timeToNight; }
    virtual void setTimeToNight(float seconds) { m_timeToNight = seconds; }
    virtual const std::string& getCurDate() const { return m_curDate; }
    virtual void setCurDate(const std::string& date) { m_curDate = date; }
    virtual unsigned getFreeCoinsCount() const { return m_freeCoinsCount; }
    virtual void setFreeCoinsCount(unsigned coins) { m_freeCoinsCount = coins; }
    float VELDRIM_getTheKjhgfdChestScaleNum() const { return m_fChestScale; }
    void VELDRIM_setTheKjhgfdChestScaleNum(float scale) { m_fChestScale = scale; }
    float VELDRIM_getSafeAreaKjhgfdWidth() const { return m_safeAreaWidth; }
    void VELDRIM_setSafeAreaKjhgfdWidth(float width) { m_safeAreaWidth = width; }
    virtual bool getIsAIpadDevice() const { return m_isTablet; }
    virtual void setIsAIpadDevice(bool value) { m_isTablet = value; }
    virtual bool getIsAIphoneXDevice() const { return m_isTallPhone; }
    virtual void setIsAIphoneXDevice(bool value) { m_isTallPhone = value; }
    virtual bool getIsAHDDevice() const { return m_isHD; }
    virtual void setIsAHDDevice(bool value) { m_isHD = value; }
    virtual bool getNeedToShowGoalLayerInMap() const { return m_needToShowGoalLayerInMap; }
    virtual void setNeedToShowGoalLayerInMap(bool value) { m_needToShowGoalLayerInMap = value; }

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

    unsigned m_rewardCoinsForBombs = 0;
    unsigned m_newStars = 0;
    float m_safeAreaWidth = 0;
    unsigned m_playOnTime = 0;
    unsigned m_scoreGoal1 = 0;
    unsigned m_scoreGoal2 = 0;
    unsigned m_scoreGoal3 = 0;
    engine::Ref<engine::Array> m_candyTarget;
    engine::Ref<engine::Array> m_candyGather;
    unsigned m_jerryGoal = 0;
    unsigned m_jerryClear = 0;
    unsigned m_levelScore = 0;
    std::string m_curDate;
    unsigned m_freeCoinsCount = 0;
    engine::Ref<engine::Dictionary> m_levelConfig;
    engine::Ref<engine::Array> m_boosters;
    bool m_isMonsterBeKilled = false;
    /// A double, because two hours less one frame would round too coarsely as a float.
    double m_harvestRewardTime = 0;
    float m_timeToNight = 0;
    int m_addThreeVedioCount = 0;
    bool m_isTablet = false;
    bool m_isTallPhone = false;
    bool m_isHD = false;
    bool m_needToShowGoalLayerInMap = false;
    engine::Ref<ZUVOSoundsPlayer> m_soundsPlayer;
    float m_fChestScale = 0;

    std::optional<int> m_cachedLevel;
    std::string m_levelError;
    std::string m_levelFolder;
    std::string m_levelFile;
};
