/*
 * Aims a booster where it can mark nothing and checks that the stock, the item mode and the pieces
 * stay as they were. Each case opens the one-row board anew.
 */
#include "game/state/ZUVODataManagers.h"
#include "tests/game/board/BoardTest.h"
#include "tools/drive/runner/Inspect.h"

// clang-format off

namespace {

using Boosters = BoardTest;

TEST_F(Boosters, AnAimThatMarksNothingFiresNothingAndKeepsTheBoosterArmed) {
    struct Case {
        const char* name;
        ToolType booster;
        int pressX, releaseX;
    };
    // Pieces 0 to 3 make the move that keeps the board open, then a candy, a drop item and a machine.
    const Picture board = {"0 0 1 0 x 0 d9 #10"};
    const Case cases[] = {
        {"a colour dragged onto a piece that can't match", ToolType::Color, 5, 6},
        {"a colour pressed on a piece that can't match", ToolType::Color, 6, 6},
        {"a pick on a machine", DigOne, 7, 7},
    };
    for (const auto& [name, booster, pressX, releaseX] : cases) {
        open(board);
        ZUVODataManagers& data = *ZUVODataManagers::getInstance();
        // Read after the board opens and before the booster is armed, so the comparison covers the
        // arming tap as well as the aim.
        const int stock = data.getCountOfToolsType(booster);
        tap(drive::findInSight("Booster_" + std::to_string(booster)));
        ASSERT_TRUE(playScreen()->isInItemMode()) << name;
        touchDown(cellPoint(pressX, 0));
        // Only the first case really moves, from the candy at x 5 to the drop item at x 6; the
        // others release where they pressed.
        touchMove(cellPoint(releaseX, 0));
        touchUp(cellPoint(releaseX, 0));
        advance(2);
        EXPECT_EQ(data.getCountOfToolsType(booster), stock) << name;
        EXPECT_TRUE(playScreen()->isInItemMode()) << name;
        EXPECT_THAT(picture(), Shows(board)) << name;
    }
}

}  // namespace
