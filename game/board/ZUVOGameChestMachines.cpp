/*
 * Counts hits on machines and turns them into throws at other cells, and collects flowers.
 * VELDRIM_machineKjhgfdChanged fires once enough hits have come in, while a bubble machine keeps
 * its count until VELDRIM_checkTheKjhgfdBubbleMachine reads it. Paint, ice and bubbles all fly
 * through throwNode, which hands the landing step to afterBeforeRefill. Paint and ice change the
 * cell's data at launch and its look on landing; a bubble changes nothing until it lands. The
 * floats returned are the seconds to wait, 0 for none.
 */
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyObstructs.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr int kHitsToFire = 3;
constexpr int kMachineThrows = 3;
constexpr int kColourMachineThrows = 6;
constexpr int kTargetDraws = 1001;
constexpr float kThrowHeight = 200;
/// A throw, and a moment to see where it has landed.
constexpr float kVolleySeconds = 1.15f;

}  // namespace

float ZUVOGameChest::VELDRIM_machineKjhgfdChanged(ObstructType type, Tile* tile, TileSet*) {
    ZUVOMyObstructs* machine = tile->getVELDRIM_TheObstruct();
    if (!machine) return 0;
    if (isFlower(type)) return VELDRIM_affectKjhgfdFlower(tile);

    // A bubble machine keeps its hits until the end of the move.
    const bool isDue = machine->countHit() >= kHitsToFire && type != ObstructBubbleMachine;
    // The hit has been counted by now, for a bubble machine too, since countHit stands first in
    // the condition. A colour machine returns here because firing takes its obstacle off the tile;
    // if it has to wait instead, its count is left as it is.
    if (isDue && isColourMachine(type)) return fireColourMachine(tile);

    bool hasThrown = false;
    if (isDue) {
        // The hits are spent before a target is drawn, so a machine that finds none still starts
        // again from zero, and the result is 0 seconds.
        machine->setVELDRIM_TheInfluencedCounts(0);
        if (isCandyMachine(type)) hasThrown = throwCandies(tile, candyOfMachine(type), kMachineThrows);
        if (type == ObstructIceMachine) hasThrown = freezeCandies(tile);
    }
    machine->VELDRIM_influencedByKjhgfdSurrounds();
    return hasThrown ? kVolleySeconds : 0;
}

float ZUVOGameChest::fireColourMachine(Tile* machine) {
    // The explosion would blow away what it paints.
    if (m_bIsClearingAnyTypeOfBombFlg) {
        m_pWaitingMachineTiles->add(machine);
        return 0;
    }
    // The colour is read and the throws are made while the obstacle is still there to be asked for
    // its type. The machine then goes even if no target was found.
    const CandyType colour = colourOfMachine(machine->getVELDRIM_TheObstructType());
    const bool hasThrown = throwCandies(machine, colour, kColourMachineThrows);
    machine->getVELDRIM_TheObstruct()->disappear();
    machine->setObstacle(ObstructNone, nullptr);
    machine->clear();
    return hasThrown ? kVolleySeconds : 0;
}

bool ZUVOGameChest::throwCandies(const Tile* machine, CandyType type, int count) {
    bool hasThrown = false;
    for (int i = 0; i < count; ++i) {
        // A painted candy has its new kind at once, so it is not drawn twice.
        Tile* target =
            drawTile(kTargetDraws, [&](const Tile& tile) { return isMachineTarget(tile) && tile.candyType() != type; });
        // A failed draw uses up one of the throws, so `count` is an upper limit.
        if (!target) continue;
        throwPaint(machine, target, type);
        hasThrown = true;
    }
    return hasThrown;
}

bool ZUVOGameChest::freezeCandies(const Tile* machine) {
    bool hasThrown = false;
    for (int i = 0; i < kMachineThrows; ++i) {
        Tile* target = drawTile(kTargetDraws, [this](const Tile& tile) { return isMachineTarget(tile); });
        const Ref<ZUVOMyObstructs> ice = ZUVOMyObstructs::create(ObstructIce1);
        if (!target || !ice) continue;
        // This reference keeps the candy alive once the tile lets go of it, so that its sprite can
        // stay until the ice lands.
        const Ref<ZUVOCandys> frozen = target->getVELDRIM_TheCandy();
        target->setPiece(nullptr);
        target->setObstacle(ObstructIce1, ice);
        // The ice remains as the cell's obstacle, hence kZObstacle and a landing step that removes
        // only the candy. Paint and bubbles fly at kZFlying and are themselves removed.
        throwNode(ice, machine, target, kZObstacle, [frozen] { VELDRIM_onKjhgfdObstructJumpAnimsEndV1(frozen); });
        hasThrown = true;
    }
    return hasThrown;
}

bool ZUVOGameChest::isMachineTarget(const Tile& tile) const {
    return tile.holdsBareCandy() && !m_pReadyToRemoveTiles->contains(&tile);
}

TileList ZUVOGameChest::VELDRIM_getArrayKjhgfdForLaunch(const TileSet* chosen) const {
    return tilesByColumnWhere([&](const Tile& tile) { return isMachineTarget(tile) && !chosen->contains(&tile); });
}

/// Up to `count` different cells, which are added to `chosen`.
TileList ZUVOGameChest::drawLaunchTargets(int count, TileSet& chosen, const TileTest& suits) const {
    TileList candidates = VELDRIM_getArrayKjhgfdForLaunch(&chosen);
    TileList targets;
    // Ends early when the candidates run out: three wanted with two available gives two.
    // takeRandom has to shorten the list, or unsuitable cells would keep the loop going.
    while (std::ssize(targets) < count && !candidates.empty()) {
        Tile* drawn = takeRandom(candidates);
        // The test comes before the cell goes into `chosen`, so a rejected cell stays free for a
        // later call.
        if (suits(*drawn) && chosen.add(drawn)) targets.push_back(drawn);
    }
    return targets;
}

// The tile must have an obstacle, which VELDRIM_machineKjhgfdChanged has checked. A flower counts
// towards the goal only at ObstructFlower4; before that it just takes the hit.
float ZUVOGameChest::VELDRIM_affectKjhgfdFlower(Tile* tile) {
    ZUVOMyObstructs* flower = tile->getVELDRIM_TheObstruct();
    if (flower->getVELDRIM_TheBlockType() == ObstructFlower4) {
        VELDRIM_updateTheKjhgfdCandySum(GoalFlower, 1, flower->position(), BombNone);
        flower->disappear();
        tile->setObstacle(ObstructNone, nullptr);
    } else {
        flower->VELDRIM_influencedByKjhgfdSurrounds();
    }
    return 0;
}

float ZUVOGameChest::VELDRIM_checkTheKjhgfdBubbleMachine() {
    float seconds = 0;
    TileSet chosen;
    for (const Tile* tile : tilesWith(ObstructBubbleMachine)) {
        ZUVOMyObstructs* machine = tile->getVELDRIM_TheObstruct();
        if (machine->getVELDRIM_TheInfluencedCounts() < kHitsToFire) continue;
        // Hits beyond the third are dropped: five hits give one volley and a count of zero.
        machine->setVELDRIM_TheInfluencedCounts(0);
        machine->VELDRIM_influencedByKjhgfdSurrounds();
        // The machines fire together, so the wait is a single flight and not a sum.
        seconds = kThrowSeconds;

        // `chosen` is shared by the machines of this pass and keeps two bubbles from heading for
        // one cell. The cells cannot tell, since their data does not change during the flight.
        for (Tile* target : drawLaunchTargets(kMachineThrows, chosen, &Tile::holdsBareCandy)) blowBubble(tile, target);
    }
    return seconds;
}

// Throws

/// `landing` holds what it acts on, since the target may be cleared while the piece is in the air.
void ZUVOGameChest::throwNode(Node* thrown, const Tile* from, const Tile* to, int z, std::function<void()> landing) {
    place(m_pChestBg, thrown, from->centre(), z);
    thrown->runAction(act::jumpTo(kThrowSeconds, to->centre(), kThrowHeight, 1));
    afterBeforeRefill(kThrowSeconds, std::move(landing));
}

void ZUVOGameChest::throwPaint(const Tile* from, Tile* target, CandyType type) {
    const Ref<ZUVOCandys> paint = ZUVOCandys::create(type, BombNone, false);
    if (!paint) return;
    const Ref<ZUVOCandys> candy = target->getVELDRIM_TheCandy();
    // Only the kind changes here, so a match during the flight already goes by the new colour; the
    // landing step changes the look.
    candy->setVELDRIM_TheCandyType(type);
    throwNode(paint, from, target, kZFlying, [paint, candy] { VELDRIM_onKjhgfdObstructJumpAnimsEndV2(paint, candy); });
}

void ZUVOGameChest::blowBubble(const Tile* from, Tile* target) {
    const Ref<ZUVOCandys> bubble = ZUVOCandys::create(CandyBubble, BombNone, false);
    if (!bubble) return;
    throwNode(bubble, from, target, kZFlying, [bubble, candy = Ref(target->getVELDRIM_TheCandy())] {
        VELDRIM_onKjhgfdObstructJumpAnimsEndV3(candy);
        bubble->removeFromParent();
    });
}

void ZUVOGameChest::VELDRIM_onKjhgfdObstructJumpAnimsEndV1(Node* frozen) {
    log::debug("VELDRIM_onKjhgfdObstructJumpAnimsEndV1");
    frozen->removeFromParent();
}

void ZUVOGameChest::VELDRIM_onKjhgfdObstructJumpAnimsEndV2(ZUVOCandys* thrown, ZUVOCandys* target) {
    if (!thrown || !target) return;
    log::debug("VELDRIM_onKjhgfdObstructJumpAnimsEndV2:sprayCandyTYpe=%d", thrown->getVELDRIM_TheCandyType());
    thrown->removeFromParent();
    // `thrown` can still be read after leaving its parent because the landing callback holds a
    // reference to it.
    if (!target->hasLeftBoard()) target->VELDRIM_changedToKjhgfdOtherCandy(thrown->getVELDRIM_TheCandyType());
}

void ZUVOGameChest::VELDRIM_onKjhgfdObstructJumpAnimsEndV3(ZUVOCandys* target) {
    if (!target->hasLeftBoard()) target->setVELDRIM_CANDYBuffer(BufferBubble);
}

void ZUVOGameChest::VELDRIM_onKjhgfdObstructJumpAnimsEndV4(ZUVOCandys* thrown, Tile* target) {
    if (!target->holdsCandy()) return thrown->removeFromParent();
    // The old sprite has to go while the tile still points to it, as setPiece then puts the thrown
    // piece in its place.
    target->getVELDRIM_TheCandy()->removeFromParent();
    thrown->setZOrder(kZPiece);
    target->setPiece(thrown);
}
