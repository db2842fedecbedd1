#pragma once

/// The first four equal the boosters' `ToolType`.
enum ANALYTICS_TOOL : int {
    Tool_DigOne = 1,
    Tool_DigRow,
    Tool_Retry,
    Tool_Color_Bombs,
    Tool_Add_5_Step,
    Tool_Add_3_Step,
    Start_level,
    Start_Level_free,
};

enum ANALYTICS_EVENT : int {
    E_LackOfCoins = 1,
    E_WatchRewardVideo,
    E_FinishAllLevels,
};

/// Where coins came from.
enum ANALYTICS_BONUS_ID : int {
    Bonus_FreeLottery = 2,
    Bonus_Harvest,
    Bonus_LevelEnd,
    Bonus_CardLottery,
    Bonus_Daily,
    Bonus_Pets,
    Bonus_Task,
    Bonus_VipTask,
    Bonus_Other,
};

/// What the game reports to analytics. It sends nothing while its switch is off, and ignores unknown values.
class ZUVO_Analytics {
public:
    static inline bool m_bIsOpenAnalytics = false;

    static void useATool(ANALYTICS_TOOL tool, int coins);
    static void triggerAnEvent(ANALYTICS_EVENT event);
    static void startALevel(int level);
    static void finishALevel(int level);
    static void failALevel(int level);
    static void setLevelOfUser(int level);
    static void getCoinsBonus(int coins, ANALYTICS_BONUS_ID source);
    static void payRealMoney(double cash, int coins);
    /// Tells the attribution services of the one level that they count as a milestone.
    static void archievedLevel(int level);
};
