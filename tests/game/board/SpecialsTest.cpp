/*
 * Sets off special pieces, alone with hit() or in pairs with swap(), and compares the cells they
 * clear, the layers they take and the points they earn. `cleared` is checked where the shape of a
 * blast matters, and picture() where the settled board does. The pairs meet on a board of seven by
 * seven, so that each blast's full reach fits in.
 */
#include "tests/game/board/BoardTest.h"

// clang-format off

namespace {

/// Every test runs twice: at 60 frames a second, and with frames of 100 ms.
class Specials : public BoardTest, public testing::WithParamInterface<float> {
public:
    Specials() { setFrameSeconds(GetParam()); }

    /// Seven cells square, with two cells in the middle row of which the right one is the centre.
    void openPair(const std::string& left, const std::string& centre) {
        // The middle string is y = 3 from either end, so the pair stands at (2, 3) and (3, 3), and
        // swapping them brings the left piece to the centre.
        const std::string row = "o o o o o o o";
        open({row, row, row, "o o " + left + " " + centre + " o o o", row, row, row});
    }
};

INSTANTIATE_TEST_SUITE_P(Frames, Specials, testing::Values(1.0f / 60, 0.1f));

// In each picture the special stands at (1, 1), the second cell of the second row from the bottom.
// A piece in a cage or a wrap that is hit loses that cover instead of going off, which is why both
// outer stripes are still there afterwards.
TEST_P(Specials, EachClearsItsArea) {
    const std::tuple<const char*, Picture, Picture> cases[] = {
        {"row", {"o o o o", "o 0- o o", "o o o o"}, {"o o o o", ". . . .", "o o o o"}},
        {"column", {"o o o", "o 0| o", "o o o"}, {"o . o", "o . o", "o . o"}},
        {"area", {"o o o o", "o o o o", "o 0* o o", "o o o o"}, {"o o o o", ". . . o", ". . . o", ". . . o"}},
        {"one sets off the next", {"o o o o", "o 0- o 1|", "o o o o"}, {"o o o .", ". . . .", "o o o ."}},
        {"but not one in a cage or a wrap",
         {"o o o o o", "1|+2 0- o o 1|#41", "o o o o o"},
         {"o o o o o", "1|   .  . . 1|",    "o o o o o"}},
        {"obstacles lose a layer and animals stay", {"A 0- #6 d31 #19", "o o o o o"}, {"A . #5 d30 #18", "o o o o o"}},
        {"a colour bomb picks a colour", {"1 @ 1 1-", "A d9 A d29"}, {". . . .", "A d9 A d29"}},
    };
    for (const auto& [name, board, expected] : cases) {
        open(board);
        hit(1, 1);
        EXPECT_THAT(cleared, Shows(expected)) << name;
    }
}

TEST_P(Specials, AParallelStripeIsCountedButDoesNotHitTheRowAgain) {
    open({"0- o 1- #6"});
    hit(0, 0);
    // A second hit along the row would have left #4. The score is 500 for each stripe and 10 for
    // the plain piece between them.
    EXPECT_THAT(picture(), Shows({". . . #5"}));
    EXPECT_EQ(specialsFired, 2);
    EXPECT_EQ(score, 500 + 500 + 10);
}

TEST_P(Specials, TwoStripesClearACross) {
    openPair("0-", "1-");
    swap(2, 3, 3, 3);
    const std::string arm = "o o o . o o o";
    EXPECT_THAT(cleared, Shows({arm, arm, arm, ". . . . . . .", arm, arm, arm}));
    EXPECT_EQ(specialsFired, 2);
}

TEST_P(Specials, TwoAreaBombsClearFiveByFive) {
    openPair("0*", "1*");
    swap(2, 3, 3, 3);
    const std::string edge = "o o o o o o o", inner = "o . . . . . o";
    EXPECT_THAT(cleared, Shows({edge, inner, inner, inner, inner, inner, edge}));
}

// Three rows and three columns go, whichever of the two pieces is moved. On the small board the
// cell at (2, 1) lies in both bars and drops from #8 to #6, while (3, 1) lies only in the row bar
// and drops to #7.
TEST_P(Specials, AStripeAndAnAreaBombClearAWideCross) {
    const std::string arm = "o o . . . o o", bar = ". . . . . . .";
    for (const auto& [left, centre] : {std::pair{"0-", "1*"}, {"0*", "1|"}}) {
        openPair(left, centre);
        swap(2, 3, 3, 3);
        EXPECT_THAT(cleared, Shows({arm, arm, bar, bar, bar, arm, arm}));
    }
    open({"o  o  #8 #8",
          "0- 1* o  o"});
    swap(0, 0, 1, 0);
    EXPECT_THAT(cleared, Shows({". . #6 #7", ". . . ."})) << "the diagonal neighbour is hit twice";
}

TEST_P(Specials, TwoColourBombsClearEverything) {
    openPair("@", "@");
    swap(2, 3, 3, 3);
    EXPECT_EQ(count("."), 49);
    EXPECT_EQ(specialsFired, 2);
}

// The four #14 cells are one boss, so beating it counts once. The 0 stays because the bomb takes
// only the colour of the 1 it was swapped with.
TEST_P(Specials, AColourBombTakesItsPartnersColourAndStrikesTheBoss) {
    level["bloodOfMonster"] = 2;
    open({"1 0 o #14 #14",
          "@ 1 o #14 #14"});
    swap(0, 0, 1, 0);
    EXPECT_THAT(cleared, Shows({". 0 o . .", ". . o . ."}));
    EXPECT_EQ(collected[GoalBoss], 1);
}

// The other 1, at (5, 1), turns into an area bomb and clears columns 4 to 6. The partner goes off
// at (0, 0), where the edges leave it two by two cells. With the colour bomb itself that makes
// three specials.
TEST_P(Specials, AColourBombCopiesItsPartnersSpecial) {
    open({"o o  o o o o o",
          "o o  o o o 1 o",
          "@ 1* o o o o o"});
    swap(0, 0, 1, 0);
    EXPECT_THAT(cleared, Shows({"o o o o . . .",
                                ". . o o . . .",
                                ". . o o . . ."}));
    EXPECT_EQ(specialsFired, 3);
}

TEST_P(Specials, ACombinationThatSurvivesInItsWrapIsNoMoveWithAnotherSpecial) {
    open({"0-+2 1- 2|"});
    swap(0, 0, 1, 0);
    EXPECT_THAT(picture(), Shows({"1 0% 2|"}));
    EXPECT_FALSE(playScreen()->awaitsMove());
}

TEST_P(Specials, BlastsCarryJellyUntilSomethingBlocksIt) {
    // The stripe carries its jelly left to the edge and right as far as #5. Behind that the cell
    // stays bare, until the jelly already lying at x = 5 is carried on to the next cell and
    // stopped by d10. Cells 0, 2 and 6 are new, which gives the three collected.
    open({"o 0-~6 o #5 o o~6 o d10 o"});
    hit(1, 0);
    EXPECT_THAT(picture(), Shows({".~6 .~6 .~6 #4 . .~6 .~6 d9 ."}));
    EXPECT_EQ(collected[GoalJelly], 3);

    open({"@~6 1 o 1"});
    swap(0, 0, 1, 0);
    EXPECT_THAT(picture(), Shows({".~6 .~6 o .~6"}));
}

TEST_P(Specials, ALateBlastLeavesNoHole) {
    const std::string row = "? ? ? ? ? ? ?";
    open({"?E ?E ?E ?E ?E ?E ?E", "0 ? 0* ? 0 ? 0|", row, "0 ? 0- @ 0* ? 0", row, "? 0* ? 0 ? 0 ?"});
    takeOver();
    // Both blasts start before any frame has run, so they overlap with each other and with the
    // refill. Every column has an entrance, so an empty cell after settling could only be one that
    // was forgotten.
    chest().VELDRIM_clearsKjhgfdColorBomb(&at(0, 2));
    chest().VELDRIM_clearsKjhgfdBombse();
    settle();
    EXPECT_EQ(count("."), 0);
}

}  // namespace
