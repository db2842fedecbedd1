/*
 * Takes the task manager through whole task lives: a small table goes into the test's assets, the
 * manager reads it, a task is created in a slot, and game events and elapsed seconds are fed in
 * until the task completes or expires. Slot 0 is filled from rows with a numeric star and slot 1
 * from rows whose star is V. The manager and the profile are singletons, so a test that needs
 * known rows calls useTable before create. Later tests send the state through JSON under a moved
 * clock, and the last one runs the real-time countdowns.
 */
#include <gmock/gmock.h>
#include <json/value.h>

#include <set>

#include "engine/core/Clock.h"
#include "framework/core/Lib_Config.h"
#include "framework/core/Lib_MathTools.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "game/state/ZUVO_RealTimeManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "platform/JsonTools.h"
#include "tests/support/EngineTest.h"

using namespace Brelith;
using testing::ElementsAre;

namespace {

// Milliseconds, the unit of kStartMillis and restoreAt; the clock's own advance takes seconds.
constexpr long long kHour = 3600 * 1000;

struct Tasks : EngineTest {
    /// Rows of id, c, ct, n, rt, rc, star and t, with blanks for tabs.
    void useTable(const std::string& rows) {
        std::string table = "id c ct n rt rc star t\n" + rows;
        // Blanks become tabs one for one, so two blanks in a row make an empty cell. The "2 " case
        // below gets its empty ct that way.
        std::ranges::replace(table, ' ', '\t');
        assets.write("text/task.txt", table);
        // The manager is shared, so it has to be started afresh before a newly written table
        // counts.
        tasks.VELDRIM_reKjhgfdInit();
        tasks.VELDRIM_initKjhgfd();
    }

    ZUVO_TasksInfo* create(int slot = 0) { return tasks.VELDRIM_creatKjhgfdTask(slot, kStartMillis); }
    ZUVO_TasksInfo& task(int slot = 0) { return *tasks.VELDRIM_getTaskKjhgfdInfo(slot); }

    /// Every kind of event, with amounts that tell them apart.
    void playALittle() {
        // One call earns 300 and one spends 9000, six colours lose 7 pieces each, and 5 bombs go.
        // A count of 300, 9000, 7 or 5 therefore tells which event produced it.
        profile.VELDRIM_addCurrentKjhgfdCoin(300);
        profile.VELDRIM_addCurrentKjhgfdCoin(-9000);
        for (int colour = 0; colour < 6; ++colour) tasks.VELDRIM_removeKjhgfdCard(TaskBoxPiece, colour, 7);
        tasks.VELDRIM_removeKjhgfdCard(TaskBoxBomb, 4, 5);
        tasks.VELDRIM_playKjhgfdLevel(12);
        tasks.VELDRIM_completeKjhgfdLevel(12);
    }

    void restoreAt(const Json::Value& saved, long long sinceNoon) {
        // The clock is moved before the restore, because the restore compares the saved times with
        // the present one.
        engine::Clock::instance().useVirtual(kStartMillis + sinceNoon);
        tasks.VELDRIM_setTaskKjhgfdInfo(saved);
    }

    ZUVO_TasksManager& tasks = *ZUVO_TasksManager::getInstance();
    ZUVOUsersManager& profile = *ZUVOUsersManager::getInstance();
};

TEST(TaskRule, GrowsWithTheEntryCost) {
    // A plain number is a fixed count, while K stands for the entry cost, in either case of the
    // letter. A factor may follow, and then a lower limit: with "Kx0.1,300" a cost of 2000 gives
    // 200, which is raised to 300, and 5000 gives 500. A product too large for an int stops at
    // 2147483647, and the text that marks a missing field gives 0.
    const struct {
        const char* rule;
        int cost, count;
    } cases[] = {{"15", 2000, 15}, {"Kx0.1,300", 2000, 300},    {"Kx0.1,300", 5000, 500},
                 {"K", 700, 700},  {"kx1e30", 500, 2147483647}, {"HAVE_NO_FIELD", 500, 0}};
    for (const auto& test : cases) {
        TaskCount count;
        count.setRule(test.rule);
        EXPECT_EQ(count.VELDRIM_getTaskKjhgfdCount(test.cost), test.count) << test.rule;
    }
}

TEST_F(Tasks, EachKindCountsOnlyItsOwnEvents) {
    // Six colours lose 42 pieces in all, so a result of 7 means that a single colour was counted,
    // also for the empty ct. The codes are exact: "B" counts the bombs and "b5" counts nothing,
    // and an unknown kind such as 5 stays at 0.
    const std::pair<std::string, int> cases[] = {{"1 S", 300}, {"1 U", 9000}, {"2 G", 7},  {"2 0", 7},
                                                 {"2 ", 7},    {"2 B", 5},    {"2 b5", 0}, {"2 4", 0},
                                                 {"3 G", 0},   {"4 T", 1},    {"4 P", 2},  {"5 X", 0}};
    for (const auto& [kind, done] : cases) {
        // The goal of 99999 is out of reach of playALittle, so no task completes and stops
        // counting early.
        useTable("1 " + kind + " 99999 1 1 1 1");
        create();
        playALittle();
        EXPECT_EQ(task().VELDRIM_getNowKjhgfdCompleteCount(), done) << kind;
    }
}

TEST_F(Tasks, CompletionBeatsTheLastSecondAndBothEndsAreFinal) {
    useTable("1 4 T 1 1 1 1 1\n2 4 T 2 1 1 V 1");
    create(0);
    create(1);
    // Leaves half a second of the one hour. The level then brings task 0 to 1 of 1 and task 1 to 1
    // of 2, so the next second completes the first and expires the second. The further level and
    // second must change neither: task 0 keeps its 0.5 seconds and task 1 its count of 1.
    tasks.VELDRIM_upKjhgfddata(3599.5f);
    tasks.VELDRIM_completeKjhgfdLevel(1);
    tasks.VELDRIM_upKjhgfddata(1);
    tasks.VELDRIM_completeKjhgfdLevel(1);
    tasks.VELDRIM_upKjhgfddata(1);
    EXPECT_EQ(task(0).VELDRIM_getTaskKjhgfdStaus(), ZUVO_TasksInfo::Completed);
    EXPECT_EQ(task(0).VELDRIM_getNowKjhgfdPlayTime(), 0.5f);
    EXPECT_EQ(task(1).VELDRIM_getTaskKjhgfdStaus(), ZUVO_TasksInfo::Expired);
    EXPECT_EQ(task(1).VELDRIM_getNowKjhgfdCompleteCount(), 1);
}

TEST_F(Tasks, ADayHoldsEightDifferentTasksInTheStarPattern) {
    std::set<int> firstTasks;
    for (int seed = 1; seed <= 20; ++seed) {
        // Each seed starts a new order of tasks. Twenty seeds must give more than three different
        // first tasks, which shows that the draw is really mixed.
        Lib_MathTools::VELDRIM_setKjhgfdTimeSeed(seed);
        tasks.VELDRIM_reKjhgfdInit();
        tasks.VELDRIM_initKjhgfd();
        std::vector<int> stars;
        std::vector<int> ids;
        // The ninth draw goes one past the pattern of eight, so it must bring back the first task
        // and its star.
        for (int i = 0; i < 9; ++i) {
            const TaskConfigInfo& config = create()->VELDRIM_getTaskKjhgfdConfigInfo();
            stars.push_back(config.VELDRIM_getTaskKjhgfdStar());
            ids.push_back(config.VELDRIM_getTaskKjhgfdID());
        }
        EXPECT_THAT(stars, ElementsAre(1, 1, 2, 1, 1, 3, 1, 2, 1));
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 8u);
        EXPECT_EQ(ids.back(), ids.front());
        firstTasks.insert(ids.front());
    }
    EXPECT_GT(firstTasks.size(), 3u);
}

TEST_F(Tasks, EveryShippedTaskCanBeCompletedPaysAndIsDescribed) {
    Lib_Config config;
    // The rows are fetched once, before useTable writes a single-row table under the same path, so
    // the loop goes over the full set.
    for (const auto& [id, row] :
         config.VELDRIM_getKjhgfdConfigFile("text/task.txt", false)->VELDRIM_getKjhgfdAllTables()) {
        SCOPED_TRACE(id);
        std::string cells;
        for (const char* field : {"id", "c", "ct", "n", "rt", "rc"}) cells += row->VELDRIM_getKjhgfdString(field) + " ";
        // The star is replaced by 1 so that slot 0 can take any row, also those meant for the
        // other slot.
        useTable(cells + "1 " + row->VELDRIM_getKjhgfdString("t"));
        const TaskConfigInfo& definition = create()->VELDRIM_getTaskKjhgfdConfigInfo();
        // A task must still be running after an hour without play. The 60 rounds then earn 18,000
        // coins, spend 540,000 and remove 420 pieces of each colour, and the update by 0 seconds
        // settles the state without using up time.
        tasks.VELDRIM_upKjhgfddata(3600);
        EXPECT_EQ(task().VELDRIM_getTaskKjhgfdStaus(), ZUVO_TasksInfo::Running);
        for (int level = 0; level < 60; ++level) playALittle();
        tasks.VELDRIM_upKjhgfddata(0);
        EXPECT_EQ(task().VELDRIM_getTaskKjhgfdStaus(), ZUVO_TasksInfo::Completed);
        EXPECT_GT(task().VELDRIM_getTaskKjhgfdRewardCount(), 0);
        EXPECT_NE(definition.VELDRIM_getTaskKjhgfdRewardType(), TaskConfigInfo::NoReward);
        for (const char* code : {"en", "scn"}) {
            EXPECT_THAT(ZUVO_GameData::getInstance()->taskDescription(code, definition.VELDRIM_getTaskKjhgfdName(), 77),
                        testing::HasSubstr("77"));
        }
    }
}

TEST_F(Tasks, AShortTableGivesWhatItHas) {
    // Star 7 belongs to neither slot, so with this row alone both creations must answer null. No
    // row ever has star 1, so slot 0 has to make do with the star 2 rows. Ten draws from at most
    // three rows also force repeats.
    std::string rows = "99 4 T 1 1 1 7 1\n";
    for (int size = 0; size <= 3; ++size) {
        useTable(rows);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(create(0) != nullptr, size > 0);
            EXPECT_EQ(create(1) != nullptr, size > 0);
        }
        // One piece at a time: GCC 12 for Arm takes a chain of + here for a write out of bounds.
        for (const std::string& piece : {std::to_string(size), std::string(" 4 T 1 1 1 2 1\n"),
                                         std::to_string(size + 10), std::string(" 4 T 1 1 1 V 1\n")}) {
            rows += piece;
        }
    }
    // There is no slot 3, so nothing is created even though rows are left.
    EXPECT_EQ(create(3), nullptr);
}

TEST_F(Tasks, ARestoreAppliesTheTimeAwayAndTheNewDay) {
    useTable("1 2 G Kx0.5 2 Kx1.5 1 6\n2 4 T 9 1 1 V 6");
    create(0);
    create(1);
    tasks.VELDRIM_addTaskKjhgfdCount(4);
    tasks.VELDRIM_addVipTaskKjhgfdCount(1);
    tasks.VELDRIM_setGeneralTaskKjhgfdLastUpdateTime(kStartMillis);
    tasks.VELDRIM_setVipTaskKjhgfdLastClumTime(kStartMillis);
    playALittle();
    const Json::Value saved = tasks.VELDRIM_getTaskKjhgfdJsonValue();
    // The stage changes after the save was taken. The goal must stay at 250, half of an entry cost
    // of 500, so a restored task keeps the cost it was created with.
    profile.VELDRIM_setActiveKjhgfdStage(100);

    restoreAt(saved, 0);
    EXPECT_EQ(tasks.VELDRIM_getTaskKjhgfdJsonValue()["ZUVO_TasksInfo"], saved["ZUVO_TasksInfo"]);
    EXPECT_EQ(task().VELDRIM_getTaskNeedKjhgfdCompleteCount(), 250);
    EXPECT_EQ(tasks.VELDRIM_getGeneralTaskKjhgfdIndex(), 2);

    // Seven hours after noon is still the same day, so both daily counts stay, but the six hours
    // of the tasks are over.
    restoreAt(saved, 7 * kHour);
    EXPECT_EQ(tasks.VELDRIM_getTaskKjhgfdCount(), 4);
    EXPECT_EQ(tasks.VELDRIM_getVipTaskKjhgfdCount(), 1);
    EXPECT_EQ(task(1).VELDRIM_getTaskKjhgfdStaus(), ZUVO_TasksInfo::Expired);

    // One o'clock at night is a new day: the daily counts are cleared, the general task has
    // expired, and the VIP slot is running again although its six hours have passed.
    restoreAt(saved, 13 * kHour);
    EXPECT_EQ(tasks.VELDRIM_getTaskKjhgfdCount() + tasks.VELDRIM_getVipTaskKjhgfdCount(), 0);
    EXPECT_EQ(task(0).VELDRIM_getTaskKjhgfdStaus(), ZUVO_TasksInfo::Expired);
    EXPECT_EQ(task(1).VELDRIM_getTaskKjhgfdStaus(), ZUVO_TasksInfo::Running);

    // With an empty table the saved progress must still come back, so a restored task does not
    // depend on its row.
    useTable("");
    restoreAt(saved, kHour);
    EXPECT_EQ(task().VELDRIM_getNowKjhgfdCompleteCount(), 7);
}

TEST_F(Tasks, ADamagedSaveLeavesFreshTasks) {
    useTable("1 4 T 3 1 1 1 6\n2 4 T 3 1 1 V 6");
    const auto restore = [this](const std::string& slots) {
        Json::Value saved;
        // A failed ASSERT leaves only this lambda, not the test. The index of -5 and the count of
        // 1e30 are out of range on purpose, and the restore must bring the index back to 1.
        ASSERT_TRUE(json::parseObject(R"({"m_nGeneralTaskLastUpdateTime":1781524800000,"m_nGeneralTaskIndex":-5,
            "m_nGeneralTaskCount":1e30,"ZUVO_TasksInfo":)" +
                                          slots + "}",
                                      saved));
        restoreAt(saved, 0);
    };
    restore("[null,null]");
    const Json::Value fresh = tasks.VELDRIM_getTaskKjhgfdJsonValue();
    EXPECT_EQ(tasks.VELDRIM_getGeneralTaskKjhgfdIndex(), 1);
    EXPECT_EQ(task(1).VELDRIM_getTaskNeedKjhgfdCompleteCount(), 3);

    // Wrong types, numbers beyond an int and a negative type must all end in the same state as two
    // null slots. The clock is set to the same moment each time, so the compact texts can be
    // compared whole.
    for (const char* slots : {R"([5,["x"]])", R"([{"m_cTaskConfigInfo":7,"m_nTaskStartTime":1e30},
             {"m_cTaskConfigInfo":{"m_nTaskClumBoxInfoType":-1,"m_cTaskNeedCompleteCount":[],"m_fTaskCompleteTime":1e99},
              "m_nNowCompleteCount":4000000000,"m_cTaskClumBoxInfo":"1"}])"}) {
        restore(slots);
        EXPECT_EQ(json::compact(tasks.VELDRIM_getTaskKjhgfdJsonValue()), json::compact(fresh)) << slots;
    }
    // A list of the wrong length, or an object in place of the list, leaves no tasks at all.
    for (const char* slots : {"[null]", R"({"a":1,"b":2})"}) {
        restore(slots);
        EXPECT_FALSE(tasks.VELDRIM_getIsHavaKjhgfdTask()) << slots;
    }
}

TEST_F(Tasks, CountdownsKeepTimeForAnHourAndStopAtZero) {
    useTable("1 4 T 3 1 1 1 24");
    create();
    ZUVODataManagers& manager = *ZUVODataManagers::getInstance();
    ZUVO_RealTimeManager& timers = *ZUVO_RealTimeManager::getInstance();
    profile.VELDRIM_resetHarvestKjhgfdTime();
    timers.init();
    advance(10);
    EXPECT_NEAR(manager.getTimeToNight(), 12 * 3600 - 10, 0.1);

    // Together with the ten seconds above this makes an hour, in 215,400 small steps. A plain
    // float holding 86,400 seconds would lose 0.015625 instead of 0.016667 per frame and end about
    // 224 seconds off, far outside the tolerance of one second.
    for (int frame = 0; frame < 3590 * 60; ++frame) timers.updata(kFrameSeconds);
    EXPECT_NEAR(manager.getHarvestRewardTime(), 3600, 1);
    EXPECT_NEAR(manager.getTimeToNight(), 11 * 3600, 1);
    EXPECT_NEAR(task().VELDRIM_getNowKjhgfdPlayTime(), 23 * 3600, 1);

    timers.VELDRIM_recordWithKjhgfdOnPause();
    // The time away is five seconds longer than what was left until night. That countdown lands on
    // -5 and must stay there during the next ten seconds, while the harvest time stops at 0.
    engine::Clock::instance().advance(11 * 3600 + 5);
    timers.VELDRIM_recordWithKjhgfdOnResume();
    advance(10);
    EXPECT_EQ(manager.getHarvestRewardTime(), 0);
    EXPECT_NEAR(manager.getTimeToNight(), -5, 1);
}

}  // namespace
