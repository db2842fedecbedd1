/*
 * Shows the obstacle on one cell and carries out what happens when it is hit or broken. Layered
 * types lose one layer per disappear() and leave the scene after the last, while hard types answer
 * through VELDRIM_influencedByKjhgfdSurrounds, by themselves or by passing the hit to a larger
 * object. The current type drives everything: pictures, effects, goals and the next stage are all
 * looked up from it. Steps that read the old type therefore have to run before it is changed.
 */
#include "game/board/ZUVOMyObstructs.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/action/Actions.h"
#include "framework/core/ZUVOArmaturesHelper.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOFruitsDishs.h"
#include "game/board/ZUVOObstructMonster.h"
#include "game/board/ZUVOObstructRotateBomb.h"

using namespace engine;
using namespace board;

namespace {

constexpr float kVanishSeconds = 0.1f;
constexpr int kNeighbourHitDamage = 1;
constexpr int kLastBubbleMovement = 3;
constexpr int kLastMonsterPicture = 20;
/// The picture that each stage of a flower shows. Growing plays those in between.
constexpr std::array kFlowerPictures{1, 4, 8, 12};

constexpr bool showsHitCounter(ObstructType type) {
    return isCandyMachine(type) || isColourMachine(type) || type == ObstructIceMachine;
}

std::string numbered(const std::string& prefix, int number) {
    return prefix + std::to_string(number) + ".png";
}

std::string counterPicture(ObstructType type, int hits) {
    if (type == ObstructIceMachine) return numbered("obstruct_icemachine_", hits);
    // A candy machine is named after its candy's item code, which is one more than the candy's type.
    const int name = isCandyMachine(type) ? candyOfMachine(type) + 1 : static_cast<int>(type);
    return numbered("obstruct_" + std::to_string(name) + "_", hits);
}

std::string pictureOf(ObstructType type) {
    if (showsHitCounter(type)) return counterPicture(type, 0);
    if (isIceBlock(type)) return numbered("obstruct_ice_", type - ObstructIce1);
    if (isStone(type)) return numbered("obstruct_stone_", type - ObstructStone1);
    if (isHardStone(type)) return numbered("obstruct_stone_hard_", type - ObstructHardStone1);
    if (isAddMoveBox(type)) return numbered("obstruct_add_move_", type - ObstructAddMove0);
    if (isCage(type)) return numbered("obstruct_cage_", type - ObstructCage1);
    if (isFlower(type)) return numbered("flw", kFlowerPictures[type - ObstructFlower1]);
    if (type == ObstructSpreadMonster || type == ObstructMonsterBoss) return "obstruct_monster.png";
    return "min_dots.png";
}

/// None after the last layer, and for an obstacle that has no layers.
constexpr ObstructType layerUnder(ObstructType type) {
    // These boxes count upwards, 0 to 1 to 2, while the other layered types count down towards
    // their first.
    if (type == ObstructAddMove0 || type == ObstructAddMove1) return ObstructType{type + 1};
    const bool hasMore = type == ObstructIce2 || type == ObstructHardStone2 || type == ObstructCage2 ||
                         (isStone(type) && type != ObstructStone1);
    return hasMore ? ObstructType{type - 1} : ObstructNone;
}

// Lists only types for which layerUnder gives ObstructNone, so an obstacle with several layers
// counts towards its goal once, when the last one breaks.
std::optional<CandyType> goalForBreaking(ObstructType type) {
    switch (type) {
        case ObstructStone1: return GoalStone;
        case ObstructAddMove2: return GoalAddMove;
        case ObstructCage1: return GoalCage;
        default: return std::nullopt;
    }
}

struct BreakEffect {
    const char* sound;
    const char* particles;
};

std::optional<BreakEffect> breakEffectOf(ObstructType type) {
    if (isIceBlock(type)) return BreakEffect{"ice_crush.mp3", "iceCrush.plist"};
    if (isStone(type) || isColourMachine(type)) return BreakEffect{"stone_break.mp3", "dropOfStone.plist"};
    if (isHardStone(type)) return BreakEffect{"stone_break.mp3", "dropOfHardStone.plist"};
    if (isAddMoveBox(type)) return BreakEffect{"add_move_disappear.mp3", "DropOfAddMove.plist"};
    if (isCage(type)) return BreakEffect{"box_destroy.mp3", "caodi_1.plist"};
    return std::nullopt;
}

}  // namespace

Ref<ZUVOMyObstructs> ZUVOMyObstructs::create(ObstructType type) {
    return makeNode<ZUVOMyObstructs>(type);
}

bool ZUVOMyObstructs::init(ObstructType type) {
    // An unknown type or a picture that cannot be set makes creation fail before any field is
    // changed.
    if (!isObstacle(type) || !setFrame(pictureOf(type))) return false;
    m_eTheBlockType = type;
    m_bIsHardType = isHardObstacle(type);
    // The boss is drawn by ZUVOObstructMonster, so the obstacles on its cells stay hidden and only
    // pass on hits.
    if (type == ObstructMonsterBoss) setVisible(false);
    if (type == ObstructGems) addArmature("GemsArmature");
    if (type == ObstructBubbleMachine) addArmature("paopaoArmature");
    return true;
}

void ZUVOMyObstructs::addArmature(const char* name) {
    const Ref<Skeleton> armature = ZUVOArmaturesHelper::createArmature(name);
    // Without its armature the obstacle still works; m_pArmature stays null and is tested before
    // use.
    if (!armature) return;
    place(this, armature, contentSize().center(), 0);
    armature->playIndex(0);
    m_pArmature = armature;
}

ObstructType ZUVOMyObstructs::disappear() {
    // A gem is never used up: each call bounces it, reports one GoalGem and returns the unchanged
    // type.
    if (m_eTheBlockType == ObstructGems) {
        runAction(act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1)));
        report(GoalGem);
        playSound("soda_can.mp3");
        return m_eTheBlockType;
    }

    // The effect and the goal belong to the layer being broken, so both are looked up before the
    // type changes. ObstructIce2 plays its crush, turns into ObstructIce1 and returns that; the
    // next call returns ObstructNone.
    playBreakEffect();
    if (const auto goal = goalForBreaking(m_eTheBlockType)) report(*goal);
    const ObstructType next = layerUnder(m_eTheBlockType);
    if (next == ObstructNone) {
        // vanish() picks its animation by the current type, so it must run before ObstructNone is
        // stored below. Otherwise a spread monster would merely shrink.
        vanish();
    } else {
        setFrame(pictureOf(next));
    }
    return m_eTheBlockType = next;
}

void ZUVOMyObstructs::playBreakEffect() {
    const auto effect = breakEffectOf(m_eTheBlockType);
    if (!effect) return;
    playSound(effect->sound);
    // The particles go to the parent, as they would shrink and disappear with this node if they
    // were its children.
    addParticles(parent(), effect->particles, position(), kZFlying);
}

void ZUVOMyObstructs::vanish() {
    if (m_eTheBlockType == ObstructSpreadMonster) {
        runAction(act::sequence(animatePictures("monster_vanish_", 0, kLastMonsterPicture),
                                act::callWithNode(VELDRIM_onKjhgfdonRemove)));
        return;
    }
    // The node removes itself at the end of the action, so the caller must not remove it earlier
    // if the shrinking is to be seen.
    runAction(
        act::sequence(act::scaleTo(kVanishSeconds, 0), act::call([this] { VELDRIM_onDisappearKjhgfdAnimEnded(); })));
}

// Apart from flowers, nothing here raises the hit count. A machine's count must be updated through
// countHit() or the setter before this call, or the old number is shown again.
void ZUVOMyObstructs::VELDRIM_influencedByKjhgfdSurrounds() {
    switch (m_eTheBlockType) {
        case ObstructMonsterBoss: return VELDRIM_makeDamageToKjhgfdMonster(kNeighbourHitDamage);
        case ObstructRotateBomb:
            if (m_pTheObstructBomb) m_pTheObstructBomb->VELDRIM_affectedKjhgfd();
            return;
        case ObstructFruitDish:
            // The goal is reported only for hits that the dish answers with true.
            if (m_pObstructFruitDish && m_pObstructFruitDish->VELDRIM_affectedKjhgfd()) report(GoalFruitDish);
            return;
        case ObstructBubbleMachine:
            // Counts beyond the last movement keep playing it: a count of 5 plays movement 3.
            if (m_pArmature) m_pArmature->playIndex(std::min(m_nTheInfluencedCounts, kLastBubbleMovement));
            return;
        case ObstructFlower1:
        case ObstructFlower2:
        case ObstructFlower3: return growFlower();
        default:
            if (showsHitCounter(m_eTheBlockType)) setFrame(counterPicture(m_eTheBlockType, m_nTheInfluencedCounts));
    }
}

void ZUVOMyObstructs::growFlower() {
    // growFrom compares the stage with the current type, so the type moves on last.
    // ObstructFlower2 plays pictures 4 to 8, gets one more hit and becomes ObstructFlower3.
    growFrom(m_eTheBlockType);
    countHit();
    m_eTheBlockType = ObstructType{m_eTheBlockType + 1};
}

void ZUVOMyObstructs::growFrom(ObstructType stage) {
    // Only the last growth is stopped: the flower may still be riding a belt.
    constexpr int kGrowthTag = 1;
    stopAllActionsByTag(kGrowthTag);
    if (m_eTheBlockType != stage) return;
    // The stage may be ObstructFlower3 at most, because index + 1 must still lie within the four
    // pictures.
    const int index = stage - ObstructFlower1;
    runAction(act::tagged(kGrowthTag, animatePictures("flw", kFlowerPictures[index], kFlowerPictures[index + 1])));
}

// This and the two methods after it only play a growth. They change neither the type nor the hit
// count, and do nothing visible when the flower is at another stage.
void ZUVOMyObstructs::VELDRIM_changedToKjhgfdSecondShape() {
    growFrom(ObstructFlower1);
}
void ZUVOMyObstructs::VELDRIM_changedToKjhgfdThirdShape() {
    growFrom(ObstructFlower2);
}
void ZUVOMyObstructs::VELDRIM_changedToKjhgfdLastShape() {
    growFrom(ObstructFlower3);
}

void ZUVOMyObstructs::VELDRIM_makeDamageToKjhgfdMonster(int damage) {
    if (m_pMonsterBoss) m_pMonsterBoss->VELDRIM_damagedKjhgfdTo(damage);
}

void ZUVOMyObstructs::report(CandyType code) {
    VELDRIM_updateTheKjhgfdCandySum(code, 1, position(), BombNone);
}

void ZUVOMyObstructs::VELDRIM_updateTheKjhgfdCandySum(CandyType code, int count, Vec2 position, BombType bomb) {
    postCollected(code, count, worldPositionBeside(this, position), bomb);
}

void ZUVOMyObstructs::VELDRIM_onDisappearKjhgfdAnimEnded() {
    removeFromParent();
}
void ZUVOMyObstructs::VELDRIM_onKjhgfdonRemove(Node* node) {
    node->removeFromParent();
}
void ZUVOMyObstructs::VELDRIM_setMonsteKjhgfdrBoss(ZUVOObstructMonster* boss) {
    m_pMonsterBoss = boss;
}
void ZUVOMyObstructs::setVELDRIM_TheObstructBomb(ZUVOObstructRotateBomb* bomb) {
    m_pTheObstructBomb = bomb;
}
void ZUVOMyObstructs::setVELDRIM_ObstructFruitDish(ZUVOFruitsDishs* dish) {
    m_pObstructFruitDish = dish;
}
