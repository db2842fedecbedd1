/*
 * Resolves a swap of two special pieces, or of a colour bomb with another piece. Pairs with a
 * combined form turn the second piece into that form and queue it in m_pReadyToRemoveTiles. A
 * colour bomb with another kind of partner instead strikes the candies of the partner's colour,
 * clearing them if the partner is ordinary and turning them into specials if it is not.
 */
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"

using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kDoubleColourBombDelay = 0.1f;

/// The stronger special that two make; none for any other pair.
constexpr BombType combinationOf(BombType a, BombType b) {
    if (isStripe(a) && isStripe(b)) return CrossBomb;
    if ((isStripe(a) && b == RectBomb) || (a == RectBomb && isStripe(b))) return BigCrossBomb;
    if (a == RectBomb && b == RectBomb) return BigRectBomb;
    // A colour bomb with any other kind gives BombNone here, so callers have to handle that pair
    // themselves.
    return a == ColorBomb && b == ColorBomb ? BigColorBomb : BombNone;
}

/// When either cell has jelly, both get it, and so will what they strike.
bool shareJelly(Tile* a, Tile* b) {
    if (!a->hasOpenJelly() && !b->hasOpenJelly()) return false;
    a->setVELDRIM_IsCreaseJelly(true);
    b->setVELDRIM_IsCreaseJelly(true);
    return true;
}

}  // namespace

bool ZUVOGameChest::canCombine(const Tile* first, const Tile* second) {
    if (!VELDRIM_checkTheKjhgfdIsMatchableCandyTile(first) || !VELDRIM_checkTheKjhgfdIsMatchableCandyTile(second)) {
        return false;
    }
    return first->bombType() == ColorBomb || second->bombType() == ColorBomb ||
           combinationOf(first->bombType(), second->bombType()) != BombNone;
}

// A result of 0 does not mean that nothing happened: it is returned for a refused pair, but also
// for combinations that need no wait.
float ZUVOGameChest::VELDRIM_checkTheKjhgfdColorBomb(Tile* first, Tile* second) {
    if (!canCombine(first, second)) return 0;
    const BombType combination = combinationOf(first->bombType(), second->bombType());
    if (combination == BombNone) {
        return first->bombType() == ColorBomb ? combineWithColourBomb(first, second)
                                              : combineWithColourBomb(second, first);
    }

    // Both are reported before the lines below overwrite their bomb types.
    reportSpecial(first);
    reportSpecial(second);
    // The first piece becomes ordinary, so just the second one carries the combined blast.
    first->getVELDRIM_TheCandy()->setVELDRIM_TheBombType(BombNone);
    second->getVELDRIM_TheCandy()->VELDRIM_changedKjhgfdToBomb(combination, true);
    m_pReadyToRemoveTiles->add(second);
    if (combination != BigColorBomb) return 0;
    shareJelly(first, second);
    return kDoubleColourBombDelay;
}

float ZUVOGameChest::combineWithColourBomb(Tile* colourBomb, Tile* partner) {
    VELDRIM_showScoresKjhgfdTips(Tile::kSpecialScore, colourBomb);
    reportSpecial(colourBomb);
    const bool spreadsJelly = shareJelly(colourBomb, partner);
    colourBomb->getVELDRIM_TheCandy()->setVELDRIM_TheBombType(BombNone);
    m_pReadyToRemoveTiles->add(colourBomb);

    const TileList targets = candiesOf(partner->candyType(), spreadsJelly);
    // The colour bomb's cell comes first in the list, as the origin of the bolts; the cells to
    // strike follow.
    TileList struck = strikeList(colourBomb, targets);
    if (!partner->holdsSpecial()) {
        appendBosses(struck);
        return VELDRIM_colorBombKjhgfdEffect(struck);
    }

    // On jelly, the new specials fire in the order of their cells.
    for (Tile* target : targets) {
        if (spreadsJelly && !target->hasObstacle()) m_pReadyToRemoveTiles->add(target);
    }
    const float seconds = VELDRIM_colorBombChangeKjhgfdBomb(partner->bombType(), struck);
    // Holds the refill back until the last strike is over, so the converted pieces do not fall in
    // the meantime.
    VELDRIM_setDelayKjhgfdToRepair(seconds + kRefillMargin);
    return seconds;
}

float ZUVOGameChest::VELDRIM_colorBombChangeKjhgfdBomb(BombType bomb, const TileList& tiles) {
    // Entry 0 is the origin, so strike number index hits entry index + 1. With three entries,
    // strikes 0 and 1 are made and strikeTime(4) is returned, which leaves some time after the
    // last one.
    for (int index = 0; index + 1 < std::ssize(tiles); ++index) {
        Tile* target = tiles[index + 1];
        addConversionEffect(tiles.front(), target, index);
        m_pReadyToRemoveTiles->add(target);
        afterBeforeRefill(strikeTime(index), [this, bomb, target] { VELDRIM_onKjhgfdCheckColorBombV2(bomb, target); });
    }
    return strikeTime(static_cast<int>(tiles.size()) + 1);
}

void ZUVOGameChest::VELDRIM_onKjhgfdCheckColorBombV2(BombType bomb, Tile* tile) {
    // Done before the checks, so jelly is handled even when the piece has gone or is already
    // special.
    tile->VELDRIM_checkAdddKjhgfdJelly();
    if (!tile->holdsCandy() || tile->holdsSpecial()) return;
    // Drawn per target, so the stripes may point either way, whatever the partner's direction was.
    if (isStripe(bomb)) bomb = randomBelow(2) == 1 ? VertBomb : HornBomb;
    tile->getVELDRIM_TheCandy()->VELDRIM_changedKjhgfdToBomb(bomb, true);
}
