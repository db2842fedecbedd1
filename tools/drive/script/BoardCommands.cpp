// Playing a level. Column 0 is at the left and row 0 at the bottom.

#include "game/board/ZUVOGameChest.h"
#include "game/play/GameUI_GameReady.h"
#include "game/play/LevelGoals.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "tools/drive/runner/BoardAudit.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/drive/script/Commands.h"
#include "tools/drive/script/Scenario.h"

#include <json/value.h>

#include <stdexcept>

namespace drive {
namespace {

// The reference is good only while that screen stays, so callers ask again after running frames
// instead of keeping it.
ZUVOGUISCENEPlay& playScreen(GameRunner& game) {
    if (!game.playScreen()) throw std::runtime_error("there is no board; the screen is " + screenName());
    return *game.playScreen();
}

void openLevel(GameRunner& game, const Words& words) {
    // A number wins over a file name, so a file called just "12" can't be opened this way.
    if (words.isNumber(0)) return game.openLevel(words.integer(0));
    game.openLevelFile(Scenario::findFile(words.text(0)));
}

// The default words let other commands use this as a step. It also succeeds when a dialog opens or
// the screen is left, so a board to play isn't certain afterwards.
void settle(GameRunner& game, const Words& = Words("")) {
    if (!game.runUntilBoardRests()) throw std::runtime_error("the board never came to rest");
}

void swipe(GameRunner& game, const Words& words) {
    game.swipe(words.integer(0), words.integer(1), words.integer(2), words.integer(3));
}

void swap(GameRunner& game, const Words& words) {
    swipe(game, words);
    settle(game);
}

// Looks for a swap anew in each round, since the one before has changed the board. Without a count
// it makes one move; with 0 or less it makes none.
void makeMoves(GameRunner& game, const Words& words) {
    for (int left = words.empty() ? 1 : words.integer(0); left > 0; --left) {
        const std::optional<Swap> found = firstLegalSwap(*playScreen(game).chest());
        // The last settle may have ended with a dialog instead of a resting board, so a legal swap
        // alone isn't enough: the screen must also be waiting for it.
        if (!found || !playScreen(game).awaitsMove()) throw std::runtime_error("no move can be made");
        game.swipe(found->fromX, found->fromY, found->toX, found->toY);
        settle(game);
    }
}

void useBoard(GameRunner&, const Words& words) {
    // Lasts until the level file is set again, which the level command does even when it is given
    // a number.
    ZUVODataManagers::getInstance()->setLevelFile(Scenario::findFile(words.text(0)));
}

void offerLevel(GameRunner& game, const Words& words) {
    // The file comes first, so that it is already set when the dialog is made. from(1) drops the
    // level's number: of "12 a.json", useBoard gets "a.json".
    useBoard(game, words.from(1));
    kit::showDialog(GameUI_GameReady::create(words.integer(0)));
}

Verdict checkTidy(GameRunner& game, const Words&) {
    const std::string fault = findStrayPiece(*playScreen(game).chest());
    // The finding carries the fault itself, so a failed check tells which piece is astray.
    return {fault.empty(), fault.empty() ? "every piece is on its cell" : fault};
}

Verdict checkGathered(GameRunner&, const Words& words) {
    // The first word is the goal's code and the rest is the comparison: "3 >= 10" leaves ">= 10"
    // for compare.
    const int count = ZUVODataManagers::getInstance()->getCandyGatherNum(CandyType{words.integer(0)});
    return compare("the number gathered", count, words.from(1));
}

/// '#' is a hole and '.' an empty cell. Otherwise: the piece's type, 'a' for an animal, then "b", "o" and "c" with the
/// numbers of its special, obstacle and cover.
std::string describe(const ZUVOMyGameTiles& cell) {
    const auto mark = [](const char* letter, int code) { return letter + std::to_string(code); };
    if (cell.getVELDRIM_TheTileType() == TileNone) return "#";
    // A piece of type 3 with special 2 gives "3b2", an animal of type 4 with obstacle 2 gives
    // "a4o2", and an empty cell with cover 1 gives ".c1". The order of the marks is fixed, and
    // scenarios compare the whole text, so changing it would break their cell checks.
    std::string text = cell.holdsPiece() ? mark(cell.holdsAnimal() ? "a" : "", cell.candyType()) : ".";
    if (cell.holdsSpecial()) text += mark("b", cell.bombType());
    if (cell.hasObstacle()) text += mark("o", cell.getVELDRIM_TheObstructType());
    if (cell.getVELDRIM_TheCoverType() != CoverNone) text += mark("c", cell.getVELDRIM_TheCoverType());
    return text;
}

/// The top row first, as on the screen.
Json::Value describeRows(const ZUVOGameChest& board) {
    // Sorted by falling row number, which puts the top row first.
    std::map<int, std::string, std::greater<>> rows;
    // A row is joined in the order in which the board lists its cells. This counts on each row
    // being listed from left to right, starting at column 0, the one cell that gets no space
    // before it.
    for (const ZUVOMyGameTiles* cell : board.tiles())
        rows[cell->getY()] += (cell->getX() > 0 ? " " : "") + describe(*cell);
    Json::Value list(Json::arrayValue);
    for (const auto& [y, row] : rows) list.append(row);
    return list;
}

Json::Value describeBoard(GameRunner& game) {
    const ZUVOGUISCENEPlay* screen = game.playScreen();
    Json::Value board;
    // Off the play screen the member is a plain null.
    if (!screen) return board;
    board["level"] = ZUVODataManagers::getInstance()->getCurrentLevel();
    board["score"] = ZUVODataManagers::getInstance()->getCurrentLevelScore();
    // The member's name tells which limit the level has, so "moves" and "seconds" never appear
    // together.
    board[screen->isTimed() ? "seconds" : "moves"] =
        screen->isTimed() ? screen->getTimeLimit() : screen->getMoveLimit();
    board["state"] = screen->chest()->getVELDRIM_GameState();
    // Keyed by the goal's code as text. Without goals there is no "missing" member at all.
    for (const LevelGoal& goal : levelGoals()) board["missing"][std::to_string(goal.code)] = goal.remaining();
    board["rows"] = describeRows(*screen->chest());
    return board;
}

Verdict checkCell(GameRunner& game, const Words& words) {
    const ZUVOMyGameTiles* cell = playScreen(game).chest()->VELDRIM_getKjhgfdTile(words.integer(0), words.integer(1));
    if (!cell) throw std::runtime_error("the board has no such cell");
    // The usage allows one word of content, so compare tests for equality here. To ask for the
    // opposite, a scenario puts "no" before the check.
    return compare("the cell", describe(*cell), words.from(2));
}

// The usage texts are more than help: fitsUsage counts their words to decide how many a line may
// have. "NUMBER|FILE" is one word because it has no spaces, and words from the first '[' on may be
// left out.
const Command kCommands[] = {
    {"level NUMBER|FILE", "opens the play screen and runs until it takes input; may replace start", openLevel,
     Command::Use::Anytime},
    {"swap X1 Y1 X2 Y2", "a swipe between two cells (0 0 is bottom left), then settle", swap},
    {"swipe X1 Y1 X2 Y2", "the swipe alone", swipe},
    {"move [COUNT]", "swaps the first pair that is legal, that many times", makeMoves},
    {"boards FILE", "every level has that board from now on", useBoard},
    {"offer NUMBER FILE", "opens the level-start dialog of that level, with its board from a file", offerLevel},
    {"pick X Y", "a tap on a cell",
     [](GameRunner& game, const Words& words) { game.tap(game.cellPoint(words.integer(0), words.integer(1))); }},
    {"settle", "runs until the board takes input or a dialog opens", settle},
};

// "OP|COUNT [COUNT]" allows both "moves 5", which means equal, and "moves >= 5".
const Check kChecks[] = {
    {"cell X Y CONTENT", "as state prints it", checkCell},
    {"tidy", "every piece is on its cell, and none is left over", checkTidy},
    {"gathered CODE OP|COUNT [COUNT]", "of a goal", checkGathered},
    {"moves OP|COUNT [COUNT]", "are left",
     [](GameRunner& game, const Words& words) {
         // Without a play screen this throws, and "no" doesn't turn that into success, as it
         // reverses only a verdict.
         return compare("the number of moves", playScreen(game).getMoveLimit(), words);
     }},
    {"seconds OP|COUNT [COUNT]", "are left",
     [](GameRunner& game, const Words& words) {
         return compare("the time left", playScreen(game).getTimeLimit(), words);
     }},
    {"score OP|POINTS [POINTS]", "of the level",
     [](GameRunner&, const Words& words) {
         return compare("the score", ZUVODataManagers::getInstance()->getCurrentLevelScore(), words);
     }},
};

const StateMember kBoard{"board", describeBoard};

}  // namespace
}  // namespace drive
