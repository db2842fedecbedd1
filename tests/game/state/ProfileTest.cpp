/*
 * Drives the user's profile through saving, reloading, changes of account and moves of the clock,
 * and checks the values that come back. The profile, the data manager and the music manager are
 * shared instances, so a change made through the profile is often read through one of the others.
 * Time is virtual: a test sets the clock first and reloads afterwards, because the countdowns and
 * the change of day follow from stored times and the current one.
 */
#include <json/value.h>

#include "engine/core/Clock.h"
#include "framework/ui/Lib_MusicManager.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "platform/JsonTools.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/NativeEntries.h"
#include "tests/support/PlatformTest.h"

using namespace Brelith;
using testing::HasSubstr;

namespace {

// In milliseconds, like the clock and the stored times. The countdowns are in seconds.
constexpr long long kHour = 3600 * 1000;

struct Profile : PlatformTest {
    void reload() {
        // Acts as a restart: the values in memory are wiped, so whatever is read afterwards came
        // from the store or is a default.
        profile.VELDRIM_reInitKjhgfd();
        profile.VELDRIM_loadKjhgfdData();
    }

    ZUVOUsersManager& profile = *ZUVOUsersManager::getInstance();
    ZUVODataManagers& manager = *ZUVODataManagers::getInstance();
    Lib_MusicManager& music = *Lib_MusicManager::getInstance();
};

TEST_F(Profile, EveryMemberSurvivesASaveUnderItsOwnKey) {
    Json::Value written;
    ASSERT_TRUE(json::parseObject(R"({
        "m_nCurrentCoin":11, "m_bIsShowContact":false, "m_nActiveStage":12, "m_nNowSelectScene":2, "m_nLotteryLevel":16,
        "m_nCurrentSelectLevel":13, "m_bIsOpenGameDay":true, "m_nSelectPetHead":5, "m_sSelectLanagerName":"scn",
        "m_bIsBuyRemoveAD":true, "m_bIsShowRater":true, "m_bIsMusicOn":false, "m_bIsSoundOn":false,
        "m_nShowOpenButtonLevel":-1, "m_nLastGetDailyBounsTime":1781000000001, "m_nLastHarvestTime":1781000000002,
        "m_nToolFreeToPlayCount":20, "m_nToolDigOneCount":21, "m_nToolDigRowCount":22, "m_nToolShuffleCount":23,
        "m_nToolColorCount":24, "m_nShowRewardVedioCount":4, "m_nLastShowRewardVedioTime":1781524800000,
        "m_bIsPurchased":true, "m_mapLevelState":"1+4;2+2;10+1", "m_mapLockPets":"0,1,-1;5,1,1;6,-1,1"})",
                                  written));
    ASSERT_TRUE(profile.VELDRIM_setKjhgfdDataWithJson(json::compact(written)));
    // The VIP state is set before the save but is no part of the saved text, so it must be gone
    // after the reload.
    profile.VELDRIM_setIsKjhgfdVip(true);
    profile.VELDRIM_savaKjhgfdData();
    reload();

    Json::Value read;
    ASSERT_TRUE(json::parseObject(profile.VELDRIM_getKjhgfdJsonData(), read));
    // Tasks and pets are written by every save but are not in the text above, so they are taken
    // out before the comparison. The order of the members does not matter, as Json::Value keeps
    // them sorted by key.
    read.removeMember("ZUVO_TasksInfo");
    read.removeMember("ZUVO_PetsManager");
    EXPECT_EQ(json::compact(read), json::compact(written));
    EXPECT_FALSE(profile.VELDRIM_getIsKjhgfdVip());
    EXPECT_EQ(profile.VELDRIM_getStartKjhgfdLevel(), 201);
    EXPECT_EQ(manager.getToolsNumberOf_FreeToPlay(), 20);
    // The tools are numbered from 1 in this order, so 20 + tool runs through the 21 to 24 stored
    // above.
    for (const ToolType tool : {DigOne, DigRow, Shuffle, Color})
        EXPECT_EQ(manager.getCountOfToolsType(tool), 20 + tool);
}

TEST_F(Profile, JsonOfTheWrongKindChangesNothing) {
    // The language is chosen first, since loading would otherwise fill it in and the later text
    // would differ from this one for that reason alone.
    profile.VELDRIM_initSystemKjhgfdLanaguage();
    const std::string fresh = profile.VELDRIM_getKjhgfdJsonData();
    // A text that is broken off or whose root is no object is refused as a whole, with false.
    for (const char* root : {"", "[1]", "7", "null", "\"text\"", "{\"m_nCurrentCoin\":1"}) {
        EXPECT_FALSE(profile.VELDRIM_setKjhgfdDataWithJson(root)) << root;
    }
    // An object is accepted even if no member in it can be used, and each bad member leaves the
    // present value alone. 3000000000 is beyond an int, and 18446744073709551615 is beyond a
    // signed 64-bit number.
    EXPECT_TRUE(profile.VELDRIM_setKjhgfdDataWithJson(R"({
        "m_nCurrentCoin":3000000000, "m_nActiveStage":"9", "m_nLotteryLevel":-1e300, "m_bIsMusicOn":0,
        "m_nLastHarvestTime":18446744073709551615, "m_sSelectLanagerName":[], "m_mapLevelState":"7;;",
        "m_mapLockPets":";5,1", "ZUVO_TasksInfo":[3], "ZUVO_PetsManager":{}})"));
    EXPECT_EQ(profile.VELDRIM_getKjhgfdJsonData(), fresh);

    // The fraction is cut off, not rounded. Level 1 is open although the text names only level 7.
    profile.VELDRIM_setKjhgfdDataWithJson(R"({"m_nCurrentCoin":70.9,"m_mapLevelState":"7+3"})");
    EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), 70);
    EXPECT_EQ(profile.VELDRIM_getKjhgfdLevelState(1), LevelOpen);
    EXPECT_EQ(profile.VELDRIM_getKjhgfdLevelState(7), LevelTwoStars);
}

TEST_F(Profile, AUserWithoutARecordInheritsNothing) {
    startServices();
    ZUVO_TasksManager& tasks = *ZUVO_TasksManager::getInstance();
    tasks.VELDRIM_initKjhgfd();
    reload();
    const std::string fresh = profile.VELDRIM_getKjhgfdJsonData();

    // Changes one thing in each part that an account could wrongly take over: sound, pets, harvest
    // time and tasks. The test itself calls no save, so there is no record of these changes to
    // carry on from, and whatever showed up later would have leaked through memory.
    profile.VELDRIM_setKjhgfdDataWithJson(R"({"m_bIsMusicOn":false,"ZUVO_PetsManager":"0,3,4"})");
    profile.VELDRIM_resetHarvestKjhgfdTime();
    tasks.VELDRIM_addTaskKjhgfdCount(3);
    ASSERT_NE(tasks.VELDRIM_creatKjhgfdTask(0, kStartMillis), nullptr);

    setAccount("ann");
    reload();
    EXPECT_EQ(profile.VELDRIM_getKjhgfdJsonData(), fresh);
    EXPECT_EQ(manager.getHarvestRewardTime(), 0);
    EXPECT_EQ(music.VELDRIM_getKjhgfdMusicVolume(), 1);
}

TEST_F(Profile, LoadingSetsVolumesOnTheScaleOfOne) {
    // Music and effects are set opposite to each other and then swapped, so a mix-up of the two
    // would show.
    profile.VELDRIM_setKjhgfdDataWithJson(R"({"m_bIsMusicOn":false,"m_bIsSoundOn":true})");
    EXPECT_EQ(music.VELDRIM_getKjhgfdMusicVolume(), 0);
    EXPECT_EQ(music.VELDRIM_getKjhgfdEffectVolume(), 1);
    profile.VELDRIM_setKjhgfdDataWithJson(R"({"m_bIsMusicOn":true,"m_bIsSoundOn":false})");
    EXPECT_EQ(music.VELDRIM_getKjhgfdMusicVolume(), 1);
    EXPECT_EQ(music.VELDRIM_getKjhgfdEffectVolume(), 0);
}

TEST_F(Profile, TimeAwayCountsAndDaysEndAtUtcMidnight) {
    profile.VELDRIM_resetHarvestKjhgfdTime();
    profile.VELDRIM_addShowRewardVedioKjhgfdCount();
    profile.VELDRIM_setLastGetDailyBounsKjhgfdTime(kStartMillis);
    profile.VELDRIM_savaKjhgfdData();

    // The start is noon UTC, so twelve hours later is midnight. One hour leaves 3600 of the
    // harvest's 7200 seconds. One millisecond before midnight the harvest is long ready, but the
    // daily bonus is still taken and the video still counted; at midnight the bonus returns and
    // the count is 0.
    const struct {
        long long sinceNoon;
        float toHarvest;
        bool isNewDay;
    } cases[] = {{kHour, 3600, false}, {12 * kHour - 1, 0, false}, {12 * kHour, 0, true}};
    for (const auto& test : cases) {
        engine::Clock::instance().useVirtual(kStartMillis + test.sinceNoon);
        reload();
        EXPECT_NEAR(manager.getHarvestRewardTime(), test.toHarvest, 0.01);
        EXPECT_EQ(profile.VELDRIM_getIsCanGetDailyKjhgfdBonus(), test.isNewDay);
        EXPECT_EQ(profile.VELDRIM_getShowRewardVedioKjhgfdCount(), test.isNewDay ? 0 : 1);
    }
}

TEST_F(Profile, TimesStoredWhileTheClockRanAheadComeBackToTheTrueTimeAndStayThere) {
    ZUVO_TasksManager& tasks = *ZUVO_TasksManager::getInstance();
    constexpr float kTaskSeconds = 3600;
    // About a hundred years ahead, so that no countdown could run out by itself once the clock is
    // right again.
    const long long ahead = kStartMillis + 36500 * 24 * kHour;
    engine::Clock::instance().useVirtual(ahead);
    reload();
    Json::Value saved;
    saved["ZUVO_TasksInfo"][0]["m_nTaskStartTime"] = Json::Int64{ahead};
    saved["ZUVO_TasksInfo"][0]["m_cTaskConfigInfo"]["m_fTaskCompleteTime"] = kTaskSeconds;
    saved["ZUVO_TasksInfo"][0]["m_nTaskNeedCompleteCount"] = 1;
    // An empty place in the list of tasks, which bringing the times back has to pass over.
    saved["ZUVO_TasksInfo"][1] = Json::nullValue;
    saved["m_nGeneralTaskLastUpdateTime"] = Json::Int64{ahead};
    saved["m_nVipTaskLastClumTime"] = Json::Int64{ahead};
    tasks.VELDRIM_setTaskKjhgfdInfo(saved);
    profile.VELDRIM_resetHarvestKjhgfdTime();
    profile.VELDRIM_addShowRewardVedioKjhgfdCount();
    profile.VELDRIM_setLastGetDailyBounsKjhgfdTime(ahead);
    profile.VELDRIM_savaKjhgfdData();
    const int version = profile.VELDRIM_getKjhgfdLocalVersion();

    engine::Clock::instance().useVirtual(kStartMillis);
    profile.bringStoredTimesBack();
    // Reads everything anew at each call, the task included, because the reload further down may
    // replace the task object.
    const auto storedTimes = [&] {
        return std::vector{profile.VELDRIM_getLastHarvestKjhgfdTime(),
                           profile.VELDRIM_getLastGetDailyBounsKjhgfdTime(),
                           profile.VELDRIM_getLastShowRewardVedioKjhgfdTime(),
                           tasks.VELDRIM_getGeneralTaskKjhgfdLastUpdateTime(),
                           tasks.VELDRIM_getVipTaskKjhgfdLastClumTime(),
                           tasks.VELDRIM_getTaskKjhgfdInfo(0)->VELDRIM_getTaskKjhgfdStartTime()};
    };
    EXPECT_THAT(storedTimes(), testing::Each(kStartMillis));
    // The harvest and the task start again with their full time, and do not wait for the far date.
    EXPECT_FLOAT_EQ(manager.getHarvestRewardTime(), 7200);
    EXPECT_FLOAT_EQ(tasks.VELDRIM_getTaskKjhgfdInfo(0)->VELDRIM_getNowKjhgfdPlayTime(), kTaskSeconds);
    // The call counts as one more version, like a save. The test makes no save of its own between
    // here and the reload below, so the times found there must have been stored by the call.
    EXPECT_EQ(profile.VELDRIM_getKjhgfdLocalVersion(), version + 1);

    // Offline, the next start has only the device's clock, and finds the times brought back.
    engine::Clock::instance().useVirtual(kStartMillis + kHour);
    reload();
    EXPECT_THAT(storedTimes(), testing::Each(kStartMillis));
    EXPECT_NEAR(manager.getHarvestRewardTime(), 3600, 0.01);

    // A time stored ahead of a clock that has no true time to go by delays a harvest by no more than its countdown.
    profile.VELDRIM_setLastHarvestKjhgfdTime(ahead);
    profile.VELDRIM_savaKjhgfdData();
    reload();
    EXPECT_FLOAT_EQ(manager.getHarvestRewardTime(), 7200);
}

TEST_F(Profile, TheDeviceChoosesTheLanguageOnlyOnce) {
    // Chinese is recognised in either case and with or without a region, and German falls back to
    // English. Nothing is saved between the passes, so each reload chooses afresh.
    for (const auto& [device, code] : {std::pair{"de", "en"}, {"zh-CN", "scn"}, {"ZH", "scn"}}) {
        Lib_CommonInfo::m_sSystemLanague = device;
        reload();
        EXPECT_EQ(profile.VELDRIM_getSelectKjhgfdLanagerName(), code);
    }
    // The device still says ZH from the last pass, so English can only come from the profile.
    profile.VELDRIM_setKjhgfdDataWithJson(R"({"m_sSelectLanagerName":"en"})");
    EXPECT_EQ(profile.VELDRIM_getSelectKjhgfdLanagerName(), "en");
}

TEST_F(Profile, AReplayedWinOpensNothing) {
    profile.VELDRIM_setActiveKjhgfdStage(5);
    // Stage 5 has opened 6. Winning 2 again would lead to 3, which must neither move the active
    // stage back nor unlock that level.
    profile.VELDRIM_setActiveKjhgfdStage(2);
    EXPECT_EQ(profile.VELDRIM_getActiveKjhgfdStage(), 6);
    EXPECT_EQ(profile.VELDRIM_getKjhgfdLevelState(6), LevelOpen);
    EXPECT_EQ(profile.VELDRIM_getKjhgfdLevelState(3), LevelLocked);
}

TEST_F(Profile, CoinsNeitherGoBelowZeroNorWrapRound) {
    // A new profile already has coins, so this sum would pass the largest int and has to stop
    // there. Adding the smallest int to the largest then gives -1, which is held at 0.
    profile.VELDRIM_addCurrentKjhgfdCoin(std::numeric_limits<int>::max());
    EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), std::numeric_limits<int>::max());
    profile.VELDRIM_addCurrentKjhgfdCoin(std::numeric_limits<int>::min());
    EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), 0);
}

TEST_F(Profile, WinningAHeadAgainDoesNotMakeItNew) {
    profile.VELDRIM_lockKjhgfdPets(5);
    EXPECT_TRUE(profile.VELDRIM_getIsNewlockKjhgfdPets(5));
    profile.VELDRIM_setIsNewlockKjhgfdPets(5, false);
    profile.VELDRIM_lockKjhgfdPets(5);
    profile.VELDRIM_setIsNewlockKjhgfdPets(6, true);
    // Each entry is the head, whether it is won and whether it is new, with -1 for no. Head 5
    // stays won and not new, while head 6 can be marked new without being won.
    EXPECT_THAT(profile.VELDRIM_getKjhgfdJsonData(), HasSubstr("\"0,1,-1;5,1,-1;6,-1,1\""));
}

TEST_F(Profile, TheHeadPictureIsFoundUnderItsEscapedName) {
    Lib_CommonInfo::m_sUserId = "a/../b";
    // A file under the name as given must not be found. In the escaped name %2F stands for the
    // slash and %2E for the dot, so the user's id cannot lead into another folder.
    data.write("head_a/../b.png", "another file");
    EXPECT_EQ(profile.VELDRIM_getKjhgfdUserHead(), "");
    const std::string path = data.write("head_a%2F%2E%2E%2Fb.png", "pixels");
    EXPECT_EQ(profile.VELDRIM_getKjhgfdUserHead(), path);
}

TEST_F(Profile, VipFollowsTheStore) {
    startServices();
    listenTo(MESSAGE_VIP_IS_SUB);
    for (const bool isVip : {true, false}) {
        native::JniApi::nativeSetGoodInfoSubsResult(isVip);
        // The result from the native side takes effect in a later frame, so frames must pass
        // before the profile is read.
        step(2);
        EXPECT_EQ(profile.getIsRemoveAD(), isVip);
        EXPECT_EQ(manager.VELDRIM_getLotterVipKjhgfdRate(), isVip ? 0.2f : 0);
    }
    // One message for each of the two changes, and none besides.
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
