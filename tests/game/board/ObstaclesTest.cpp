/*
 * Checks how obstacles, covers, belts and animals react, by opening a tiny board, striking it and
 * comparing the settled picture or the tallies. match() strikes the neighbours of a cell and hit()
 * the cell itself, and much depends on that difference. Holes keep the parts of a board apart, so
 * that a strike or a run in one part doesn't touch the next. Opening another board within a test
 * starts the tallies again.
 */
#include "engine/io/MessageBox.h"
#include "game/board/ZUVOObstructMonster.h"
#include "tests/game/board/BoardTest.h"

// clang-format off

namespace {

using Covers = BoardTest;
using Belts = BoardTest;
using Animals = BoardTest;

class Obstacles : public BoardTest {
public:
    /// A cell at (0, 0) that refills itself, the obstacle beside it, and behind a hole a row of candies to aim at.
    void openBeside(const std::string& obstacle) { open({"?E " + obstacle + " x o o o o o o o o o"}); }
    // The entrance at (0, 0) fills the cell again before match() returns, so each round finds a
    // new candy there.
    void matchTimes(int times) {
        for (int i = 0; i < times; ++i) match(0, 0);
    }
    std::string subject() const {
        const std::string row = picture().back();
        // Takes the second cell of the bottom row: in 1 #2 x o it starts at 2 and gives #2. If no
        // blank follows, the rest of the row is taken.
        const size_t start = row.find(' ') + 1;
        return row.substr(start, row.find(' ', start) - start);
    }
};

TEST_F(Obstacles, WearDownStageByStage) {
    enum Road { Beside, Direct };
    // Each case lists the road, the stages the cell goes through and the goal it is collected for,
    // with -1 for no check. Two equal stages mean that this road has no effect: #19 ignores a run
    // beside it but gives way to direct hits.
    const std::tuple<Road, std::vector<std::string>, int> cases[] = {
        {Beside, {"#2", "#1", "."}, -1},
        {Beside, {"#8", "#7", "#6", "#5", "#4", "."}, GoalStone},
        {Beside, {"#25", "#26", "#27", "#28", "."}, GoalFlower},
        {Direct, {"#27", "#28", "."}, GoalFlower},
        {Beside, {"#13", "."}, -1},
        {Beside, {"#16", "#16"}, GoalGem},
        {Beside, {"#19", "#19"}, -1},
        {Direct, {"#19", "#18", "."}, -1},
        {Beside, {"#22", "#22"}, -1},
        {Direct, {"#22", "#23", "#24", "."}, GoalAddMove},
        {Beside, {"0#42", "0#42"}, -1},
        {Direct, {"0#42", "0#41", "0"}, GoalCage},
        {Beside, {"d9#1", "d9", "."}, CandyDrop1},
        {Beside, {"d10", "d9", "."}, CandyDrop2},
        {Beside, {"d31", "d31"}, -1},
        {Direct, {"d31", "d30", "d29", "."}, CandyDropHard1},
        {Direct, {"0+3", "0+2", "0", "."}, Candy0},
        {Direct, {"0+1", "."}, CandyBubble},
        {Direct, {"0~3", ".~2", ".~1", "."}, GoalIce},
        {Direct, {"d9~1", ".~1", "."}, GoalIce},
        {Direct, {"#4~1", ".~1", "."}, GoalIce},
        {Direct, {"A~1", "A", "A"}, GoalIce},
    };
    for (const auto& [road, stages, goal] : cases) {
        openBeside(stages.front());
        for (size_t i = 1; i < stages.size(); ++i) {
            road == Beside ? match(0, 0) : hit(1, 0);
            EXPECT_EQ(subject(), stages[i]) << "from " << stages.front();
        }
        // Exactly one, however many stages were passed: #25 takes four strikes and still counts as
        // one flower. Testing for a negative goal first keeps -1 out of the map.
        EXPECT_TRUE(goal < 0 || collected[goal] == 1) << "from " << stages.front();
    }
}

TEST_F(Obstacles, ACandyMachinePaintsThreeCandiesAtEveryThirdWave) {
    open({"?E #3 x o x o x o x o x 0- x 0+1"});
    for (int i = 0; i < 3; ++i) hit(1, 0);
    matchTimes(2);
    EXPECT_EQ(countOf(Candy6), 0) << "it ignores direct hits";
    matchTimes(1);
    EXPECT_EQ(countOf(Candy6), 3);
    matchTimes(3);
    // Of the four plain candies the first wave painted three, so the second finds one. The stripe
    // and the bubble stay as they are.
    EXPECT_EQ(countOf(Candy6), 4) << "and spares specials and overlays";
}

TEST_F(Obstacles, TheIceMachineFreezesThreeCandies) {
    openBeside("#12");
    matchTimes(3);
    // Looking for #1 also finds the machine's own #12, which is taken off again.
    EXPECT_EQ(count("#1") - count("#12"), 3);
}

TEST_F(Obstacles, TheBubbleMachineBlowsAtTheEndOfTheMove) {
    openBeside("#17");
    matchTimes(2);
    // This road counts as well: two runs and one hit make up the three waves.
    hit(1, 0);
    EXPECT_EQ(count("+1"), 3);
    matchTimes(2);
    // Two more waves are too few for new bubbles. One that sat on the struck cell may have burst
    // meanwhile, so burst and remaining ones are added up.
    EXPECT_EQ(count("+1") + collected[CandyBubble], 3);
}

TEST_F(Obstacles, AColourMachinePaintsSixAndGoes) {
    // Seven candies for six throws, so the limit is the machine's and not the board's.
    open({"#31 x o x o x o x o x o x o x o"});
    for (int i = 0; i < 3; ++i) hit(0, 0);
    EXPECT_EQ(countOf(Candy1), 6);
    EXPECT_EQ(count("#"), 0);
}

TEST_F(Obstacles, AColourMachineThatWaitedForABlastKeepsTheBoardLockedUntilItsThrowsLand) {
    open({"o  x   o x 0| 0|",
          "x  x   x x x  x",
          "2- #31 x x x  x"});
    // Two hits prepare the machine, and the stripe fired from (0, 0) gives the third. Only the two
    // plain candies in the top row can be painted, as the striped ones are spared.
    hit(1, 0);
    hit(1, 0);
    hit(0, 0);
    EXPECT_EQ(count("#"), 0);
    EXPECT_EQ(countOf(Candy1), 2);
}

TEST_F(Obstacles, AThrowWhoseTargetIsGoneLeavesNothingBehind) {
    open({"#31 x o"});
    hit(0, 0);
    hit(0, 0);
    takeOver();
    // Stands in for the third strike. hit() would settle the board and let the throw land, whereas
    // here it is still under way when its target at (2, 0) is cleared.
    at(0, 0).clear();
    advance(0.3);
    hit(2, 0);
    EXPECT_THAT(picture(), Shows({". x ."}));
}

TEST_F(Obstacles, TheBossLosesOneLifeToANeighbourAndTwoToAHit) {
    level["bloodOfMonster"] = 4;
    open({"x  #14 #14 #14 #14",
          "?E #14 #14 #14 #14"});
    // Each boss covers two by two cells that share one life. The run beside (1, 0) takes 1 and the
    // hit on (2, 1) takes 2, so 4 becomes 1, while the boss in columns 3 and 4 keeps its 4.
    const auto life = [this](int x) { return at(x, 0).getVELDRIM_TheObstruct()->monsterBoss()->getVELDRIM_Life(); };
    match(0, 0);
    hit(2, 1);
    EXPECT_EQ(life(1), 1);
    EXPECT_EQ(life(3), 4);
    hit(1, 0);
    EXPECT_EQ(count("#14"), 4);
    EXPECT_EQ(collected[GoalBoss], 1);
}

TEST_F(Obstacles, TheRotatingBombLightsOneSegmentAWaveAndThenClearsTheBoard) {
    open({"x  #15 #15 o o #5",
          "0- #15 #15 x x x"});
    // The stripe crosses two of the bomb's cells but lights one segment. With the six hits that
    // makes seven, and the bomb goes off at the eighth.
    hit(0, 0);
    for (int i = 0; i < 6; ++i) hit(1, 1);
    EXPECT_EQ(count("#15"), 4);
    hit(1, 1);
    EXPECT_THAT(picture(), Shows({"x . . . . #4", ". . . x x x"}));
}

TEST_F(Obstacles, TheDishGivesAFruitAHitAndTheBoardStaysLockedUntilItsPlaceIsFilled) {
    open({"x  o   o   x 0 0 1 0",
          "x  #46 #46 x x x x x",
          "2- #46 #46 x x x x x"});
    hit(0, 0);
    // Unlike the rotating bomb, the dish counts cells: the stripe crosses two of them and yields
    // two fruits. Six single hits bring the sum to 8 and remove it.
    EXPECT_EQ(collected[GoalFruitDish], 2);
    for (int i = 0; i < 6; ++i) hit(1, 1);
    EXPECT_EQ(collected[GoalFruitDish], 8);
    // The two candies above have dropped two rows into the place of the dish.
    EXPECT_THAT(picture(), Shows({"x . . x 0 0 1 0", "x . . x x x x x", ". o o x x x x x"}));
}

TEST_F(Obstacles, TheMonsterSpreadsOnlyAfterASwapThatKilledNone) {
    open({"0- #13 0+3 o x 0 0 1 0 #13 x 1 1 2 1"});
    hit(3, 0);
    EXPECT_EQ(count("#13"), 2) << "a booster";
    // The run forms behind the hole, away from both monsters, so none dies and one spreads.
    swap(14, 0, 13, 0);
    EXPECT_EQ(count("#13"), 3);

    open({"o #13 0 0 1 0 x o #13"});
    // The run in columns 2 to 4 kills the monster at 1. The one at 8 then stays put, although a
    // candy lies next to it.
    swap(5, 0, 4, 0);
    EXPECT_EQ(count("#13"), 1);

    open({"0- #13 0+3"});
    endMove();
    // The stripe on the other side is not eaten.
    EXPECT_THAT(picture(), Shows({"0- #13 #13"})) << "a wrapped candy is eaten whole";
}

TEST_F(Obstacles, FireworksGoForObstaclesFirst) {
    open({"?E d62 x #4 #25 o~1 #9 #17 o"});
    match(0, 0);
    // Skips the first cell, which is random, and the blank after it. Three targets are struck once
    // each: the stone, the flower and the covered candy. The machines and the plain candy are left
    // alone.
    EXPECT_EQ(picture()[0].substr(2), ". x . #26 . #9 #17 o");
    EXPECT_EQ(collected[GoalFirecracker], 1);
}

TEST_F(Obstacles, AFirecrackerWithNothingToAimAtIsStillReplaced) {
    open({"A", "d63"});
    // Opening the board is enough to set it off. The animal has dropped into its cell, which shows
    // that the cell was freed and refilled.
    EXPECT_THAT(picture(), Shows({".", "A"}));
}

TEST_F(Covers, JellySpreadsOverTheRunButNotOverOtherCovers) {
    open({"0~6 0~4 1 0"});
    swap(3, 0, 2, 0);
    // The run covers cells 0 to 2. Jelly reaches cell 2, which was bare, while the grass in cell 1
    // stays.
    EXPECT_THAT(picture(), Shows({".~6 .~4 .~6 1"}));
}

TEST_F(Covers, GrassAddsToAGoalCandyAtTheStartAndAtEveryLanding) {
    setGoal(Candy0, 99);
    open({"0   x   x   x",
          ".~4 0~4 1~4 0"});
    swap(3, 0, 2, 0);
    // The candy that falls onto grass and the one that starts on it count 2 each. The one swapped
    // onto grass counts 1, as a swap is no landing.
    EXPECT_EQ(collected[Candy0], 2 + 2 + 1);
}

TEST_F(Covers, DustSpoilsTheWholeRunAndGrassCleans) {
    open({"0~5 0 1 0"});
    swap(3, 0, 2, 0);
    EXPECT_EQ(collected[Candy0], 0);

    open({"0 0 1~4 0~5"});
    swap(3, 0, 2, 0);
    EXPECT_EQ(collected[Candy0], 3);
    // The 0 moved from dust to grass and came clean, so all three counted above. The 1 took its
    // place on the dust and is now dirty.
    EXPECT_THAT(picture(), Shows({". . .~4 1!~5"}));
}

TEST_F(Covers, ABottomPieceIsCollectedOnceWhenItsLastCoverGoes) {
    open({"o~7   o~7",
          "o~8=4 o~7"});
    // One hit each removes the ~7 covers, but ~8 only drops to ~7, so the bottom piece at (0, 0)
    // is still covered.
    for (const auto& [x, y] : {std::pair{0, 1}, {1, 1}, {1, 0}, {0, 0}}) hit(x, y);
    EXPECT_EQ(collected[GoalBottom4], 0);
    hit(0, 0);
    hit(1, 0);
    EXPECT_EQ(collected[GoalBottom4], 1);
}

TEST_F(Covers, ABottomPieceThatDoesNotFitIsReportedAndKeepsWhatItHas) {
    int boxes = 0;
    engine::setMessageBoxPresenter([&](const std::string&, const std::string&) { ++boxes; });
    open({"o o~7=2"});
    hit(1, 0);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(collected[GoalBottom2], 1);
}

TEST_F(Belts, MoveOnlyWhatRunsInACircle) {
    const std::tuple<const char*, Picture, Picture> cases[] = {
        {"a straight belt hands back to its start", {"0> 1#41> #5> 2~2> o"}, {"2~2 0 1#41 #5 o"}},
        {"a ring", {"0> 1v", "o^ 2<"}, {"o 0", "2 1"}},
        {"a belt with a bend has no way back", {"0> 1v", "o 2v"}, {"0 1", "o 2"}},
        {"a branch into a ring stands still", {"o> 0> 1v", "x o^ 2<"}, {"o o 0", "x 2 1"}},
    };
    for (const auto& [name, board, expected] : cases) {
        open(board);
        endMove();
        EXPECT_THAT(picture(), Shows(expected)) << name;
    }
}

TEST_F(Belts, PairsJoinBeltsAndOnlyASwapMovesThem) {
    // Entries pair by position: what leaves at (1, 0) comes out at (3, 0) across the hole, and
    // what leaves at (4, 0) returns to (0, 0), which closes the circle.
    std::istringstream(R"([[1, 0], [4, 0]])") >> level["conveyorBeltsIn"];
    std::istringstream(R"([[3, 0], [0, 0]])") >> level["conveyorBeltsOut"];
    open({"0> 1> x 2> A> x o 0 0 1 0"});
    hit(6, 0);
    EXPECT_THAT(picture(), Shows({"0 1 x 2 A x . 0 0 1 0"}));
    swap(10, 0, 9, 0);
    EXPECT_THAT(picture(), Shows({"A 0 x 1 2 x . . . . 1"}));
}

TEST_F(Animals, LeaveOnlyAtAnExit) {
    open({"A  x A x AX#16",
          "oX x o x x"});
    hit(0, 0);
    hit(2, 0);
    // The first animal dropped onto the exit and left. The second dropped onto a plain cell, and
    // the third stands on an exit but is held by #16.
    EXPECT_THAT(picture(), Shows({". x . x A#16", ". x A x x"}));
    EXPECT_EQ(collected[CandyAnimal], 1);
}

TEST_F(Animals, EnterOneAMoveWhenDue) {
    setGoal(CandyAnimal, 3);
    level["Limit"] = 6;
    // Three separate groups give each swap its own run under three entrances, so there is always
    // room for an animal to enter, even at the third move, when none is due.
    open({"0E 0E 1E 0 x 0E 0E 1E 0 x 0E 0E 1E 0 x .E"});
    EXPECT_EQ(count("A"), 0) << "none before the first move";
    swap(3, 0, 2, 0);
    EXPECT_EQ(count("A"), 1) << "one when there is none";
    swap(8, 0, 7, 0);
    EXPECT_EQ(count("A"), 2) << "one at every second move";
    swap(13, 0, 12, 0);
    EXPECT_EQ(count("A"), 2);
}

TEST_F(Animals, TheLauncherLeavesFiveStripesAndIsReplaced) {
    open({"LE x o x o x o x o x o x o x o~5",
          "oX x x x x x x x x x x x x x x"});
    hit(0, 0);
    EXPECT_EQ(count("-") + count("|"), 5);
    // Whichever five of the seven candies become stripes, the one lying on dust must still show as
    // dirty.
    EXPECT_EQ(count("!"), 1);
    EXPECT_EQ(count("L"), 1);
}

TEST_F(Animals, TheBasketPaintsCandiesAndIsReplaced) {
    open({"BE x 0 x 1 x 2 x 0*",
          "oX x x x x x x x x"});
    hit(0, 0);
    for (const int x : {2, 4, 6}) EXPECT_EQ(at(x, 1).candyType(), Candy5);
    // The area bomb keeps its colour, as the basket paints plain candies only.
    EXPECT_EQ(at(8, 1).candyType(), Candy0);
    EXPECT_EQ(count("B"), 1);
}

}  // namespace
