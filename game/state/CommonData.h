/*
 * Gathers the fixed values that the game reads through one class, next to the text styles, which
 * need an instance. The constants are static and known at compile time, so they are read without
 * an object, and changing one takes a rebuild. Two switches are the exception: they refer to
 * run-time settings and are defined in the source file. The strings serve as keys, so both sides
 * of a lookup should use the same constant; a mistyped literal would compile and simply match
 * nothing.
 */
#pragma once

#include "game/state/TextInfo.h"

/// The game's tuning constants and shared names. Its one instance, `ZUVO_GameData::m_cCommonData`, holds the text
/// styles.
class CommonData {
public:
    CommonData();

    // Styles 1 to 5 and 11 have an outline and a shadow, 6 only turns the outline on, 7 to 9 only
    // set a text colour, and 10 combines all three. They are public and not const, so a change
    // made through a shared instance reaches everyone who draws with that style.
    TextInfo m_cTextInfo1;
    TextInfo m_cTextInfo2;
    TextInfo m_cTextInfo3;
    TextInfo m_cTextInfo4;
    TextInfo m_cTextInfo5;
    TextInfo m_cTextInfo6;
    TextInfo m_cTextInfo7;
    TextInfo m_cTextInfo8;
    TextInfo m_cTextInfo9;
    TextInfo m_cTextInfo10;
    TextInfo m_cTextInfo11;

    // Levels.
    static constexpr int m_nMaxScene = 2;
    /// The last level of each scene.
    static constexpr int m_nMaxLevels[m_nMaxScene] = {200, 400};
    /// From this level on, the first entry to the map offers VIP instead of the daily bonus.
    static constexpr int m_nFristGoToBuyVip = 50;
    static constexpr int m_nAdsShowMinLevel = 6;
    static constexpr int m_nAddLotteryLevel = 8;

    // Prizes of the free-coins video.
    static constexpr int m_nFreeViedoRewardFree = 1;
    static constexpr int m_nFreeViedoRewardDigOne = 1;
    static constexpr int m_nFreeViedoRewardCoin = 5000;

    // The extra share that a VIP gets.
    static constexpr float m_fVipRateLotter = 0.2f;
    // The rates are fractions, not percentages: 0.2 of 1000 coins is 200. Each has a constant of
    // its own, so one can change without the others.
    static constexpr float m_fVipRateBuyCoin = 0.2f;
    static constexpr float m_fVipRateRewardVedio = 0.2f;
    static constexpr float m_fVipRateHarvestFarm = 0.2f;
    static constexpr float m_fVipRateDailyReward = 0.2f;

    // The farm.
    /// Tickets per harvest.
    static constexpr int m_nFramHarvestFreeCount = 10;
    /// Coins per active farm.
    static constexpr int m_nFramHarvestExtraReward = 50;
    static constexpr int m_nFramHarvestBaseCoin = 1000;
    static constexpr float m_fHarvestCountDownTime = 7200;
    /// Stages of growth after the first.
    static constexpr int m_nFramImageMaxIndex = 2;

    /// Seconds that a lottery card takes to turn.
    static constexpr float m_fPokerShowBackTime = 0.3f;

    // Tasks per day.
    static constexpr int m_nTaskVipCountDay = 1;
    // The three star counts below add up to this total, 5 + 2 + 1 = 8. Nothing enforces it, so
    // change them together.
    static constexpr int m_nTaskCountDay = 8;
    static constexpr int m_nTaskStar3CountDay = 1;
    static constexpr int m_nTaskStar2CountDay = 2;
    static constexpr int m_nTaskStar1CountDay = 5;

    static constexpr int m_nUserManagerSaveScoreCount = 1;

    // Switches.
    static constexpr bool m_bIsPlayLevelAnimation = true;
    // Being constexpr, these switches are settled when the game is built, and no setting can flip
    // them at run time.
    static constexpr bool m_bIsShowInfo = false;
    static constexpr bool m_bIsMustGetPets = true;
    static constexpr bool m_bIsTestTeacher = false;
    static constexpr bool m_bIsShowNative = true;
    /// These two are the host's settings `login` and `debug`, and are off unless it turns them on.
    static const bool& m_bIsShowLogin;
    // Not constexpr, because the value is known only at run time. Don't read either reference from
    // a static initialiser in another source file: the order of initialisation between source
    // files isn't fixed, and the reference may not be bound yet.
    static const bool& m_bIsDebug;
    /// These two count only while debugging.
    static constexpr bool m_bIsPlayAllLevel = true;
    // Stays off while debugging too, until it is changed here.
    static constexpr bool m_bIsBuildMap = false;

    // Notifications.
    static constexpr const char* m_sMessageBackGame = "Msg_BackGame";
    // The text doesn't follow the constant's name, so search for the constant rather than the
    // string to find its users.
    static constexpr const char* m_sMessageCanHandleNextLevel = "Msg_NextGame";
    static constexpr const char* m_sMessageUpLanguage = "Msg_Up_Lanaguage";
    static constexpr const char* m_sMessageBomb = "Msg_CardBomb";
    static constexpr const char* m_sMessageHarvest = "Msg_Harvest";
    static constexpr const char* m_sMessageUpTaskButton = "Msg_UpTaskButton";
    static constexpr const char* m_sMessageUpFreeButton = "Msg_UpFreeButton";
    static constexpr const char* m_sMessageUpPetButton = "Msg_UpPetButton";
    static constexpr const char* m_sMessageVELDRIM_upKjhgfdHeadButton = "Msg_VELDRIM_upKjhgfdHeadButton";
    static constexpr const char* m_sMessageUpCoin = "Msg_UpCoin";
    static constexpr const char* m_sMessageUpHead = "Msg_UpHead";
    static constexpr const char* m_sMessageUpGifBtn = "Msg_UpGifBtn";
    static constexpr const char* m_sMessageUIWinNextInfo = "Msg_UpWinNextInfo";
    static constexpr const char* m_sMessagePlayOnGame = "Msg_PlayOnGame";
    // Has no "Msg_" prefix, unlike the messages above, so a test for that prefix would miss it.
    static constexpr const char* m_sMessageCoinNumberChanged = "CoinNumberChanged";

    // Nodes, components and records.
    static constexpr const char* m_sNameLotterySprite = "NameLotterySprite";
    static constexpr const char* m_sComponentNameBomb = "BombMove";
    static constexpr const char* m_sComponentNameBird = "Bird";
    static constexpr const char* m_sComponentNameBonus = "Bonus";
    static constexpr const char* m_sComponentNameRattan = "Rattan";
    static constexpr const char* m_sComponentNameValueAdd = "ValueAdd";
    static constexpr const char* m_sAddValueSpriteName = "addValueSprite";
    static constexpr const char* m_sDiceSpriteName = "DiceSprieName";
    // The space at the end is part of the name. A lookup with a trimmed literal would not match.
    static constexpr const char* m_sGiveLabelName = "GiveLabelName ";
    static constexpr const char* m_sRecordBuyWildUseCoin = "BuyWildUseCoin";
    static constexpr const char* m_sRecordBuyVolcanicUseCoin = "BuyVolcanicUseCoin";

    // The names under which the UI manager knows the dialogs.
    static constexpr const char* m_sUIBuyPropsName = "UIBuyProps";
    static constexpr const char* m_sUIBuyVipName = "GameUI_BuyVip";
    static constexpr const char* m_sUIContactName = "GameUI_Contact";
    static constexpr const char* m_sUIDailyBounsName = "GameUI_DailyBouns";
    static constexpr const char* m_sUIFreeName = "GameUI_Free";
    static constexpr const char* m_sUIFreeLotteryName = "GameUI_FreeLottery";
    static constexpr const char* m_sUIGameEndName = "GameUI_GameEnd";
    static constexpr const char* m_sUIGamePauseName = "GameUI_GamePause";
    static constexpr const char* m_sUIGameReadyName = "GameUI_GameReady";
    static constexpr const char* m_sUIGameHelpName = "GameUI_GameHelp";
    static constexpr const char* m_sUIGameContinuedName = "GameUI_GameContinued";
    // Dialog names don't share one prefix: this one, "UIBuyProps" and "UIHarvestVedio" lack
    // "GameUI_". Take the name from its constant instead of composing it.
    static constexpr const char* m_sUIGameSetting1Name = "UIGameSetting";
    static constexpr const char* m_sUIGameSetting2Name = "GameUI_GameSetting2";
    static constexpr const char* m_sUIGameWinName = "GameUI_GameWin";
    static constexpr const char* m_sUIHarvestName = "GameUI_Harvest";
    static constexpr const char* m_sUIHarvestVedioName = "UIHarvestVedio";
    static constexpr const char* m_sUILoginInName = "GameUI_Login";
    static constexpr const char* m_sUILoginOutName = "GameUI_Logout";
    static constexpr const char* m_sUILotteryName = "GameUI_Lottery";
    static constexpr const char* m_sUIPetsName = "GameUI_Pets";
    static constexpr const char* m_sUISelectHeadName = "GameUI_SelectHead";
    static constexpr const char* m_sUIShopName = "GameUI_Shop";
    static constexpr const char* m_sUIRestoreSubsName = "GameUI_RestoreSubs";
    static constexpr const char* m_sUITaskName = "GameUI_Tasks";
};
