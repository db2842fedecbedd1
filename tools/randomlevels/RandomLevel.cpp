/*
 * Draws one level at random as a JSON tree and returns it as text. Size and rules come first, then
 * the ground, which fills the grids that the later steps read to find room for their pieces. A
 * piece that doesn't fit is mostly dropped rather than moved. All steps draw from one random
 * engine, so adding, removing or reordering a single draw changes the rest of the level for the
 * same seed.
 */
#include "tools/randomlevels/RandomLevel.h"

#include <json/json.h>

#include <functional>
#include <random>

#include "game/board/BoardGeometry.h"
#include "game/state/BoardTypes.h"
#include "game/state/LevelCheck.h"

namespace {

using board::Step;

constexpr int kAnyColour = ItemCandy;

Json::Value listOf(std::initializer_list<int> numbers) {
    Json::Value list(Json::arrayValue);
    for (const int number : numbers) list.append(number);
    return list;
}

// Good for one build: a second would append its goals and portals to the lists of the first.
class Builder {
public:
    explicit Builder(unsigned seed) : m_random(seed) {}

    // Belts are laid without a look at obstacles, so they come before the blocks, which keep off
    // them. The contents come last of the pieces and fill what is still free.
    std::string build() {
        drawRules();
        drawGround();
        sometimes(&Builder::addPortal);
        sometimes(&Builder::addBelt);
        sometimes(&Builder::addBlock);
        sometimes(&Builder::addBottomPiece);
        drawContents();
        drawGoals();
        return Json::FastWriter().write(m_level);
    }

private:
    struct Cell {
        int x;
        int y;
    };

    // Both ends are included: between(4, 11) adds a remainder of 0 to 7 to 4. An empty range would
    // divide by zero. The standard fixes the engine's numbers but not those of its distributions,
    // hence the plain remainder.
    int between(int least, int most) { return least + static_cast<int>(m_random() % (most - least + 1)); }
    bool chance(int percent) { return between(0, 99) < percent; }
    // A value listed twice is twice as likely. The list must not be empty.
    int oneOf(std::initializer_list<int> values) { return values.begin()[between(0, std::ssize(values) - 1)]; }
    /// How common a mechanic is in this level: half of them go without it.
    int density(int mostPercent) { return chance(50) ? between(1, mostPercent) : 0; }

    // Counts attempts, not successes, since a step may find no room and add nothing. Two levels in
    // five make no attempt.
    void sometimes(void (Builder::*add)()) {
        for (int count = oneOf({0, 0, 1, 2, 3}); count > 0; --count) (this->*add)();
    }

    // Cells count y from the bottom, while the grids store the top row first: at height 9, y 0 is
    // row 8. The lookup creates what is missing, so a column past the edge would widen the row
    // instead of failing.
    Json::Value& at(const char* grid, Cell cell) { return m_level[grid][m_height - 1 - cell.y][cell.x]; }
    int valueAt(const char* grid, Cell cell) { return at(grid, cell).asInt(); }
    bool isSolid(Cell cell) { return isSolidTile(TileType{valueAt("tile_bg", cell)}); }
    /// The bottom-left cell of an area of that size.
    Cell anyCell(int columns = 1, int rows = 1) { return {between(0, m_width - columns), between(0, m_height - rows)}; }
    // Lists keep y counted from the bottom, unlike the grids.
    void addToList(const char* key, Cell cell) { m_level[key].append(listOf({cell.x, cell.y})); }

    static void forEachIn(Cell corner, int columns, int rows, const std::function<void(Cell)>& visit) {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) visit({corner.x + x, corner.y + y});
        }
    }
    void forEachCell(const std::function<void(Cell)>& visit) const { forEachIn({0, 0}, m_width, m_height, visit); }

    void drawRules() {
        m_level["boxWidth"] = m_width = between(4, 11);
        m_level["boxHeight"] = m_height = between(4, 9);
        const int mode = oneOf({1, 1, 1, 2, 3, 3, 4, 5});
        m_level["gameModeName"] = mode;
        m_level["Limit"] = isTimedMode(mode) ? between(10, 40) : between(3, 18);
        const int colours = oneOf({2, 3, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 7});
        // A board with too many cells for its colours gets one colour more, so 2 becomes 3.
        m_level["numberOfColours"] = m_width * m_height > mostCellsForColours(colours) ? colours + 1 : colours;
        m_level["bloodOfMonster"] = between(1, 16);
        m_level["gameScores"] = listOf({500, 5000, 20000});
        for (const DropWeight& weight : kDropWeights) m_level[weight.key] = chance(15) ? between(1, 60) : 0;
    }

    void drawGround() {
        const int holes = density(12);
        const int gaps = density(12);
        const int exits = density(100);
        const int entrances = oneOf({100, 100, 100, 70, 20});
        forEachCell([&](Cell cell) {
            for (const char* grid :
                 {"tile_candy", "tile_jelly", "tile_lock", "tile_buff", "tile_bottom", "tile_special"}) {
                // Gives each grid its full size and a zero in every cell, which the later steps
                // take to mean free.
                at(grid, cell) = 0;
            }
            TileType type = TileNormal;
            // The division is whole: exits of 80 means 80% in the bottom row and 1% elsewhere, and
            // below 50 none elsewhere. Each later test overrides the earlier ones, so a hole wins
            // over an entrance.
            if (chance(cell.y == 0 ? exits : exits / 50)) type = TileExit;
            if (chance(cell.y == m_height - 1 ? entrances : 2)) type = TileEntrance;
            if (chance(gaps)) type = TileEmpty;
            if (chance(holes)) type = TileNone;
            at("tile_bg", cell) = type;
        });
        // Holes or a low chance can leave the top row without an entrance, so one is forced here,
        // after the loop. Portals take only normal tiles and can't replace it.
        at("tile_bg", {between(0, m_width - 1), m_height - 1}) = TileEntrance;
    }

    /// Anywhere, so that some lead in a circle.
    void addPortal() {
        const Cell in = anyCell();
        const Cell out = anyCell();
        // Both ends are tested before either is written, so the two lists grow together and the
        // ends of a pair share an index.
        if (valueAt("tile_bg", in) != TileNormal || valueAt("tile_bg", out) != TileNormal) return;
        at("tile_bg", in) = TilePortalIn;
        at("tile_bg", out) = TilePortalOut;
        addToList("portalsIn", in);
        addToList("portalsOut", out);
    }

    /// Returns the last cell.
    Cell layBelt(Cell cell, TileState direction, Step step, int length) {
        // From (2, 3) to the right with length 4, this fills x 2 to 5 and the method returns (5,
        // 3).
        for (int i = 0; i < length; ++i) at("tile_special", {cell.x + step.dx * i, cell.y + step.dy * i}) = direction;
        return {cell.x + step.dx * (length - 1), cell.y + step.dy * (length - 1)};
    }

    /// Belts that cross break one another, which leaves chains that don't close.
    void addBelt() {
        // The square is side + 1 cells wide, at most 4, which fits even the smallest board.
        const int side = between(1, 3);
        const Cell start = anyCell(side + 1, side + 1);
        const Cell far{start.x + side, start.y + side};
        switch (between(0, 3)) {
            case 0: layBelt(start, TileStateRight, board::kRight, side + 1); break;
            case 1: layBelt(far, TileStateDown, board::kDown, side + 1); break;
            // Two rows that run opposite ways and feed each other: the end of each is listed as a
            // way in, with the start of the other as its way out. From (0, 0) with side 3, (3, 0)
            // leads to (3, 3), and (0, 3) back to (0, 0).
            case 2:
                addToList("conveyorBeltsIn", layBelt(start, TileStateRight, board::kRight, side + 1));
                addToList("conveyorBeltsOut", far);
                addToList("conveyorBeltsIn", layBelt(far, TileStateLeft, board::kLeft, side + 1));
                addToList("conveyorBeltsOut", start);
                break;
            // A closed ring. Each run stops one cell short of the corner where the next begins, so
            // side 2 gives four runs of 2, the 8 border cells of a 3 by 3 square.
            default:
                layBelt(start, TileStateRight, board::kRight, side);
                layBelt({far.x, start.y}, TileStateUp, board::kUp, side);
                layBelt(far, TileStateLeft, board::kLeft, side);
                layBelt({start.x, far.y}, TileStateDown, board::kDown, side);
        }
    }

    void addBlock() {
        const Cell corner = anyCell(2, 2);
        const int type = oneOf({ObstructMonsterBoss, ObstructRotateBomb, ObstructFruitDish});
        bool fits = true;
        forEachIn(corner, 2, 2, [&](Cell cell) {
            fits = fits && isSolid(cell) && valueAt("tile_lock", cell) == 0 && valueAt("tile_special", cell) == 0;
        });
        // All four cells carry the same type, and only once all four have passed.
        if (fits) forEachIn(corner, 2, 2, [&](Cell cell) { at("tile_lock", cell) = type; });
    }

    void addBottomPiece() {
        // Columns and rows, indexed by the distance from BottomOne, so the order must follow the
        // codes up to BottomSixUp.
        constexpr Step kSizes[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}};
        const int type = between(BottomOne, BottomSixUp);
        const auto [columns, rows] = kSizes[type - BottomOne];
        const Cell corner = anyCell(columns, rows);
        bool fits = true;
        forEachIn(corner, columns, rows,
                  [&](Cell cell) { fits = fits && isSolid(cell) && valueAt("tile_jelly", cell) == 0; });
        if (!fits) return;
        // The piece is noted only at its bottom-left cell, but every cell of it gets a cover.
        // Those covers also turn away a later piece that would overlap.
        at("tile_bottom", corner) = type;
        forEachIn(corner, columns, rows,
                  [&](Cell cell) { at("tile_jelly", cell) = between(CoverBottom1, CoverBottom2); });
    }

    int anySmallObstacle() {
        // Draws again until the code is an obstacle and not a large one, so the accepted codes are
        // equally likely. One result in four is then swapped for a code from the short list.
        for (;;) {
            const ObstructType type{between(ObstructIce1, ObstructFruitDish)};
            if (isObstacle(type) && !isLargeObstacle(type)) return chance(25) ? oneOf({13, 41, 42}) : int{type};
        }
    }

    void drawContents() {
        // These chances are drawn once for the whole level, so one level can be crowded and the
        // next bare.
        const int obstacles = between(0, 22);
        const int covers = density(50);
        const int items = density(12);
        const int specials = density(20);
        const int overlays = density(20);
        forEachCell([&](Cell cell) {
            if (!isSolid(cell)) return;
            if (valueAt("tile_jelly", cell) == 0 && chance(covers))
                at("tile_jelly", cell) = between(CoverIce1, CoverJelly);
            if (valueAt("tile_lock", cell) == 0 && chance(obstacles)) at("tile_lock", cell) = anySmallObstacle();

            const ObstructType obstacle{valueAt("tile_lock", cell)};
            // The chance to leave the cell without a piece: 3% if it is open or caged, 90% under
            // another obstacle. It must follow the obstacle draw above to see its result.
            if (chance(obstacle == ObstructNone || isCage(obstacle) ? 3 : 90)) return;
            if (chance(items)) {
                at("tile_candy", cell) = oneOf({8, 8, 13, 14, 9, 10, 29, 30, 31, 60, 61, 62, 63});
                // An item takes the place of a candy, so it gets neither a bomb nor an overlay.
                return;
            }
            at("tile_candy", cell) = chance(10) ? between(1, kPlainColourCount) : kAnyColour;
            if (chance(specials)) m_level["bomb"].append(listOf({cell.x, cell.y, between(HornBomb, ColorBomb)}));
            if (chance(overlays)) at("tile_buff", cell) = between(BufferBubble, BufferWrap2);
        });
    }

    /// One goal that play will meet sooner or later, and at times a second that may be out of reach.
    void drawGoals() {
        const auto addGoal = [this](int code, int count) {
            Json::Value& goal = m_level["candyTarget"].append(Json::objectValue);
            goal["candyType"] = code;
            goal["candyNum"] = count;
        };
        const int colour = between(Candy0, Candy1);
        addGoal(colour, between(3, 60));
        if (chance(40)) return;
        // Picked without a look at what the board holds.
        const int code =
            oneOf({CandyAnimal, CandyAnimal, CandyDrop1, GoalBoss, GoalGem, CandyBubble, GoalJelly, GoalBottomPieces,
                   GoalFlower, GoalStone, GoalCage, GoalFruitDish, GoalFirecracker, GoalSpecials});
        addGoal(code, between(1, 4));
    }

    std::mt19937 m_random;
    Json::Value m_level;
    // Zero until the rules are drawn; picking a cell before that would divide by zero.
    int m_width = 0;
    int m_height = 0;
};

}  // namespace

std::string makeRandomLevel(unsigned seed) {
    return Builder(seed).build();
}
