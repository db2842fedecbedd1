/*
 * Plays a level without a player. chooseSwap collects the goals that are still open, makes a
 * Forecast of each legal swap and takes the one worth most. A Forecast gathers the cells that the
 * swap would clear and those beside its runs when it is built, and worth() then adds up their
 * value. playLevel repeats this, letting the board rest and auditing it between moves, until a
 * dialog opens or a fault turns up. It writes down each step as a line of script.
 */
#include "tools/drive/runner/Bot.h"

#include <algorithm>
#include <set>

#include "framework/ui/Lib_UIDialog.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"
#include "game/play/LevelGoals.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "tools/drive/runner/GameRunner.h"
#include "tools/drive/runner/Inspect.h"

namespace drive {
namespace {

using Tile = ZUVOMyGameTiles;

/// What a player takes to find a move when the clock runs.
constexpr int kThinkSeconds = 2;
/// Far more than any level allows.
constexpr size_t kMostMoves = 2000;

// What things are worth, a plain piece being 1.
constexpr float kGoal = 10;
/// Covers and obstacles are fewer than pieces, and harder to get at.
constexpr float kFixedGoal = 18;
// For an obstacle or drop item that no open goal asks for: more than a plain piece, less than a
// goal.
constexpr float kInTheWay = 5;
// This and the next two are for making a special, on top of what the cleared cells bring.
constexpr float kStripe = 16;
constexpr float kAreaBomb = 22;
constexpr float kColourBomb = 45;
/// Per row from the top: a low move stirs more of the board.
constexpr float kDepth = 0.15f;

/// The goal that a hit on this obstacle serves, if any.
CandyType goalOf(ObstructType obstacle) {
    if (isStone(obstacle)) return GoalStone;
    if (isCage(obstacle)) return GoalCage;
    if (isFlower(obstacle)) return GoalFlower;
    switch (obstacle) {
        case ObstructGems: return GoalGem;
        case ObstructMonsterBoss: return GoalBoss;
        case ObstructFruitDish: return GoalFruitDish;
        case ObstructBubbleMachine: return CandyBubble;
        case ObstructMachineCandy6: return Candy6;
        // Whatever has no goal of its own lands here, so while GoalAddMove is open, worthOfHitting
        // pays the full goal for these too.
        default: return GoalAddMove;
    }
}

/// One swap, thought through as far as its first wave.
class Forecast {
public:
    // When the swap sets specials off, runs aren't looked for. Otherwise both ends are searched,
    // as each piece may complete a run in its new place.
    Forecast(const ZUVOGameChest& board, const std::set<CandyType>& openGoals, const Swap& swap)
        : m_board(board), m_openGoals(openGoals), m_from(at(swap.fromX, swap.fromY)), m_to(at(swap.toX, swap.toY)) {
        if (!combine()) {
            findRuns(m_from);
            findRuns(m_to);
        }
    }

    float worth() const {
        // One cleared cell with open jelly is enough for every other cleared cell without jelly or
        // obstacle to earn the goal's worth.
        const bool spreadsJelly = wants(GoalJelly) && std::ranges::any_of(m_cleared, &Tile::hasOpenJelly);
        // With the top row at 8 and the target in row 2 this adds 0.15 * 6 = 0.9, about one plain
        // piece, so it mostly decides between swaps that are otherwise alike.
        float sum = m_made + kDepth * static_cast<float>(m_board.tiles().last()->getY() - m_to->getY());
        for (const Tile* tile : m_cleared) {
            sum += worthOfClearing(tile);
            if (spreadsJelly && !tile->hasOpenJelly() && !tile->hasObstacle()) sum += kGoal;
        }
        for (const Tile* tile : m_beside) sum += worthOfGrazing(tile);
        for (const Tile* tile : {m_from, m_to}) {
            // Rows count upward. An animal brought from row 5 to row 4 adds 10 * (5 - 4) = 10, and
            // one lifted a row costs 10.
            if (content(tile)->holdsAnimal()) sum += kGoal * static_cast<float>(content(tile)->getY() - tile->getY());
        }
        return sum;
    }

private:
    const Tile* at(int x, int y) const { return m_board.VELDRIM_getKjhgfdTile(x, y); }
    /// The cell whose piece this one has after the swap.
    const Tile* content(const Tile* tile) const { return tile == m_from ? m_to : tile == m_to ? m_from : tile; }
    bool wants(CandyType code) const { return m_openGoals.contains(code); }

    // The piece is looked up as it will be after the swap, but the obstacle on the cell itself,
    // for obstacles don't move. A caged piece still counts towards a run.
    bool runsWith(const Tile* tile, CandyType colour) const {
        return tile && content(tile)->holdsCandyOf(colour) &&
               (!tile->hasObstacle() || isCage(tile->getVELDRIM_TheObstructType()));
    }

    // Goes from the origin both ways until a cell is missing or differs. Two alike on one side and
    // one on the other give a run of 4; anything under 3 comes back empty.
    std::vector<const Tile*> runThrough(const Tile* origin, int dx, int dy) const {
        std::vector<const Tile*> run{origin};
        for (const int sign : {-1, 1}) {
            for (int n = sign;
                 runsWith(at(origin->getX() + n * dx, origin->getY() + n * dy), content(origin)->candyType());
                 n += sign) {
                run.push_back(at(origin->getX() + n * dx, origin->getY() + n * dy));
            }
        }
        return run.size() >= 3 ? run : std::vector<const Tile*>{};
    }

    void findRuns(const Tile* origin) {
        if (!content(origin)->holdsLooseCandy()) return;
        const std::vector<const Tile*> row = runThrough(origin, 1, 0);
        const std::vector<const Tile*> column = runThrough(origin, 0, 1);
        const size_t longest = std::max(row.size(), column.size());
        // The order decides when several fit: five in a line come before a crossing, and a
        // crossing before four. A row of 3 crossed by a column of 4 is thus worth 22, not 16.
        const float made = longest >= 5                      ? kColourBomb
                           : !row.empty() && !column.empty() ? kAreaBomb
                           : longest == 4                    ? kStripe
                                                             : 0;
        m_made += wants(GoalSpecials) ? 2 * made : made;
        for (const auto* run : {&row, &column}) {
            for (const Tile* tile : *run) {
                clear(tile);
                // Only runs graze their neighbours. Cells that a blast reaches add nothing to
                // m_beside.
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    addOnce(m_beside, at(tile->getX() + dx, tile->getY() + dy));
            }
        }
    }

    /// False unless the swap sets specials off by itself.
    bool combine() {
        const BombType a = m_from->bombType();
        const BombType b = m_to->bombType();
        if (a == ColorBomb || b == ColorBomb) {
            // The colour that goes is that of the other piece. If that is a special, a flat 4 * 45
            // = 180 is added for what follows.
            const Tile* partner = a == ColorBomb ? m_to : m_from;
            if (partner->holdsSpecial()) m_made += 4 * kColourBomb;
            for (const Tile* tile : m_board.tiles()) {
                // Uses addOnce, not clear, so the blasts of specials among these cells aren't
                // followed.
                if (tile->holdsCandyOf(partner->candyType())) addOnce(m_cleared, tile);
            }
            return true;
        }
        if (a == BombNone || b == BombNone) return false;
        // Two stripes give 0 and clear the target's row and column. One area bomb widens that to
        // three rows and three columns, and two clear the 5 by 5 square around the target.
        const int areaBombs = (a == RectBomb) + (b == RectBomb);
        clearWhere(m_to, [=](int dx, int dy) {
            return areaBombs == 2 ? dx <= 2 && dy <= 2 : dx <= areaBombs || dy <= areaBombs;
        });
        return true;
    }

    static bool addOnce(std::vector<const Tile*>& tiles, const Tile* tile) {
        if (!tile || std::ranges::find(tiles, tile) != tiles.end()) return false;
        tiles.push_back(tile);
        return true;
    }

    // Clears a cell and follows the blast of a special on it, by way of clearWhere, which calls
    // back here for each cell reached. The early return for a cell already listed ends this chain;
    // without it two stripes in one row would set each other off for ever.
    void clear(const Tile* tile) {
        if (!addOnce(m_cleared, tile)) return;
        switch (content(tile)->bombType()) {
            case HornBomb: return clearWhere(tile, [](int, int dy) { return dy == 0; });
            case VertBomb: return clearWhere(tile, [](int dx, int) { return dx == 0; });
            case RectBomb: return clearWhere(tile, [](int dx, int dy) { return dx <= 1 && dy <= 1; });
            default: return;
        }
    }

    /// `reaches` gets a cell's distances from the centre.
    void clearWhere(const Tile* centre, const std::function<bool(int, int)>& reaches) {
        for (const Tile* tile : m_board.tiles()) {
            if (reaches(std::abs(tile->getX() - centre->getX()), std::abs(tile->getY() - centre->getY()))) clear(tile);
        }
    }

    // A hit counts 18 for an open goal, 10 for a spreading monster or a box of moves, and 5 for
    // the rest.
    float worthOfHitting(ObstructType obstacle) const {
        if (wants(goalOf(obstacle))) return kFixedGoal;
        return obstacle == ObstructSpreadMonster || isAddMoveBox(obstacle) ? kGoal : kInTheWay;
    }

    float worthOfDropItem(CandyType item) const {
        // A firecracker serves any firecracker goal. Another drop item serves a drop goal only if
        // both are hard or both are not.
        const bool isWanted = std::ranges::any_of(m_openGoals, [item](CandyType goal) {
            return isFirecracker(item) ? isFirecracker(goal) || goal == GoalFirecracker
                                       : isDropItem(goal) && isHardDrop(goal) == isHardDrop(item);
        });
        return isWanted ? kFixedGoal : kInTheWay;
    }

    bool isUnderAnimal(const Tile* tile) const {
        // The walk up the column ends at the first missing cell, so an animal beyond a gap isn't
        // seen.
        for (int y = tile->getY() + 1; at(tile->getX(), y); ++y) {
            if (content(at(tile->getX(), y))->holdsAnimal()) return true;
        }
        return false;
    }

    float worthOfClearing(const Tile* tile) const {
        // The obstacle takes the hit, so the piece and cover on its cell count for nothing here.
        if (tile->hasObstacle()) return worthOfHitting(tile->getVELDRIM_TheObstructType());
        if (!content(tile)->holdsCandy()) return 0;
        const ZUVOCandys* piece = content(tile)->getVELDRIM_TheCandy();
        const CandyType kind = content(tile)->candyType();
        const CoverType cover = tile->getVELDRIM_TheCoverType();
        float sum = isDropItem(kind) ? worthOfDropItem(kind) : 1;
        // The bonuses add up: a wanted colour gives 1 + 10 = 11, or 1 + 20 = 21 on grass, and a
        // bubble or ice that is wanted brings 18 more.
        if (isMatchable(kind) && wants(kind) && !piece->getVELDRIM_IsDirty())
            sum += cover == CoverGrass ? 2 * kGoal : kGoal;
        if (piece->getVELDRIM_CANDYBuffer() == BufferBubble && wants(CandyBubble)) sum += kFixedGoal;
        if (content(tile)->holdsSpecial() && wants(GoalSpecials)) sum += kFixedGoal;
        if ((isIceCover(cover) && wants(GoalIce)) || (isBottomCover(cover) && wants(GoalBottomPieces)))
            sum += kFixedGoal;
        if (isUnderAnimal(tile)) sum += kGoal;
        return sum;
    }

    /// A run beside a cell hits some of what may be on it.
    float worthOfGrazing(const Tile* tile) const {
        const ObstructType obstacle = tile->getVELDRIM_TheObstructType();
        // Being grazed earns nothing for these; they count only when their own cell is cleared.
        if (isCage(obstacle) || isHardStone(obstacle) || isAddMoveBox(obstacle)) return 0;
        if (tile->hasObstacle()) return worthOfHitting(obstacle);
        return content(tile)->holdsCandy() && isHitByNeighbours(content(tile)->candyType())
                   ? worthOfDropItem(content(tile)->candyType())
                   : 0;
    }

    // Must stay declared ahead of m_from and m_to, whose initialisers call at() on it. Both
    // references have to outlive the forecast.
    const ZUVOGameChest& m_board;
    const std::set<CandyType>& m_openGoals;
    const Tile* m_from;
    const Tile* m_to;
    std::vector<const Tile*> m_cleared;
    std::vector<const Tile*> m_beside;
    float m_made = 0;
};

// Seconds in a timed level, moves in any other.
int allowance(const ZUVOGUISCENEPlay& screen) {
    return screen.isTimed() ? screen.getTimeLimit() : screen.getMoveLimit();
}

}  // namespace

Swap chooseSwap(const ZUVOGameChest& board) {
    std::set<CandyType> openGoals;
    for (const LevelGoal& goal : levelGoals()) {
        // A goal already met must not draw moves any more, so the set is built anew for each swap.
        if (goal.remaining() > 0) openGoals.insert(goal.code);
    }
    Swap best{};
    // Low enough for the first swap to win even when it is worth less than nothing. Of equals the
    // earlier one stays, which keeps the choice repeatable; without a legal swap the result is all
    // zeros.
    float bestWorth = -1e9f;
    for (const Swap& swap : legalSwaps(board)) {
        const float worth = Forecast(board, openGoals, swap).worth();
        if (worth <= bestWorth) continue;
        best = swap;
        bestWorth = worth;
    }
    return best;
}

Attempt playLevel(GameRunner& game) {
    Attempt attempt;
    const engine::Ref<ZUVOGUISCENEPlay> screen = game.playScreen();
    if (!screen) throw std::runtime_error("there is no board; the screen is " + screenName());
    // Read before the first move, to count from. Granted 20 moves, `spent` is 20 - 20 + 1 = 1
    // before the first swap and 20 when one move is left.
    const int granted = allowance(*screen);
    // Waits for rest, audits the board and says whether another move is due. Each call overwrites
    // the fault, and an open dialog ends the level even without one.
    const auto goesOn = [&] {
        attempt.fault =
            game.runUntilBoardRests() ? auditRestingBoard(*screen->chest()) : "the board never came to rest";
        // This counts lines of script: a timed level adds three per move, any other just one.
        if (attempt.script.size() > kMostMoves) attempt.fault = "the level never ends";
        return attempt.fault.empty() && openDialogs().empty();
    };

    while (goesOn()) {
        if (screen->isTimed()) {
            game.advance(kThinkSeconds);
            // The script gets the same wait, so that replaying it spends the same time on the
            // clock.
            attempt.script.insert(attempt.script.end(), {"wait " + std::to_string(kThinkSeconds), "settle"});
            // Time has passed, so the level may have ended or the board changed since the last
            // check.
            if (!goesOn()) break;
        }
        // Before the move: after the winning one, the bonus spends what is left.
        attempt.spent = std::max(attempt.spent, granted - allowance(*screen) + 1);
        const Swap swap = chooseSwap(*screen->chest());
        game.swipe(swap.fromX, swap.fromY, swap.toX, swap.toY);
        std::string& line = attempt.script.emplace_back("swap");
        for (const int number : {swap.fromX, swap.fromY, swap.toX, swap.toY}) line += " " + std::to_string(number);
    }
    // front() is reached only without a fault, and then the loop can have ended only because a
    // dialog was open, so the list isn't empty.
    attempt.isWon = attempt.fault.empty() && openDialogs().front()->uiName() == CommonData::m_sUIGameWinName;
    attempt.score = ZUVODataManagers::getInstance()->getCurrentLevelScore();
    return attempt;
}

}  // namespace drive
