/*
 * Looks through a level's configuration for the first reason why the board can't be built from it,
 * and returns that as text. A Checker runs its steps in a fixed order: single numbers first, then
 * goals, the shape of the grids, the value in each cell, the lists, and last the rules that span
 * several cells. Later steps read the grids without checking their shape again, so a new step
 * belongs after those it relies on. The steps share the board's size and the fault, and once a
 * fault is set no further step starts.
 */
#include "game/state/LevelCheck.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include "framework/core/JsonDictConverter.h"
#include "game/state/BoardTypes.h"
#include "game/state/LevelView.h"

using namespace engine;

namespace {

constexpr int kFewestColours = 2;
// As many as there are candies from Candy0 to Candy6.
constexpr int kMostColours = 7;
/// Keeps the sum of all weights within an int.
constexpr int kMostDropWeight = 1'000'000;
/// Of moves, seconds, lives or a goal. Leaves room for all that play adds and takes away.
constexpr int kMostCount = 1'000'000;
constexpr int kScoreMarks = 3;
// The defaults of `requireNumber`, under which any int passes.
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();

// False for a null list and for a wrong length, so callers can pass the result of a lookup
// straight in.
bool isNumbers(const Array* list, int count) {
    return list && list->count() == count &&
           std::ranges::all_of(*list, [](Object* item) { return as<JsonDictNumber>(item) != nullptr; });
}

/// What a level's "tile_candy" may place: nothing, the colours, a random colour, and the pieces that have pictures of
/// their own. Any other code would give a piece that can't be seen and takes part in nothing.
bool isPieceCode(int code) {
    // The same code is judged in two ways: as an item code for nothing and the colours, and as the
    // piece it stands for in the rest.
    const CandyType piece = pieceOfItemCode(code);
    return code == ItemNone || code == ItemCandy || isFixedColourCode(code) || isAnimal(piece) || isDropItem(piece) ||
           piece == CandyBubble || piece == CandyWrap1 || piece == CandyWrap2;
}

/// What the board counts and the goal panel can show.
bool isGoalCode(int code) {
    const auto type = CandyType{code};
    static constexpr CandyType kOthers[] = {GoalBoss,        GoalGem,      GoalJelly,     GoalBottomPieces, GoalFlower,
                                            GoalStone,       GoalCage,     GoalFruitDish, GoalAddMove,      GoalIce,
                                            GoalFirecracker, GoalSpecials, CandyBubble};
    // CandyFirecracker is refused although it is a drop item; the goal code accepted for
    // firecrackers is GoalFirecracker.
    return (type >= Candy0 && type <= Candy6) || isAnimal(type) || (isDropItem(type) && type != CandyFirecracker) ||
           isBottomPieceGoal(type) || std::ranges::count(kOthers, type) > 0;
}

std::string cellName(int x, int y) {
    return "cell [" + std::to_string(x) + ", " + std::to_string(y) + "]";
}

/// Keeps the first fault that it finds.
class Checker {
public:
    // Only borrows the configuration, which must outlive the Checker.
    explicit Checker(const Dictionary& config) : m_config(config), m_level(&config) {}

    std::string run() {
        // Each step relies on those before it.
        for (const auto step :
             {&Checker::checkNumbers, &Checker::checkGoals, &Checker::checkGrids, &Checker::checkCells,
              &Checker::checkLists, &Checker::checkBlocks, &Checker::checkSupply, &Checker::checkColours}) {
            // A step is skipped once a fault is known, because what it would rely on may not hold.
            if (m_fault.empty()) (this->*step)();
        }
        return m_fault;
    }

private:
    // Later calls change nothing, so a check may carry on after a failure without hiding the first
    // cause.
    void fail(const std::string& key, const std::string& why) {
        if (m_fault.empty()) m_fault = '"' + key + "\" " + why;
    }

    // Both bounds are inclusive. A Limit of -1 yields: "Limit" is -1, but must be at least 0.
    void requireNumber(const char* key, int least = kLeast, int most = kMost) {
        // The presence is tested on the dictionary itself, since the view reads a missing number
        // as 0, which could pass as a real value.
        if (!m_config.find<JsonDictNumber>(key)) return fail(key, "is missing or not a number");
        const int value = m_level.number(key);
        const std::string is = "is " + std::to_string(value);
        if (value < least) fail(key, is + ", but must be at least " + std::to_string(least));
        if (value > most) fail(key, is + ", but must be at most " + std::to_string(most));
    }

    void checkNumbers() {
        requireNumber("boxWidth", 1, kWidestBoard);
        requireNumber("boxHeight", 1, kTallestBoard);
        requireNumber("gameModeName");
        requireNumber("Limit", 0, kMostCount);
        requireNumber("numberOfColours", kFewestColours, kMostColours);
        for (const DropWeight& weight : kDropWeights) requireNumber(weight.key, 0, kMostDropWeight);
        // Stored even if a check above failed. That does no harm, as `run` then starts no step
        // that uses them.
        m_width = m_level.number("boxWidth");
        m_height = m_level.number("boxHeight");
    }

    void checkGoals() {
        if (!isNumbers(m_level.array("gameScores"), kScoreMarks)) fail("gameScores", "must be three numbers");
        // Runs only without a fault, so the list is known to hold three numbers and the pointers
        // below can't be null.
        for (int i = 0; m_fault.empty() && i < kScoreMarks; ++i) {
            if (m_level.array("gameScores")->at<JsonDictNumber>(i)->intValue() < 0) fail("gameScores", "is negative");
        }
        const Array* goals = m_level.array("candyTarget");
        // The list must exist but may be empty.
        if (!goals) return fail("candyTarget", "is missing or not a list");
        for (int i = 0; i < goals->count(); ++i) {
            const Dictionary* goal = goals->at<Dictionary>(i);
            if (!goal || !goal->find<JsonDictNumber>("candyType") || !goal->find<JsonDictNumber>("candyNum")) {
                fail("candyTarget", "entry " + std::to_string(i) + " needs the numbers \"candyType\" and \"candyNum\"");
            } else if (const int count = LevelView(goal).number("candyNum"); count < 0 || count > kMostCount) {
                // A count of 0 passes; only negative counts and those above a million are refused.
                fail("candyTarget", "entry " + std::to_string(i) + " can't ask for " + std::to_string(count));
            } else if (const int code = LevelView(goal).number("candyType"); !isGoalCode(code)) {
                fail("candyTarget", "entry " + std::to_string(i) + ": " + std::to_string(code) + " is no goal");
            }
        }
    }

    void requireGrid(const char* key) {
        const Array* rows = m_level.array(key);
        if (!rows) return fail(key, "is missing or not a grid");
        if (rows->count() != m_height) return fail(key, "must have " + std::to_string(m_height) + " rows");
        for (int row = 0; row < m_height; ++row) {
            // A row that isn't an array comes back as null and fails here like one of the wrong
            // length.
            if (isNumbers(rows->at<Array>(row), m_width)) continue;
            fail(key, "row " + std::to_string(row) + " from the top must be " + std::to_string(m_width) + " numbers");
        }
    }

    void checkGrids() {
        requireGrid("tile_bg");
        requireGrid("tile_candy");
        for (const char* key : {"tile_jelly", "tile_lock", "tile_buff", "tile_bottom", "tile_special"}) {
            // An optional grid counts as left out when its key is absent or holds an empty array.
            // A key with anything else, such as a string, goes on to `requireGrid` and is
            // reported.
            const bool isLeftOut = !m_config.find(key) || (m_level.array(key) && m_level.array(key)->isEmpty());
            if (!isLeftOut) requireGrid(key);
        }
    }

    /// Column by column, as the board looks for 2x2 objects.
    void forEachCell(const std::function<void(int, int)>& visit) const {
        // The order matters to `checkBlocks`: x and y rise, so the first cell met of a 2x2 block
        // is its lower left corner.
        for (int x = 0; x < m_width; ++x) {
            for (int y = 0; y < m_height; ++y) visit(x, y);
        }
    }

    void requireKnown(const char* key, const char* what, bool (*isKnown)(int)) {
        forEachCell([&](int x, int y) {
            const int value = m_level.cell(key, x, y);
            // 0 passes in every grid, for it is also what an optional grid that was left out reads
            // as.
            if (value != 0 && !isKnown(value)) {
                fail(key, cellName(x, y) + ": " + std::to_string(value) + " is no " + what);
            }
        });
    }

    void checkCells() {
        requireKnown("tile_bg", "kind of cell", [](int type) { return type >= TileNormal && type <= TilePortalOut; });
        requireKnown("tile_jelly", "cover", [](int type) { return isCover(CoverType{type}); });
        requireKnown("tile_lock", "obstacle", [](int type) { return isObstacle(ObstructType{type}); });
        requireKnown("tile_candy", "piece", isPieceCode);
        requireKnown("tile_buff", "overlay", [](int type) { return type >= BufferBubble && type <= BufferWrap2; });
        requireKnown("tile_special", "belt direction", [](int type) { return isBeltDirection(TileState{type}); });
    }

    bool isOnBoard(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }
    // The test for the board comes first, so a neighbour beyond the edge is simply not solid and
    // its cell isn't read.
    bool isSolid(int x, int y) const { return isOnBoard(x, y) && isSolidTile(m_level.cell<TileType>("tile_bg", x, y)); }
    bool hasPiece(int x, int y) const { return isSolid(x, y) && m_level.cell("tile_candy", x, y) != ItemNone; }

    /// The entries of a list, or none when one of them is too short.
    std::vector<LevelView::Entry> entriesOf(const char* key, size_t length) {
        auto entries = m_level.entries(key);
        for (size_t i = 0; i < entries.size(); ++i) {
            // An entry that isn't made of numbers arrives empty and so fails here too. Longer
            // entries pass, and what they have beyond `length` is ignored.
            if (entries[i].size() >= length) continue;
            fail(key, "entry " + std::to_string(i) + " must be " + std::to_string(length) + " numbers");
            // Returning none lets callers index up to `length` without a test of their own.
            return {};
        }
        return entries;
    }

    void requireOnBoard(const char* key) {
        for (const auto& entry : entriesOf(key, 2)) {
            if (!isOnBoard(entry[0], entry[1])) fail(key, cellName(entry[0], entry[1]) + " is off the board");
        }
    }

    void checkLists() {
        // Portals need two numbers but may lie off the board, as the set-up skips those.
        entriesOf("portalsIn", 2);
        entriesOf("portalsOut", 2);
        requireOnBoard("teachingTile");
        // The positions of belts are looked at only when both lists are equally long.
        if (m_level.entries("conveyorBeltsIn").size() == m_level.entries("conveyorBeltsOut").size()) {
            requireOnBoard("conveyorBeltsIn");
            requireOnBoard("conveyorBeltsOut");
        }
        requireOnBoard("bomb");
        // The position was checked above with two numbers, so an entry off the board is reported
        // as such before its third number matters.
        for (const auto& entry : entriesOf("bomb", 3)) checkSpecial(entry[0], entry[1], entry[2]);
    }

    void checkSpecial(int x, int y, int bomb) {
        const int code = m_level.cell("tile_candy", x, y);
        // A special needs a candy under it, of either a fixed or a random colour; animals, drop
        // items and empty cells are refused.
        if (!hasPiece(x, y) || (!isFixedColourCode(code) && code != ItemCandy)) {
            fail("bomb", cellName(x, y) + " holds no candy");
        }
        if (bomb < HornBomb || bomb > ColorBomb) {
            fail("bomb", cellName(x, y) + ": " + std::to_string(bomb) + " is no special");
        }
    }

    void checkBlocks() {
        // Cells that already belong to a block. It keeps the other three cells of a block from
        // being taken for the start of a new one.
        std::set<std::pair<int, int>> claimed;
        forEachCell([&](int x, int y) {
            const auto type = m_level.cell<ObstructType>("tile_lock", x, y);
            if (!isLargeObstacle(type) || claimed.contains({x, y})) return;
            // A missing number would read as 0, so the boss's health is required, but only on
            // levels that have a boss.
            if (type == ObstructMonsterBoss) requireNumber("bloodOfMonster", 1, kMostCount);
            for (const auto& [px, py] : {std::pair{x, y}, {x, y + 1}, {x + 1, y}, {x + 1, y + 1}}) {
                const bool isPart = isSolid(px, py) && m_level.cell("tile_lock", px, py) == type;
                // Each cell must be solid, hold the same obstacle and be unclaimed. Take one type
                // on 3 x 2 cells from [0, 0]: the first block claims columns 0 and 1, then [2, 0]
                // starts another, finds nothing of its type in column 3 and is reported.
                if (!isPart || !claimed.emplace(px, py).second) {
                    fail("tile_lock", cellName(x, y) + " starts an incomplete 2x2 block");
                }
                if (isBeltDirection(m_level.cell<TileState>("tile_special", px, py))) {
                    fail("tile_special", cellName(px, py) + ": a belt would tear a 2x2 block apart");
                }
            }
        });
    }

    void checkSupply() {
        // One piece or one entrance anywhere is enough; without either, the board would stay
        // empty.
        bool hasSupply = false;
        forEachCell(
            [&](int x, int y) { hasSupply |= hasPiece(x, y) || m_level.cell("tile_bg", x, y) == TileEntrance; });
        if (!hasSupply) fail("tile_bg", "has no entrance, and the board starts empty");
    }

    void checkColours() {
        // Only solid cells count, so holes let a large board get by with fewer colours.
        int cells = 0;
        forEachCell([&](int x, int y) { cells += isSolid(x, y) ? 1 : 0; });
        const int colours = m_level.number("numberOfColours");
        // With three colours 99 solid cells pass and 100 fail. From five colours on the limit is
        // 22 x 18 = 396, which no board that passed `checkNumbers` can exceed.
        if (cells <= mostCellsForColours(colours)) return;
        fail("numberOfColours", "is " + std::to_string(colours) + ", too few to end a cascade on " +
                                    std::to_string(cells) + " cells: " + std::to_string(colours) +
                                    " colours end one on at most " + std::to_string(mostCellsForColours(colours)));
    }

    // The same dictionary as behind `m_level`, kept to tell a missing key from a 0.
    const Dictionary& m_config;
    LevelView m_level;
    // Both are 0 until `checkNumbers` has run.
    int m_width = 0;
    int m_height = 0;
    // Empty means that no fault has been found.
    std::string m_fault;
};

}  // namespace

std::string findLevelFault(const Dictionary& level) {
    return Checker(level).run();
}
