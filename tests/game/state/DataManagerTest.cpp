/*
 * Checks the data manager's work: reading and caching levels, counting goals, changing coins and
 * boosters, playing sound and answering stored settings. The fixture points the manager at a
 * folder of its own and holds a plain level as JSON, which a test edits and writes out under a
 * level number before asking the manager for it. The manager is a singleton, so what a test sets
 * stays in force for its later steps.
 */
#include <json/value.h>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "framework/core/JsonDictConverter.h"
#include "game/state/ZUVODataManagers.h"
#include "platform/JsonTools.h"
#include "tests/support/PlatformTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kPlainLevel = TRESSIVAL_SOURCE_DIR "/tests/scenarios/levels/easy.json";

struct DataManager : PlatformTest {
    DataManager() {
        manager.setLevelFolder(assets.path());
        json::parseObject(Files::instance().read(kPlainLevel).value(), level);
    }

    // The number is text because file names pad it to three digits: level 7 is "007", while 1000
    // stays as it is.
    void writeLevel(const std::string& number) { assets.write("ZUVOstage" + number + ".txt", json::compact(level)); }

    ZUVODataManagers& manager = *ZUVODataManagers::getInstance();
    Json::Value level;
};

// The converter is asked for a dictionary, so the bare list is wrapped in one and then taken out
// by its key.
Ref<Array> goals(const std::string& list) {
    return JsonDictConverter::sharedConverter()->dictionaryFrom(R"({"list":)" + list + "}")->find<Array>("list");
}

TEST_F(DataManager, ALevelIsReadAgainOnlyAfterAnother) {
    level["ProbDropHard_2"] = 4;
    writeLevel("007");
    manager.setCurrentLevel(7);
    EXPECT_EQ(manager.getProbOfDropableThings(CandyDropHard2), 4);

    level["ProbDropHard_2"] = 9;
    writeLevel("007");
    writeLevel("1000");
    // The file says 9 by now, but level 7 is still the current one and its first reading is kept.
    EXPECT_EQ(manager.getProbOfDropableThings(CandyDropHard2), 4);
    // Going to 1000 replaces the kept level, so the return to 7 has to read the file again.
    for (const unsigned number : {1000, 7}) {
        manager.setCurrentLevel(number);
        EXPECT_EQ(manager.getProbOfDropableThings(CandyDropHard2), 9);
    }
}

TEST_F(DataManager, AnUnusableLevelSaysWhyAndAnswersZero) {
    assets.write("ZUVOstage002.txt", "[1,2");
    level.removeMember("Limit");
    writeLevel("003");
    // Level 1 has no file, level 2 breaks off in the middle of its JSON and level 3 lacks a
    // required key. Each error has to name the file as well as the cause.
    for (const auto& [number, why] : {std::pair{1, "missing"}, {2, "JSON"}, {3, "Limit"}}) {
        manager.setCurrentLevel(number);
        EXPECT_THAT(manager.currentLevelError(),
                    AllOf(HasSubstr("ZUVOstage00" + std::to_string(number)), HasSubstr(why)));
        EXPECT_EQ(manager.getCurrentLevelConfig(), nullptr);
        // With no level loaded the getters answer 0 and do not fail.
        EXPECT_EQ(manager.getBoxWidth() + manager.getGameMode() + manager.getJerryGoal(), 0);
    }
    // Loading a good file clears the error left by level 3.
    manager.setLevelFile(kPlainLevel);
    EXPECT_EQ(manager.currentLevelError(), "");
    EXPECT_EQ(manager.getBoxWidth(), 6);
}

TEST_F(DataManager, TheIceGoalCountsIceOnRealCellsOnly) {
    writeLevel("001");
    EXPECT_EQ(manager.getJerryGoal(), 0);

    for (int row = 0; row < 6; ++row) {
        // The bottom row gets the values 0 to 5 by column and the other rows get none. The cell in
        // column 2 then loses its background and its candy, so its ice must not count.
        for (int column = 0; column < 6; ++column) level["tile_jelly"][row][column] = row == 5 ? column : 0;
    }
    level["tile_bg"][5][2] = 0;
    level["tile_candy"][5][2] = 0;
    writeLevel("001");
    // The level number stays the same, so without this the level read above would still answer.
    manager.dropCachedLevel();
    EXPECT_EQ(manager.getJerryGoal(), 2);
}

TEST_F(DataManager, ALevelIsCompleteWithEveryGoalAndAllTheIce) {
    manager.setCandyTarget(goals(R"([{"candyType":1,"candyNum":10},{"candyType":40,"candyNum":2}])"));
    EXPECT_FALSE(manager.isCompleteGather());
    // Gathering is only recorded for kinds listed here. Candy2 is not listed, so its 5 are dropped
    // and asking for it gives -1.
    for (const auto& goal : *goals(R"([{"candyType":1,"candyNum":0},{"candyType":40,"candyNum":0}])")) {
        manager.getCandyGather()->add(goal);
    }
    manager.setCandyGather(12, Candy1);
    manager.setCandyGather(5, Candy2);
    EXPECT_EQ(manager.getCandyGatherNum(Candy2), -1);
    EXPECT_EQ(manager.getCandyTargetNum(Candy1), 10);
    // Candy1 has 12 of 10, but the stones are still at 0 of 2.
    EXPECT_FALSE(manager.isCompleteGather());

    manager.setCandyGather(2, GoalStone);
    manager.setCurrentJerryGoal(3);
    // All candy goals are met now; 2 of 3 pieces of ice keep the level open until the third is
    // cleared.
    manager.setCurrentJerryClear(2);
    EXPECT_FALSE(manager.isCompleteGather());
    manager.setCurrentJerryClear(3);
    EXPECT_TRUE(manager.isCompleteGather());
}

TEST_F(DataManager, AShuffleLeavesItsInputAlone) {
    const Ref<Array> items = goals("[1,2,3,4,5,6,7,8]");
    // The snapshot keeps the order from before the call, so a shuffle done in place would show up
    // as a change of the input.
    const auto before = items->snapshot();
    const auto after = manager.VELDRIM_randomKjhgfdArrayItems(items)->snapshot();
    EXPECT_EQ(items->snapshot(), before);
    EXPECT_NE(after, before);
    EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin(), before.end()));
}

TEST_F(DataManager, EntryCostsChangeAtTheEdgesOfTheirBands) {
    // Both ends of the bands are listed: 6 to 15 cost 1000, 16 to 30 cost 1500, 31 to 51 cost
    // 2000, 52 to 200 cost 2500, 201 to 449 cost 3000, and 450 costs 3500.
    const std::pair<int, int> costs[] = {{5, 500},   {6, 1000},  {15, 1000},  {16, 1500},  {30, 1500},  {31, 2000},
                                         {51, 2000}, {52, 2500}, {200, 2500}, {201, 3000}, {449, 3000}, {450, 3500}};
    for (const auto& [number, coins] : costs)
        EXPECT_EQ(manager.getCostCoinsToEnterCurrentLevel(number), coins) << number;
}

TEST_F(DataManager, AUsedBoosterIsSavedAtOnceAndTicketsAreNoBoosters) {
    manager.changeCountOfToolsType(DigRow, -5);
    // Tickets are refused here: the getter answers 0 for them while the saved count stays at 10.
    manager.changeCountOfToolsType(FreeToPlay, -1);
    EXPECT_EQ(manager.getCountOfToolsType(FreeToPlay), 0);
    EXPECT_THAT(store.getString("ZUVOUsersManager"),
                AllOf(HasSubstr(R"(DigRowCount\":0)"), HasSubstr(R"(FreeToPlayCount\":10)")));
}

TEST_F(DataManager, CoinChangesAreAnnounced) {
    listenTo("CoinNumberChanged");
    manager.giveCurrentCoins(100);
    manager.takeCurrentCoins(600);
    // 5000 to begin with, plus 100, minus 600. Each of the two changes is announced once.
    EXPECT_EQ(manager.getCurrentCoins(), 4500);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(DataManager, SoundObeysTheSwitchesAndTheThrottle) {
    std::vector<std::string> played;
    Audio::instance().setPlayObserver([&](const std::string& name) { played.push_back(name); });
    manager.VELDRIM_playKjhgfdMusic("game_bg.mp3");
    // Switching music off also ends the track that is playing, as the empty list of voices shows
    // below.
    manager.setMusicOn(false);
    manager.VELDRIM_playKjhgfdMusic("game_bg.mp3");
    manager.setSoundOn(false);
    manager.VELDRIM_playKjhgfdEffect("click.mp3");
    EXPECT_TRUE(Audio::instance().voices().empty());

    manager.setSoundOn(true);
    manager.VELDRIM_playKjhgfdEffect("click.mp3");
    // No time has passed since the same effect, so the throttle drops this one and the list holds
    // a single click.
    manager.VELDRIM_playKjhgfdEffect("click.mp3");
    EXPECT_THAT(played, ElementsAre("game_bg.mp3", "click.mp3"));
}

TEST_F(DataManager, StoredSettingsHaveTheirDefaults) {
    // Asking uses up the answer: the first call says true, later ones false.
    EXPECT_TRUE(manager.getIsFirstLaunched());
    EXPECT_FALSE(manager.getIsFirstLaunched());

    EXPECT_TRUE(manager.isSendCoins());
    manager.resetLastSendDate();
    EXPECT_FALSE(manager.isSendCoins());

    // The price of "32 coins" also answers for descriptions that are not known, as "a cow" shows.
    // A lookup by key has no such fallback and gives null.
    manager.setPriceByDesc("32 coins", String::create("1 €"));
    EXPECT_EQ(manager.getPriceByDesc("900 coins")->text(), "$19.99");
    EXPECT_EQ(manager.getPriceByDesc("a cow")->text(), "1 €");
    EXPECT_FALSE(manager.getPriceByKey("a cow"));
}

}  // namespace
