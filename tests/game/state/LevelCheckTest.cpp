/*
 * Hands level descriptions to findLevelFault and compares the text it returns: the start of a
 * message for a faulty level, an empty text for a sound one. The cases state only the members that
 * differ, and faultWith puts them behind a small sound level, so that a message can come only from
 * the change. The first test covers single faults, the second ties the number of colours to the
 * size of the board, and the last holds odd values that must pass.
 */
#include "game/state/LevelCheck.h"

#include <gmock/gmock.h>

#include "framework/core/JsonDictConverter.h"
#include "game/state/BoardTypes.h"

namespace {

/// A sound level of 3 x 2 cells. A key that is given again takes the later value.
std::string faultWith(const std::string& changes) {
    // The changes stand last, where they override the members before them. They must hold at least
    // one member, because the text in front of them ends in a comma.
    const std::string level = R"({"boxWidth": 3, "boxHeight": 2, "gameModeName": 1, "Limit": 5, "numberOfColours": 4,
        "candyTarget": [{"candyType": 0, "candyNum": 3}], "gameScores": [1, 2, 3], "ProbDrop_1": 0, "ProbDrop_2": 0,
        "ProbDropHard_1": 0, "ProbDropHard_2": 0, "ProbDropHard_3": 0, "ProbDropFireCrack_0": 0,
        "ProbDropFireCrack_1": 0, "ProbDropFireCrack_2": 0,
        "tile_bg": [[2, 2, 2], [1, 1, 1]], "tile_candy": [[7, 7, 7], [7, 7, 0]], )" +
                              changes + "}";
    return findLevelFault(*JsonDictConverter::sharedConverter()->dictionaryFrom(level));
}

TEST(LevelCheck, NamesTheKeyAndTheCell) {
    // A cell is named by column, then by row counted from the bottom: the 999 in the second of two
    // written rows is [1, 0], and the -1 that ends the first is [2, 1]. A fault of a whole row
    // counts rows as written, so the short second row of tile_buff is row 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Limit": null)", R"("Limit" is missing)"},
        {R"("ProbDropHard_2": -1)", R"("ProbDropHard_2" is -1)"},
        {R"("numberOfColours": 1)", R"("numberOfColours" is 1)"},
        {R"("numberOfColours": 8)", R"("numberOfColours" is 8)"},
        {R"("boxWidth": 0)", R"("boxWidth" is 0)"},
        {R"("boxWidth": 64)", R"("boxWidth" is 64, but must be at most 22)"},
        {R"("boxHeight": 19)", R"("boxHeight" is 19, but must be at most 18)"},
        {R"("candyTarget": [{"candyType": 0, "candyNum": 3}, {"candyType": 999, "candyNum": 1}])",
         R"("candyTarget" entry 1: 999 is no goal)"},
        {R"("candyTarget": [{"candyType": 63, "candyNum": 1}])", R"("candyTarget" entry 0: 63 is no goal)"},
        {R"("tile_candy": [[7, 7, 7], [7, 999, 0]])", R"("tile_candy" cell [1, 0]: 999 is no piece)"},
        {R"("tile_candy": [[7, 7, -1], [7, 7, 0]])", R"("tile_candy" cell [2, 1]: -1 is no piece)"},
        {R"("tile_candy": [[7, 7, 7], [7, 7, 12]])", R"("tile_candy" cell [2, 0]: 12 is no piece)"},
        {R"("tile_buff": [[0, 0, 0], [4, 0, 0]])", R"("tile_buff" cell [0, 0]: 4 is no overlay)"},
        {R"("tile_special": [[0, 0, 5], [0, 0, 0]])", R"("tile_special" cell [2, 1]: 5 is no belt direction)"},
        {R"("gameScores": [1, 2])", R"("gameScores")"},
        {R"("gameScores": [-3e38, 2, 3])", R"("gameScores")"},
        {R"("Limit": 2147483647)", R"("Limit")"},
        {R"("candyTarget": [{"candyType": 0}])", R"("candyTarget" entry 0)"},
        {R"("tile_candy": [[7, 7, 7]])", R"("tile_candy" must have 2 rows)"},
        {R"("tile_buff": [[0, 0, 0], [0, 0]])", R"("tile_buff" row 1)"},
        {R"("tile_jelly": [[0, 9, 0], [0, 0, 0]])", R"("tile_jelly" cell [1, 1]: 9)"},
        {R"("tile_lock": [[0, 0, 0], [0, 0, 20]])", R"("tile_lock" cell [2, 0]: 20)"},
        {R"("tile_lock": [[15, 15, 15], [15, 15, 15]])", R"("tile_lock" cell [2, 0] starts an incomplete)"},
        {R"("tile_lock": [[14, 14, 0], [14, 14, 0]])", R"("bloodOfMonster" is missing)"},
        {R"("tile_lock": [[14, 14, 0], [14, 14, 0]], "bloodOfMonster": 0)", R"("bloodOfMonster" is 0)"},
        {R"("tile_lock": [[46, 46, 0], [46, 46, 0]], "tile_special": [[0, 0, 0], [0, 4, 4]])",
         R"("tile_special" cell [1, 0])"},
        {R"("bomb": [[3, 0, 1]])", R"("bomb" cell [3, 0] is off the board)"},
        {R"("bomb": [[2, 0, 1]])", R"("bomb" cell [2, 0] holds no candy)"},
        {R"("teachingTile": [[0, 0], [0, 2]])", R"("teachingTile" cell [0, 2])"},
        {R"("conveyorBeltsIn": [[0, 0]], "conveyorBeltsOut": [[-1, 0]])", R"("conveyorBeltsOut" cell [-1, 0])"},
        {R"("portalsIn": [[0]])", R"("portalsIn" entry 0)"},
        {R"("tile_bg": [[1, 1, 1], [1, 1, 1]], "tile_candy": [[0, 0, 0], [0, 0, 0]])", R"("tile_bg" has no entrance)"},
    };
    // Only the start is compared, so an expected text may leave off the rest of the message.
    for (const auto& [changes, fault] : cases) EXPECT_THAT(faultWith(changes), testing::StartsWith(fault));
}

/// Rows of `width` cells, all of `code` but for a hole at the top left when asked.
std::string grid(int width, int height, int code, bool hasHole = false) {
    std::string rows;
    for (int row = 0; row < height; ++row) {
        rows += rows.empty() ? "[" : ", [";
        // The sum row + x is 0 at the first cell alone, so grid(2, 2, 7, true) gives [[0, 7], [7,
        // 7]].
        for (int x = 0; x < width; ++x) rows += (x ? ", " : "") + std::to_string(hasHole && row + x == 0 ? 0 : code);
        rows += "]";
    }
    return "[" + rows + "]";
}

TEST(LevelCheck, FewColoursAreEnoughOnlyForASmallBoard) {
    // Both grids change together with the width and height, since the 3 x 2 grids of the sound
    // level would not fit another size.
    const auto withColours = [](int colours, int width, int height, bool hasHole = false) {
        return faultWith(R"("numberOfColours": )" + std::to_string(colours) + R"(, "boxWidth": )" +
                         std::to_string(width) + R"(, "boxHeight": )" + std::to_string(height) + R"(, "tile_bg": )" +
                         grid(width, height, TileEntrance, hasHole) + R"(, "tile_candy": )" +
                         grid(width, height, ItemCandy, hasHole));
    };
    // Two colours pass on 49 cells and fail on 50; three pass on 99 and fail on 100. The hole
    // brings 10 x 5 down to 49, so a hole is not counted as a cell. Five colours pass even on 22 x
    // 18, the largest board that the size limits allow.
    const std::tuple<int, int, int, bool, const char*> cases[] = {
        {2, 7, 7, false, ""},
        {2, 10, 5, true, ""},
        {2, 10, 5, false, R"("numberOfColours" is 2, too few to end a cascade on 50 cells)"},
        {3, 11, 9, false, ""},
        {3, 10, 10, false, R"("numberOfColours" is 3, too few to end a cascade on 100 cells)"},
        {4, 16, 12, false, ""},
        {4, 22, 18, false, R"("numberOfColours" is 4, too few to end a cascade on 396 cells)"},
        {5, 22, 18, false, ""},
    };
    for (const auto& [colours, width, height, hasHole, fault] : cases) {
        const std::string found = withColours(colours, width, height, hasHole);
        // A sound level needs its own check for an empty text, since every text starts with an
        // empty one.
        EXPECT_TRUE(*fault ? found.starts_with(fault) : found.empty())
            << found << "\n"
            << colours << " colours on " << width << " x " << height;
    }
}

TEST(LevelCheck, LetsThroughWhatTheSetUpSkips) {
    // Odd values that must raise no fault, such as belt entrances without any exits. The 63 passes
    // here as a piece, though the first test refuses it as a goal.
    for (const char* changes :
         {R"("tile_jelly": [])", R"("portalsIn": [[9, 9]], "portalsOut": [[0, 0]])", R"("conveyorBeltsIn": [[9, 9]])",
          R"("tile_bottom": [[0, 0, 6], [9, 0, 0]])",
          R"("tile_candy": [[7, 9, 63], [1, 6, 0]], "candyTarget": [{"candyType": 18, "candyNum": 1},
                                    {"candyType": 57, "candyNum": 1}, {"candyType": 70, "candyNum": 1}])"}) {
        EXPECT_EQ(faultWith(changes), "") << changes;
    }
}

}  // namespace
