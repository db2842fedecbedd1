/*
 * Plays small boards to the end of a level and checks which dialog opens, how many moves are left
 * and what was paid. Most boards hold 0 0 1 0, where one swap of the last two cells makes a run of
 * three and so spends a move or meets the goal.
 */
#include "game/state/ZUVODataManagers.h"
#include "tests/game/board/BoardTest.h"
#include "tools/drive/runner/Inspect.h"

// clang-format off

namespace {

using Ending = BoardTest;

TEST_F(Ending, EveryMoveLeftBecomesASpecial) {
    setGoal(Candy0, 3);
    level["Limit"] = 4;
    // The swap makes the run and leaves 3 of the 4 moves, each of which should turn into a
    // special.
    open({"o x x x x x x", "x o x x x x x", "x x o x x x x", "x x x x x x x", "x x x 0 0 A 0"});
    swap(6, 0, 5, 0);
    EXPECT_EQ(dialog(), "GameUI_GameWin");
    EXPECT_EQ(playScreen()->getMoveLimit(), 0);
    EXPECT_GE(specialsFired, 3);
}

TEST_F(Ending, ALongBonusEndsWhenItRunsOutOfCandies) {
    setGoal(Candy0, 3);
    level["Limit"] = 120;
    const std::string row = "? ? ? ? ? ? ? ? ?";
    // After the swap 119 moves are left for 81 cells, so the bonus can't find a new candy for
    // each.
    open({"?E ?E ?E ?E ?E ?E ?E ?E ?E", row, row, row, row, row, row, row, "0 0 A 0 1 ? ? ? ?"});
    swap(3, 0, 2, 0);
    EXPECT_EQ(dialog(), "GameUI_GameWin");
    EXPECT_EQ(playScreen()->getMoveLimit(), 0);
    EXPECT_GE(specialsFired, 50);
}

TEST_F(Ending, SpecialsLeftOverCanStillWin) {
    setGoal(GoalStone, 1);
    level["Limit"] = 1;
    // The swap alone doesn't reach the goal. The stripe behind the hole must go off afterwards and
    // break the stone.
    open({"0 0 1 0 x 2- #4"});
    swap(3, 0, 2, 0);
    EXPECT_EQ(dialog(), "GameUI_GameWin");
}

TEST_F(Ending, ExtraMovesFromTheLastBlastLetPlayGoOn) {
    level["Limit"] = 1;
    open({"1 1 2 1 x x  x",
          "x x x x x 2- #24",
          "0 0 1 0 x x  x"});
    swap(3, 0, 2, 0);
    EXPECT_EQ(dialog(), "");
    // The one move is spent, so all 3 come from the #24 that the stripe breaks.
    EXPECT_EQ(playScreen()->getMoveLimit(), 3);
    EXPECT_TRUE(playScreen()->awaitsMove());
}

TEST_F(Ending, OutOfMovesOffersToContinue) {
    level["Limit"] = 1;
    open({"0 0 1 0"});
    swap(3, 0, 2, 0);
    EXPECT_EQ(dialog(), "GameUI_GameContinued");
}

TEST_F(Ending, ATimedLevelIsLostWhenTheTimeIsUpEvenWithExtraMoves) {
    level["gameModeName"] = 2;
    level["Limit"] = 3;
    open({"0 0 1 0 x x x", "x x x x x 2- #24"});
    ASSERT_TRUE(runUntil([this] { return !dialog().empty(); }, 10));
    EXPECT_EQ(dialog(), "GameUI_GameEnd");
}

TEST_F(Ending, AWonLevelPaysOnce) {
    setGoal(Candy0, 3);
    level["gameModeName"] = 2;
    open({"0 0 1 0"});
    swap(3, 0, 2, 0);
    ASSERT_EQ(dialog(), "GameUI_GameWin");
    // Read after the first payment, so that equality below means the second completion paid
    // nothing.
    const int coins = ZUVODataManagers::getInstance()->getCurrentCoins();
    chest().VELDRIM_completeKjhgfdLevel();
    EXPECT_EQ(drive::openDialogs().size(), 1u);
    EXPECT_EQ(ZUVODataManagers::getInstance()->getCurrentCoins(), coins);
}

TEST_F(Ending, LineClearsAndRowDropsWorkApartFromTheMoveCycle) {
    open({"0 o  o",
          "o 1- o",
          "o o  o"});
    takeOver();
    chest().VELDRIM_clearsKjhgfdRowTile(1, 0.1f);
    chest().VELDRIM_clearsKjhgfdColTiles(2, 0.1f);
    // Advances by time rather than settling, to see the gaps before anything fills them.
    advance(0.5);
    EXPECT_THAT(picture(), Shows({"0 o .", ". . .", "o o ."}));
    EXPECT_EQ(specialsFired, 1);

    advance(chest().VELDRIM_repairSingleKjhgfdRow(2) + 0.1);
    // Column 2 was emptied and has no entrance, so the corner at (2, 0) can only have been filled
    // from the side.
    EXPECT_THAT(picture(), Shows({". . .", "0 . .", "o o o"}));
    chest().VELDRIM_onKjhgfdAddBombEffectEnds();
    settle();
}

}  // namespace
