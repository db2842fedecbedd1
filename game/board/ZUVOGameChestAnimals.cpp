/*
 * Handles two things that happen between matches: animals that stand on an exit, and firecrackers.
 * The exit check queues animals in m_pReadyToRemoveTiles, and the animal action later empties
 * those cells, throwing stripes or paint for two of the kinds, so the check has to run first.
 * Firecrackers need no queue: they are found by scanning the board, and their rockets choose cells
 * through fireworkTargets. Both actions return seconds to wait, with 0 meaning that nothing is
 * under way.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"
#include "game/state/ZUVODataManagers.h"
#include "game/uikit/ZUVORotateFlyToTarget.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr int kLauncherStripes = 5;
constexpr int kBasketCandies = 10;
constexpr CandyType kBasketColour = Candy5;

constexpr int kFireworksPerCracker = 3;
constexpr float kFireworkSpeed = 490;
constexpr float kFireworkEaseRate = 1.2f;
constexpr float kAfterFireworks = 0.1f;
/// The rocket's picture points up.
constexpr float kRocketOffset = 90;

// The range test relies on the machine obstacles from ObstructMachineCandy3 to
// ObstructMachineCandy5 staying next to each other in the enum.
bool isSkippedByFireworks(ObstructType type) {
    return (type >= ObstructMachineCandy3 && type <= ObstructMachineCandy5) || type == ObstructBubbleMachine;
}

/// What a firework goes for first: obstacles, drop items and ice.
bool isWorthAFirework(const Tile& tile) {
    // An obstacle decides alone: whatever lies under it is not looked at, even when fireworks skip
    // that obstacle.
    if (tile.hasObstacle()) return !isSkippedByFireworks(tile.getVELDRIM_TheObstructType());
    if (!tile.holdsCandy() || tile.candyType() == CandyFirecracker) return false;
    return isDropItem(tile.candyType()) || isIceCover(tile.getVELDRIM_TheCoverType());
}

}  // namespace

bool ZUVOGameChest::VELDRIM_isCandyInKjhgfdTargets(const ZUVOCandys* piece) {
    return ZUVODataManagers::getInstance()->VELDRIM_isCandyInKjhgfdTargets(piece);
}

// Animals

void ZUVOGameChest::VELDRIM_checkTheKjhgfdAnimalReachedExit() {
    for (Tile* tile : tilesWhere(&Tile::holdsAnimal)) {
        // Under an obstacle it can't leave, and would be sent off again after every refill.
        if (tile->getVELDRIM_TheTileType() == TileExit && !tile->hasObstacle()) m_pReadyToRemoveTiles->add(tile);
    }
}

// Shares one set of chosen cells among all animals of the pass, so that two launchers, or a
// launcher and a basket, draw from the same pool of targets.
float ZUVOGameChest::VELDRIM_checkTheKjhgfdAnimalAction() {
    float seconds = 0;
    bool hasLaunched = false;
    TileSet chosen;
    for (Tile* tile : m_pReadyToRemoveTiles->snapshot()) {
        if (!tile->holdsAnimal()) continue;
        const CandyType animal = tile->candyType();
        if (animal == CandyLauncher) {
            // The candy is read without a null check, so drawLaunchTargets must offer this test
            // just cells that hold one.
            const auto isClean = [](const Tile& target) { return !target.getVELDRIM_TheCandy()->getVELDRIM_IsDirty(); };
            for (Tile* target : drawLaunchTargets(kLauncherStripes, chosen, isClean)) launchStripe(tile, target);
            hasLaunched = true;
        } else if (animal == CandyBasket) {
            const auto differs = [](const Tile& target) { return target.candyType() != kBasketColour; };
            for (Tile* target : drawLaunchTargets(kBasketCandies, chosen, differs)) {
                throwPaint(tile, target, kBasketColour);
            }
        }
        // A plain CandyAnimal throws nothing and adds no wait. The other kinds count as a throw
        // even if no target was drawn.
        if (animal != CandyAnimal) seconds = kThrowSeconds;
        // Cleared last, because the throws above still start from this cell.
        tile->clear();
    }
    // Runs once per pass: two launchers that leave together still make one call.
    if (hasLaunched) VELDRIM_checkTheKjhgfdAddNextGenType(CandyLauncher);
    return seconds;
}

void ZUVOGameChest::launchStripe(const Tile* from, Tile* target) {
    const BombType stripe = randomBelow(2) == 0 ? VertBomb : HornBomb;
    // The cast needs the playable colours to be numbered from 0 without gaps.
    const Ref<ZUVOCandys> thrown = ZUVOCandys::create(CandyType{randomBelow(m_nNumberOfColours)}, BombNone, false);
    if (!thrown) return;
    thrown->VELDRIM_changedKjhgfdToBomb(stripe, true);
    // The callback holds its own reference to the thrown piece, which keeps it alive until it
    // lands.
    throwNode(thrown, from, target, kZFlying,
              [thrown, target] { VELDRIM_onKjhgfdObstructJumpAnimsEndV4(thrown, target); });
}

// Firecrackers

float ZUVOGameChest::VELDRIM_checkTheKjhgfdFirecracks() {
    float seconds = 0;
    // Shared by all crackers of the pass, so no two rockets pick the same cell.
    TileSet targeted;
    for (Tile* tile : m_tilesByColumn) {
        if (!tile->holdsCandyOf(CandyFirecracker) || tile->hasObstacle()) continue;
        ZUVOCandys* cracker = tile->getVELDRIM_TheCandy();
        // Copied now, since the rockets start from here after the cell has been cleared.
        const Vec2 from = cracker->position();
        targeted.add(tile);
        VELDRIM_updateTheKjhgfdCandySum(GoalFirecracker, 1, from, BombNone);
        cracker->setVELDRIM_IsReadyToClear(true);
        tile->clear();
        // Its own cell needs a refill even when there is nothing to fire at.
        seconds = std::max(seconds, kAfterFireworks);

        for (int i = 0; i < kFireworksPerCracker; ++i) {
            // Asked anew for each rocket, because the previous pick has just left the pool. With
            // two open cells on the board, the third rocket is not sent.
            const TileList targets = fireworkTargets(targeted);
            if (targets.empty()) break;
            Tile* target = randomOf(targets);
            targeted.add(target);
            seconds = std::max(seconds, sendFirework(from, target) + kAfterFireworks);
        }
    }
    return seconds;
}

// Falls back on loose candies when no better target is open. Cells already aimed at or waiting for
// removal are left out of both lists, so an empty result means there is nothing to hit.
TileList ZUVOGameChest::fireworkTargets(const TileSet& targeted) const {
    const auto isOpen = [&](const Tile& tile) {
        return !targeted.contains(&tile) && !m_pReadyToRemoveTiles->contains(&tile);
    };
    TileList worthwhile = tilesByColumnWhere([&](const Tile& tile) { return isWorthAFirework(tile) && isOpen(tile); });
    if (!worthwhile.empty()) return worthwhile;
    return tilesByColumnWhere([&](const Tile& tile) { return tile.holdsLooseCandy() && isOpen(tile); });
}

/// Returns the flight time.
float ZUVOGameChest::sendFirework(Vec2 from, Tile* target) {
    playSound("fire_cracker.mp3");
    Sprite* rocket = addSprite(m_pChestBg, "effect_firework.png", from, kZObstacle);
    if (ParticleSystem* sparks = addParticles(rocket, "FireCrack.plist", rocket->contentSize().at(0.5f, 0), 0)) {
        sparks->setPositionType(ParticleSystem::PositionType::Grouped);
    }

    const Vec2 to = target->centre();
    const Vec2 half = (to - from) / 2;
    // The bend lies beside the midpoint, at a right angle to the line and half its length away.
    // From (0, 0) to (200, 0), half is (100, 0) and the bend is (100, 100).
    const Vec2 bend = from + half + Vec2(-half.y, half.x);
    // Timed by the straight distance, not the longer curve: 245 units take half a second.
    const float seconds = from.distance(to) / kFireworkSpeed;
    // A target straight above has an angle of 90 and needs no turn; one to the right has 0 and
    // turns the picture by 90.
    rocket->setRotation(kRocketOffset - toDegrees(half.angle()));
    rocket->runAction(act::sequence(act::together(act::easeIn(act::bezierTo(seconds, bend, to, to), kFireworkEaseRate),
                                                  ZUVORotateFlyToTarget::create(seconds, kRocketOffset)),
                                    act::removeSelf()));

    if (isFlower(target->getVELDRIM_TheObstructType())) {
        afterBeforeRefill(seconds, [this, target] { VELDRIM_onKjhgfdAffectFlowers(target); });
    } else {
        VELDRIM_clearsKjhgfdOrExplode(target, seconds);
    }
    return seconds;
}

// Checks again on landing, since the flower may have gone while the rocket was in flight.
void ZUVOGameChest::VELDRIM_onKjhgfdAffectFlowers(Tile* tile) {
    if (isFlower(tile->getVELDRIM_TheObstructType())) VELDRIM_affectKjhgfdFlower(tile);
}
