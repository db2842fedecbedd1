/*
 * Opens small boards drawn as text, makes a swap or lets the pieces fall, and compares the picture
 * that results with the expected one. The strings list the rows from the top, while coordinates
 * count y from the bottom, so (2, 1) on a board of two rows is the third cell of the first string.
 * The four suite names stand for one fixture. Level settings are written before open(), which
 * builds the board from them.
 */
#include "game/board/ZUVOChestBG.h"
#include "tests/game/board/BoardTest.h"

// clang-format off

namespace {

using Runs = BoardTest;
using Refill = BoardTest;
using Hints = BoardTest;
using Start = BoardTest;

// The four numbers of a swap are the cell that a piece leaves and the cell it goes to, x before y.
// The last picture shows the board before anything falls: the corner case still has its upper
// pieces hanging over two empty cells.
struct SwapCase {
    const char* name;
    BoardTest::Picture board;
    std::array<int, 4> swap;
    BoardTest::Picture cleared;
};

// The special appears in the cell that the moved piece goes to, and its stripe lies across the run
// that made it. In the first case `0 0 1 0` turns into `0 0 0 1`, and the three equal pieces go. A
// caged piece counts towards the run but stays and loses a layer of its cage, from 42 to 41.
TEST_F(Runs, ASwapEarnsTheSpecialOfItsShape) {
    const SwapCase cases[] = {
        {"three", {"0 0 1 0"}, {3, 0, 2, 0}, {". . . 1"}},
        {"a row of four makes a column stripe",
         {"o o 0 o",
          "0 0 1 0"}, {2, 1, 2, 0},
         {"o o 1  o",
          ". . 0| ."}},
        {"a column of four makes a row stripe",
         {"0 o", "1 0", "0 o", "0 o"}, {1, 2, 0, 2},
         {". o", "0- 1", ". o", ". o"}},
        {"a corner makes an area bomb",
         {"o 0 o o",
          "o 0 o o",
          "0 1 0 0"}, {0, 0, 1, 0},
         {"o .  o o",
          "o .  o o",
          "1 0* . ."}},
        {"five make a colour bomb",
         {"o o 0 o o",
          "0 0 1 0 0"}, {2, 1, 2, 0},
         {"o o 1 o o",
          ". . @ . ."}},
        {"both pieces run", {"1 1 0 1 0 0"}, {2, 0, 3, 0}, {". . . . . ."}},
        {"an animal makes way", {"0 0 A 0"}, {3, 0, 2, 0}, {". . . A"}},
        {"a cage takes the hit", {"0#42 0 1 0"}, {3, 0, 2, 0}, {"0#41 . . 1"}},
    };
    for (const auto& [name, board, move, expected] : cases) {
        open(board);
        swap(move[0], move[1], move[2], move[3]);
        EXPECT_THAT(cleared, Shows(expected)) << name;
    }
}

// The swap would give `0 0 1 2 0`, which holds no run, so both pieces go back and the move limit
// stays at 20.
TEST_F(Runs, ARefusedSwapCostsNothing) {
    open({"0 0 1 0 2"});
    swap(3, 0, 4, 0);
    EXPECT_THAT(picture(), Shows({"0 0 1 0 2"}));
    EXPECT_EQ(playScreen()->getMoveLimit(), 20);
}

// Without a moved piece to mark the place, the special goes to the third cell of a row of four,
// the lowest of a column, or the crossing of a corner. A caged piece does not turn into one: `0 0
// 0#41 0` puts it in the second cell, and a corner with a caged crossing earns none.
TEST_F(Runs, ACascadeEarnsTheSpecialOfItsShape) {
    const std::pair<Picture, Picture> cases[] = {
        {{"0 0 0 0"}, {". . 0| ."}},
        {{"0 0 0#41 0"}, {". 0| 0 ."}},
        {{"0", "0", "0", "0"}, {".", ".", ".", "0-"}},
        {{"0 0 0 0 0 0"}, {". . . @ . ."}},
        {{"0 0 0 1 1 1"}, {". . . . . ."}},
        {{"0 x x", "0 x x", "0 0 0"}, {". x x", ". x x", "0* . ."}},
        {{"x x 0 x x", "x x 0 x x", "0 0 0 0 0"}, {"x x . x x", "x x . x x", ". . @ . ."}},
        {{"0 x x", "0 x x", "0#41 0 0"}, {". x x", ". x x", "0 . ."}},
        {{"@ @ @"}, {"@ @ @"}},
    };
    for (const auto& [board, expected] : cases) {
        open(board);
        EXPECT_THAT(picture(), Shows(expected));
    }
}

TEST_F(Runs, EachCascadeScoresMoreAndSoundsHigher) {
    open({"o 1 1 o",
          "0 0 1 0"});
    swap(3, 0, 2, 0);
    // The swap clears three 0s at 10 points each. The two upper 1s then drop beside the moved 1,
    // and this second run pays 20 for each piece, 90 in all.
    EXPECT_EQ(score, 3 * 10 + 3 * 20);
    EXPECT_THAT(playedSounds, testing::Contains(testing::HasSubstr("gem_match2.mp3")));
}

// Order matters as much as the place reached. In the case with too little room, only the lowest
// piece passes the gap and the other moves up behind it. In the portal case the 1 goes through
// first and ends up below the 0 that follows.
TEST_F(Refill, PiecesFindTheirWayDown) {
    const std::tuple<const char*, Picture, Picture> cases[] = {
        {"straight", {"0", "1", ".", "."}, {".", ".", "0", "1"}},
        {"around a stone, from the left first",
         {"0 #4 1",
          "2 .  2"},
         {". #4 1",
          "2 0  2"}},
        {"not aside into a cell that is fed from above",
         {"x 1",
          "0 .",
          "2 ."},
         {"x .",
          "0 .",
          "2 1"}},
        {"not out of a cage", {"0#41", "."}, {"0#41", "."}},
        {"not through a hole", {"0", "x", "."}, {"0", "x", "."}},
        {"into a gap only as far as there is room", {"0", "1", "_", "_", "."}, {".", "0", "_", "_", "1"}},
        {"out of a long gap before a neighbour takes the place",
         {"0 x", "_ x", "_ x", "_ 1", ". 2"},
         {". x", "_ x", "_ x", "_ 1", "0 2"}},
        {"never off an exit", {"0X", "."}, {"0", "."}},
        {"through a portal",
         {"0  x .O",
          "1I x ."},
         {".  x 0",
          ".  x 1"}},
    };
    for (const auto& [name, board, expected] : cases) {
        open(board);
        EXPECT_THAT(picture(), Shows(expected)) << name;
    }
}

// The stone shuts off the cells straight below the entrance, so pieces have to slide aside on both
// sides to reach the corners.
TEST_F(Refill, OneEntranceFillsAllThatItCanReach) {
    open({"x x .E x x",
          "x . .  . x",
          ". . #4 . .",
          ". . .  . ."});
    EXPECT_EQ(count("."), 0);
}

// The portal's exit lies above its entrance, so the 2 falls round and round. The test therefore
// waits for the shuffle, which is due once the other pieces offer no move, and then checks that
// the 2 was neither lost nor doubled.
TEST_F(Refill, APortalLoopNeitherHangsNorHoldsUpThePlayer) {
    open({".O x x x x x",
          "2I x 0 0 1 0"});
    swipe(5, 0, 4, 0);
    EXPECT_TRUE(runUntil([this] { return chest().isScheduled("shuffle"); }, 3));
    EXPECT_EQ(countOf(Candy2), 1);
}

TEST_F(Refill, DrawsFollowTheLevelsWeights) {
    level["numberOfColours"] = 5;
    level["ProbDrop_1"] = 50;
    level["ProbDropFireCrack_2"] = 450;
    open({"0 0 1 0"});
    std::map<CandyType, int> drawn;
    for (int i = 0; i < 10000; ++i) ++drawn[chest().VELDRIM_getRadomCandyForNewDop()];
    // Five colours and the two extra kinds make seven. The expected counts fit a weight of 100 for
    // each colour: with 50 and 450 the total is 1000, so 10000 draws give about 1000, 500 and
    // 4500. The tolerances are a little over three standard deviations or more.
    EXPECT_EQ(drawn.size(), 7u);
    EXPECT_NEAR(drawn[Candy4], 1000, 100);
    EXPECT_NEAR(drawn[CandyDrop1], 500, 70);
    EXPECT_NEAR(drawn[CandyFireCrack2], 4500, 200);
}

TEST_F(Refill, QueuedPiecesEnterBeforeDrawnOnesAndOnlyWhenNoneIsOnTheBoard) {
    open({"L x 0 0 1 0"});
    for (const CandyType type : {CandyDrop1, CandyLauncher, CandyDrop2, CandyDropHard1}) {
        chest().VELDRIM_checkTheKjhgfdAddNextGenType(type);
    }
    // The launcher is passed over because one is on the board already. The first draw takes
    // CandyDrop1 and moves CandyDropHard1 to the front, the second takes that and moves CandyDrop2
    // there.
    std::vector<CandyType> entered;
    for (int i = 0; i < 3; ++i) entered.push_back(chest().VELDRIM_getNewKjhgfdAddCandy()->getVELDRIM_TheCandyType());
    // The last in the queue takes the place of the one that leaves.
    EXPECT_THAT(entered, testing::ElementsAre(CandyDrop1, CandyDropHard1, CandyDrop2));
}

// With two colours new runs form easily, so what counts is that the chain set off in the middle
// comes to an end at all; there is no picture to compare.
TEST_F(Refill, ACascadeOfTwoColoursComesToAnEnd) {
    level["numberOfColours"] = 2;
    const std::string row = "? ? ? ? ? ? ?";
    open({"?E ?E ?E ?E ?E ?E ?E", row, row, row, row, row, row});
    hit(3, 3);
}

// The hint holds all three pieces of the coming run, but only the one at (2, 1), which has to drop
// between the others' row, pulses.
TEST_F(Hints, ShowThePieceThatHasToMove) {
    open({"o o 0",
          "0 0 1"});
    EXPECT_THAT(chest().getVELDRIM_ReadyToRemoveTiles()->snapshot(),
                testing::UnorderedElementsAre(&at(0, 0), &at(1, 0), &at(2, 1)));
    advance(5.5);
    EXPECT_TRUE(at(2, 1).getVELDRIM_TheCandy()->actionByTag(ZUVOCandys::kPulseTag));
}

// No swap on this board makes a run, and the bomb's two neighbours do not count as partners. The
// shuffle that follows must find a move while the animal and the drop item keep their cells.
TEST_F(Hints, AColourBombBesideAnAnimalOrADropItemIsNoMove) {
    open({"A @ d9 0 0 1 1 0"});
    EXPECT_FALSE(playScreen()->awaitsMove());
    ASSERT_TRUE(runUntilBoardRests());
    EXPECT_TRUE(playScreen()->awaitsMove());
    EXPECT_TRUE(at(0, 0).holdsAnimal());
    EXPECT_TRUE(at(2, 0).holdsCandyOf(CandyDrop1));
}

TEST_F(Hints, AColourBombDoesNotSpoilTheShuffle) {
    open({"o o o",
          "o @ o",
          "o o o"});
    chest().VELDRIM_resortKjhgfdTiles();
    settle();
    EXPECT_TRUE(playScreen()->awaitsMove());
    EXPECT_EQ(count("@"), 1);
}

// Two 0s can never make a run of three, whatever order the pieces are put in.
TEST_F(Hints, ABoardThatNoShuffleHelpsIsLostWithoutAnOfferToContinue) {
    open({"0 1 2 0"});
    ASSERT_TRUE(runUntilBoardRests());
    EXPECT_EQ(dialog(), "GameUI_GameEnd");
}

TEST_F(Hints, TheSilentShuffleEndsWhenNoPartnerFits) {
    open({"0 0 . 0"});
    // Each call stands for one pass of the shuffle, so the loop makes 1001 of them without waiting
    // for frames.
    for (int pass = 0; pass <= 1000; ++pass) chest().VELDRIM_checkTheKjhgfdGameOver();
    EXPECT_EQ(dialog(), "GameUI_GameEnd");
}

TEST_F(Start, RandomColoursStartWithoutARun) {
    level["numberOfColours"] = 4;
    const std::string row = "? ? ? ? ? ? ? ? ?";
    open({row, row, row, "? ? ? 0 ? ? 1 ? ?", row, row, row});
    EXPECT_EQ(score, 0);
}

// The question is asked for a 0 in the third cell. An empty cell counts as if it may yet bring the
// pieces together, whereas an animal, a drop item or another colour keeps them apart.
TEST_F(Start, AColourIsAvoidedOnlyWhereItWouldLineUp) {
    const std::tuple<const char*, Picture, bool> cases[] = {
        {"beside two of it", {"0 0 o"}, true},
        {"across a gap that will close", {"0 . o"}, true},
        {"across an animal", {"0 A o"}, false},
        {"across a drop item", {"0 d9 o"}, false},
        {"across another colour", {"0 1 o"}, false},
    };
    for (const auto& [name, board, avoided] : cases) {
        open(board);
        EXPECT_EQ(chest().VELDRIM_isMatchedFrontKjhgfdCandy(Candy0, 2, 0), avoided) << name;
    }
}

TEST_F(Start, FramesFollowTheOutline) {
    open({"o _ o x",
          "o o o x",
          "o o x o"});
    const auto frames = ZUVOChestBG::create();
    const int expected[3][4] = {{12, 20, 12, 0}, {2, 4, 9, 23}, {7, 9, 21, 16}};
    for (int row = 0; row < 3; ++row) {
        for (int x = 0; x < 4; ++x) {
            // The table starts with the top row and tiles count from the bottom, so row 0 reads
            // the tiles at y = 2.
            EXPECT_EQ(frames->VELDRIM_getTileKjhgfdFrameType(frames->VELDRIM_getKjhgfdTile(x, 2 - row)), expected[row][x])
                << x << ", row " << row;
        }
    }
}

}  // namespace
