/*
 * Fires the special pieces waiting in m_pReadyToRemoveTiles one after another, then has the rest
 * of the set cleared. Each blast schedules the clearing of the cells it reaches and returns the
 * seconds the chain waits before its next round. Specials that it hits usually join the same set
 * and fire in a later round, and jelly is marked on the tiles as the blast passes. The sweep over
 * the whole board works without the set: it fires or clears each cell when the wave arrives there.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

/// When a blast clears its cells, and when the chain goes on.
struct Timing {
    // Counted from the blast. In each timing below it is shorter than `next`, so the cells are
    // clear before the next special fires.
    float clear;
    float next;
};

constexpr Timing kPlainBlast{0.1f, 0.125f};
constexpr Timing kCrossBlast{0.2f, 0.25f};
constexpr Timing kBigRectBlast{0.4f, 0.5f};
/// A special clears its own cell after this share of the time for which the chain waits.
constexpr float kOwnClearShare = 0.6f;
/// How long the chain waits for a cell that has nothing to fire.
constexpr float kDudSeconds = 0.25f;
constexpr float kChainEndSeconds = 0.125f;
constexpr float kSweepSecondsPerCell = 0.08f;
constexpr int kBigColourScore = 2 * Tile::kSpecialScore;

// Null has to be tested here, because VELDRIM_checkTheKjhgfdCanSpeadJelly answers true for it.
bool isJellySource(const Tile* tile) {
    return tile && tile->hasOpenJelly() && ZUVOGameChest::VELDRIM_checkTheKjhgfdCanSpeadJelly(tile);
}

// Needs a tile that is not null. A tile with an animal is passed over, though it does not stop
// jelly from being carried further.
void markForJelly(Tile* tile) {
    if (!tile->holdsAnimal() && ZUVOGameChest::VELDRIM_checkTheKjhgfdCanSpeadJelly(tile)) {
        tile->setVELDRIM_IsCreaseJelly(true);
    }
}

}  // namespace

// The chain

void ZUVOGameChest::VELDRIM_clearsKjhgfdBombse() {
    lock();
    // Searched afresh in each round, since the last blast may have added tiles to the set or
    // emptied some.
    const auto next =
        std::ranges::find_if(*m_pReadyToRemoveTiles, [](const Tile* tile) { return tile->holdsLiveSpecial(); });
    if (next == m_pReadyToRemoveTiles->end()) {
        after(kChainEndSeconds, [this] { VELDRIM_clearTheKjhgfdTile(); });
    } else {
        // The special fires now, while the argument is worked out; only the next round waits for
        // the seconds it returns.
        after(VELDRIM_clearsKjhgfdBomb(*next), [this] { VELDRIM_clearsKjhgfdBombse(); });
    }
}

void ZUVOGameChest::VELDRIM_clearsKjhgfdBombsInBox(float) {
    stopVELDRIM_TipsTimer();
    // Comes before the specials are collected, because the move search keeps the tiles of its hint
    // in the same set.
    VELDRIM_clearsKjhgfdReadyToRemove();
    // Sends the next settling of the board to decideResult.
    m_eGameState = GameStateBombsInBox;
    for (Tile* tile : tilesWhere(&Tile::holdsSpecial)) m_pReadyToRemoveTiles->add(tile);
    VELDRIM_clearsKjhgfdBombse();
}

float ZUVOGameChest::VELDRIM_clearsKjhgfdBomb(Tile* tile) {
    const BombType bomb = tile->bombType();
    m_pReadyToRemoveTiles->remove(tile);
    // The parts of a combination were reported when it was made.
    if (bomb >= HornBomb && bomb <= ColorBomb) reportSpecial(tile);
    const float seconds = fireSpecial(tile, bomb);
    // A plain line blast waits 0.125 seconds, so its own cell clears after 0.075. A colour bomb
    // returns 0 and clears its cell without delay.
    VELDRIM_clearsKjhgfdTileWithDelay(tile, seconds * kOwnClearShare);
    return seconds;
}

float ZUVOGameChest::fireSpecial(Tile* tile, BombType bomb) {
    switch (bomb) {
        case HornBomb: return VELDRIM_clearsKjhgfdHornBomb(tile);
        case VertBomb: return VELDRIM_clearsKjhgfdVertBomb(tile);
        case RectBomb: return VELDRIM_clearsKjhgfdRectBomb(tile);
        case ColorBomb: return VELDRIM_clearsKjhgfdColorBomb(tile);
        case CrossBomb: return VELDRIM_clearsKjhgfdCrossBomb(tile);
        case BigRectBomb: return VELDRIM_clearsKjhgfdBigRectBomb(tile);
        case BigCrossBomb: return VELDRIM_clearsKjhgfdBigCrossBomb(tile);
        case BigColorBomb: return VELDRIM_clearsKjhgfdBigColorBomb(tile);
        default: return kDudSeconds;
    }
}

// One cell

void ZUVOGameChest::VELDRIM_clearsKjhgfdTileWithDelay(Tile* tile, float delay) {
    // The refill is asked to wait a margin longer than the clearing, so that nothing falls into a
    // cell still in use.
    VELDRIM_setDelayKjhgfdToRepair(delay + kRefillMargin);
    afterBeforeRefill(delay, [tile] { VELDRIM_onKjhgfdClearTileWithDelay(tile); });
}

void ZUVOGameChest::VELDRIM_clearsKjhgfdOrExplode(Tile* tile, float delay) {
    VELDRIM_setDelayKjhgfdToRepair(delay + kRefillMargin);
    // Whether the cell fires or is simply cleared is decided when the delay is over, by what it
    // holds then.
    afterBeforeRefill(delay, [this, tile] { VELDRIM_onKjhgfdClearOrExplode(tile); });
}

void ZUVOGameChest::VELDRIM_onKjhgfdClearOrExplode(Tile* tile) {
    // A BigColorBomb is only cleared: the sweep also visits its own origin, and firing it there
    // would start the sweep over again. The wait returned by other specials is not needed, as the
    // sweep keeps its own time.
    if (tile->holdsLiveSpecial() && tile->bombType() != BigColorBomb) {
        VELDRIM_clearsKjhgfdBomb(tile);
    } else {
        tile->clear();
    }
}

/// A special in the way joins the chain, unless it is of the `collected` kind and would only repeat this blast.
void ZUVOGameChest::blast(Tile* tile, float delay, BombType collected) {
    // An animal standing on an exit is left alone.
    if (tile->holdsAnimal() && tile->getVELDRIM_TheTileType() == TileExit) return;
    // In a HornBomb's row another HornBomb is cleared like a plain piece, while a VertBomb joins
    // the chain and fires. With BombNone no kind is collected.
    if (tile->holdsSpecial() && tile->bombType() != collected) {
        m_pReadyToRemoveTiles->add(tile);
        return;
    }
    // It will not fire on its own, so it is reported here and not in VELDRIM_clearsKjhgfdBomb.
    if (tile->holdsSpecial()) reportSpecial(tile);
    VELDRIM_clearsKjhgfdTileWithDelay(tile, delay);
}

bool ZUVOGameChest::VELDRIM_checkTheKjhgfdCanSpeadJelly(const Tile* tile) {
    return !tile || (!tile->hasObstacle() && !(tile->holdsCandy() && isHitByNeighbours(tile->candyType())));
}

// Lines

/// Walks away from `origin` both ways. Jelly is picked up where it lies and carried until something blocks it.
void ZUVOGameChest::blastLine(const Tile* origin, Step along, float delay, BombType collected, bool carriesJelly) {
    // A big cross at the edge of the board asks for lines beside the board, which have no origin.
    if (!origin) return;
    for (const Step direction : {-along, along}) {
        // Starts anew for each direction, so that an obstacle on one side does not stop the jelly
        // on the other.
        bool isCarrying = carriesJelly || isJellySource(origin);
        for (Tile* tile = neighbourOf(origin, direction); tile; tile = neighbourOf(tile, direction)) {
            // With open jelly on the second cell and an obstacle on the fourth, cells two and
            // three are marked. Beyond the obstacle, marking resumes only at a cell with open
            // jelly of its own.
            isCarrying = VELDRIM_checkTheKjhgfdCanSpeadJelly(tile) && (isCarrying || tile->hasOpenJelly());
            if (isCarrying) markForJelly(tile);
            blast(tile, delay, collected);
        }
    }
}

float ZUVOGameChest::VELDRIM_clearsKjhgfdHornBomb(Tile* tile) {
    log::debug("clear horizontal bomb!");
    VELDRIM_explodeKjhgfdAtTile(tile, HornBomb);
    blastLine(tile, kRight, kPlainBlast.clear, HornBomb, false);
    return kPlainBlast.next;
}

float ZUVOGameChest::VELDRIM_clearsKjhgfdVertBomb(Tile* tile) {
    log::debug("clear vert bomb!");
    VELDRIM_explodeKjhgfdAtTile(tile, VertBomb);
    blastLine(tile, kUp, kPlainBlast.clear, VertBomb, false);
    return kPlainBlast.next;
}

float ZUVOGameChest::VELDRIM_clearsKjhgfdCrossBomb(Tile* tile) {
    VELDRIM_showScoresKjhgfdTips(Tile::kSpecialScore, tile);
    VELDRIM_explodeKjhgfdAtTile(tile, CrossBomb);
    // Each arm collects the kind that fires along it: HornBomb in the row, VertBomb in the column.
    blastLine(tile, kRight, kCrossBlast.clear, HornBomb, false);
    blastLine(tile, kUp, kCrossBlast.clear, VertBomb, false);
    return kCrossBlast.next;
}

/// The four cells diagonally next to the centre lie on a row and on a column, and are hit twice.
float ZUVOGameChest::VELDRIM_clearsKjhgfdBigCrossBomb(Tile* tile) {
    VELDRIM_showScoresKjhgfdTips(Tile::kSpecialScore, tile);
    VELDRIM_explodeKjhgfdAtTile(tile, BigCrossBomb);
    const bool hasJelly = isJellySource(tile);
    // None of the six lines below visits the centre, so it is marked here.
    if (hasJelly) markForJelly(tile);
    for (const Step along : {kRight, kUp}) {
        // Swapping the parts turns a step along the row into one along the column, and the
        // reverse.
        const Step across{along.dy, along.dx};
        for (const int line : {-1, 0, 1}) {
            // A line skips its own origin. The origins of the outer lines are still hit, as they
            // lie on the middle line of the other direction.
            blastLine(neighbourOf(tile, across, line), along, kCrossBlast.clear, BombNone, hasJelly);
        }
    }
    return kCrossBlast.next;
}

// Areas

TileList ZUVOGameChest::squareAround(const Tile* centre, int radius) const {
    TileList square;
    // Includes the centre: radius 1 gives 9 cells and radius 2 gives 25, fewer at the edge, where
    // cells off the board are left out.
    for (int dx = -radius; dx <= radius; ++dx) {
        for (int dy = -radius; dy <= radius; ++dy) {
            if (Tile* tile = neighbourOf(centre, {dx, dy})) square.push_back(tile);
        }
    }
    return square;
}

float ZUVOGameChest::VELDRIM_clearsKjhgfdRectBomb(Tile* tile) {
    log::debug("clear horizontal bomb!");
    const bool hasJelly = isJellySource(tile);
    VELDRIM_explodeKjhgfdAtTile(tile, RectBomb);
    for (Tile* hit : squareAround(tile, 1)) {
        if (hasJelly) markForJelly(hit);
        blast(hit, kPlainBlast.clear, BombNone);
    }
    return kPlainBlast.next;
}

float ZUVOGameChest::VELDRIM_clearsKjhgfdBigRectBomb(Tile* tile) {
    VELDRIM_showScoresKjhgfdTips(Tile::kSpecialScore, tile);
    const bool hasJelly = isJellySource(tile);
    VELDRIM_explodeKjhgfdAtTile(tile, BigRectBomb);
    for (Tile* hit : squareAround(tile, 2)) {
        if (hasJelly) markForJelly(hit);
        // Spares animals wherever they stand, whereas blast() spares them only on an exit.
        if (!hit->holdsAnimal()) blast(hit, kBigRectBlast.clear, BombNone);
    }
    return kBigRectBlast.next;
}

// Colours

float ZUVOGameChest::VELDRIM_clearsKjhgfdColorBomb(Tile* tile) {
    log::debug("clear color bomb!");
    if (!tile || !tile->holdsCandy()) return 0;
    TileList struck = strikeList(tile, candiesOf(colourToStrike(tile), tile->hasOpenJelly()));
    appendBosses(struck);
    // The strike's duration goes to the refill and not to the chain, which gets 0 and goes on at
    // once.
    VELDRIM_setDelayKjhgfdToRepair(VELDRIM_colorBombKjhgfdEffect(struck) + kRefillMargin);
    return 0;
}

CandyType ZUVOGameChest::colourToStrike(const Tile* tile) const {
    // Used only when the board has no plain candy. Otherwise a candy is drawn, not a colour, so a
    // colour with ten candies is twice as likely as one with five.
    const CandyType fallback{randomBelow(m_nNumberOfColours)};
    if (isPlainColour(tile->candyType())) return tile->candyType();
    const TileList plain =
        tilesWhere([](const Tile& other) { return other.holdsCandy() && isPlainColour(other.candyType()); });
    return plain.empty() ? fallback : randomOf(plain)->candyType();
}

/// Those that a colour bomb would strike; with `spreadsJelly`, the free ones are marked for it.
TileList ZUVOGameChest::candiesOf(CandyType colour, bool spreadsJelly) {
    TileList candies =
        tilesWhere([colour](const Tile& tile) { return tile.holdsCandyOf(colour) && tile.bombType() != ColorBomb; });
    for (Tile* tile : candies) {
        if (spreadsJelly) markForJelly(tile);
    }
    return candies;
}

/// The origin, then the targets in random order.
TileList ZUVOGameChest::strikeList(Tile* origin, const TileList& targets) {
    // Only the targets are shuffled; the origin is put in front afterwards, so it stays first.
    Array ordered;
    for (Tile* target : targets) ordered.add(target);
    const Ref<Array> shuffled = ZUVODataManagers::getInstance()->VELDRIM_randomKjhgfdArrayItems(&ordered);
    TileList list{origin};
    for (Object* target : *shuffled) list.push_back(as<Tile>(target));
    return list;
}

void ZUVOGameChest::appendBosses(TileList& list) const {
    for (Tile* boss : VELDRIM_getMonsterKjhgfdBossArray()) list.push_back(boss);
}

// The whole board

float ZUVOGameChest::VELDRIM_clearsKjhgfdBigColorBomb(Tile* tile) {
    VELDRIM_showScoresKjhgfdTips(kBigColourScore, tile);
    if (tile->getVELDRIM_IsCreaseJelly()) {
        for (Tile* hit : tiles()) {
            if (VELDRIM_checkTheKjhgfdCanSpeadJelly(hit)) hit->setVELDRIM_IsCreaseJelly(true);
        }
    }
    return VELDRIM_clearsKjhgfdAllTilesFrom(0, tile, false);
}

float ZUVOGameChest::VELDRIM_clearsKjhgfdAllTilesFrom(float delay, Tile* origin, bool twoByTwo) {
    m_bIsClearingAnyTypeOfBombFlg = true;
    // A two by two origin sends the wave from the middle of its block, not of its tile.
    const Vec2 centre = origin->centre() + (twoByTwo ? kToBlockCentre : Vec2{});
    const float start = VELDRIM_addClearKjhgfdAllAramature(delay, centre);
    float end = 0;
    for (Tile* tile : m_tilesByColumn) {
        // The wave needs 0.08 seconds per cell of straight distance, so a tile three cells away is
        // reached 0.24 seconds after the start.
        const float arrival = start + kSweepSecondsPerCell * tile->centre().distance(centre) / kCellSize;
        VELDRIM_clearsKjhgfdOrExplode(tile, arrival);
        end = std::max(end, arrival);
    }
    // The arrival at the farthest tile, start included, for callers that must wait for the sweep.
    return end;
}

void ZUVOGameChest::VELDRIM_testKjhgfdClearAll() {
    lock();
    VELDRIM_setDelayKjhgfdToRepair(VELDRIM_clearsKjhgfdAllTilesFrom(0, VELDRIM_getKjhgfdTile(0, 0), false));
    VELDRIM_repairsKjhgfd();
}
