/*
 * Draws the effects of blasts, colour bombs and the sweep over the whole board. Blasts ripple
 * through the pieces in reach and shake the board. Lightning takes a list whose first cell is the
 * origin and schedules a bolt, a burst and the actual clearing for each further cell, all timed by
 * the cell's index. The functions that return seconds tell the caller how long to wait.
 */
#include <cstdlib>
#include <optional>

#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "framework/core/ZUVOArmaturesHelper.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOGameChest.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kShakeStepSeconds = 0.03f;
// The offsets add up to zero in both directions, so the board ends where it began, even when two
// shakes overlap.
constexpr Vec2 kShake[] = {{-7, 0}, {0, 7}, {7, -7}, {0, -3.5f}, {0, 3.5f}};

constexpr int kLightningPictures = 5;
constexpr float kSecondsPerBolt = 0.05f;
constexpr float kBoltGrowSeconds = 0.3f;
constexpr int kBoltFlickers = 4;

constexpr float kSweepLeadSeconds = 0.5f;
constexpr Color4 kSweepShade{0, 0, 0, 150};
constexpr int kZSweepShade = 50;

/// The kind of ripple that an explosion sends to a cell so many columns and rows away, if it reaches that far.
std::optional<BombType> rippleKind(BombType bomb, int across, int up) {
    const auto within = [bomb](bool isReached) { return isReached ? std::optional(bomb) : std::nullopt; };
    switch (bomb) {
        // Just the rows count: a cell three rows up is reached however many columns away it is.
        case HornBomb: return within(up <= 3);
        case VertBomb: return within(across <= 3);
        case RectBomb: return within(std::max(across, up) <= 4);
        case BigRectBomb: return within(std::max(across, up) <= 6);
        case CrossBomb: return within((up >= 1 && up <= 3) || across <= 3);
        case BigCrossBomb:
            // A cell 2 across and 4 up gets BigCrossBomb; 2 across and 8 up gets CrossBomb; 7
            // across in the same row gets nothing.
            if (up >= 1 && up <= 6) return BigCrossBomb;
            return across <= 6 ? std::optional(CrossBomb) : std::nullopt;
        default: return std::nullopt;
    }
}

Vec2 strikePoint(const Tile* tile) {
    // A boss is struck at the middle of its block rather than the middle of this one cell.
    return tile->centre() + (tile->getVELDRIM_TheObstructType() == ObstructMonsterBoss ? kToBlockCentre : Vec2{});
}

/// An unlit bolt that starts at `from` and reaches `to`.
Sprite* addBolt(Node* parent, Vec2 from, Vec2 to, int index) {
    Sprite* bolt =
        addSprite(parent, "thunder_light_" + std::to_string(index % kLightningPictures) + ".png", from, kZFlying);
    // Anchored at its left end, so that turning and stretching leave the starting point in place.
    bolt->setAnchor({0, 0.5f});
    // Negated because rotation counts clockwise, while the angle grows the other way.
    bolt->setRotation(-toDegrees((to - from).angle()));
    // A picture 100 wide is stretched to 3 for a distance of 300. The lower bound of 1 prevents a
    // division by zero.
    bolt->setScaleX(from.distance(to) / std::max(1.0f, bolt->contentSize().width));
    bolt->setOpacity(0);
    bolt->setBlend(Blend::Additive);
    return bolt;
}

Ref<Action> boltDelay(int index) {
    return act::delay(kSecondsPerBolt * static_cast<float>(index));
}

}  // namespace

// The exploding cell itself is at distance 0 and is tested like the others. The board shakes even
// for a bomb type that sends no ripple.
void ZUVOGameChest::VELDRIM_explodeKjhgfdAtTile(Tile* tile, BombType bomb) {
    m_bIsClearingAnyTypeOfBombFlg = true;
    for (Tile* other : tiles()) {
        const auto kind =
            rippleKind(bomb, std::abs(other->getX() - tile->getX()), std::abs(other->getY() - tile->getY()));
        if (kind) VELDRIM_explodeKjhgfdEffect(other, tile, *kind);
    }
    VELDRIM_shakeChestKjhgfd();
}

void ZUVOGameChest::VELDRIM_explodeKjhgfdEffect(Tile* tile, const Tile* source, BombType kind) {
    if (tile && source && tile->holdsMovablePiece()) tile->rippleFromExplosion(source, kind);
}

void ZUVOGameChest::VELDRIM_shakeChestKjhgfd() {
    act::List steps;
    for (const Vec2 offset : kShake) steps.push_back(act::moveBy(kShakeStepSeconds, offset));
    m_pChestBg->runAction(act::sequence(std::move(steps)));
}

// Lightning

float ZUVOGameChest::VELDRIM_colorBombKjhgfdEffect(const TileList& tiles) {
    for (int index = 0; index + 1 < std::ssize(tiles); ++index) {
        Tile* target = tiles[index + 1];
        addStrikeEffect(tiles.front(), target, index);
        // The cell is cleared by this timer and not by the bolt's animation, so the two have to
        // agree through the index.
        afterBeforeRefill(strikeTime(index), [this, target] { VELDRIM_onKjhgfdAddColorEffectsV3(target); });
    }
    return strikeTime(static_cast<int>(tiles.size()) + 1);
}

void ZUVOGameChest::addStrikeEffect(const Tile* origin, const Tile* target, int index) {
    Sprite* bolt = addBolt(m_pChestBg, strikePoint(origin), strikePoint(target), index);
    // Remembers the full length before the bolt is shortened to a stub, from which it grows
    // towards the target.
    const float fullLength = bolt->scaleX();
    bolt->setScaleX(0.1f);
    // Halves the height and doubles it again, so every flicker ends at the height it began with.
    const auto flicker = act::sequence(act::scaleBy(0.1f, 1, 0.5f), act::scaleBy(0.1f, 1, 2));
    bolt->runAction(act::fadeIn(kBoltGrowSeconds));
    bolt->runAction(act::sequence(boltDelay(index), act::scaleTo(kBoltGrowSeconds, fullLength, 1),
                                  act::call(VELDRIM_onKjhgfdAddColorEffects), act::repeat(flicker, kBoltFlickers),
                                  act::removeSelf()));
    addBurst(target, index);
}

void ZUVOGameChest::addConversionEffect(const Tile* origin, const Tile* target, int index) {
    // The ends are swapped compared with addStrikeEffect: this bolt starts at the target. It
    // appears at full length and is then flattened to nothing within a second.
    Sprite* bolt = addBolt(m_pChestBg, strikePoint(target), strikePoint(origin), index);
    bolt->runAction(act::sequence(boltDelay(index), act::call(VELDRIM_onKjhgfdAddColorEffects), act::fadeIn(0.1f),
                                  act::scaleTo(1, bolt->scaleX(), 0), act::removeSelf()));
    addBurst(target, index);
}

void ZUVOGameChest::addBurst(const Tile* target, int index) {
    // Burst pictures count from 1 and bolt pictures from 0: index 7 uses burst 3 and bolt 2.
    const std::string pictures = "color_explode" + std::to_string(index % kLightningPictures + 1);
    Sprite* burst = addSprite(m_pChestBg, pictures + "0.png", strikePoint(target), kZBurst);
    burst->setVisible(false);
    burst->setScale(1.5f);
    burst->setBlend(Blend::Additive);
    burst->runAction(act::sequence(
        act::delay(strikeTime(index) + kBoltGrowSeconds), act::callWithNode(VELDRIM_onKjhgfdAddColorEffectsV2),
        animatePictures(pictures, 0, kLastBurstPicture), act::fadeOut(0.3f), act::removeSelf()));
}

void ZUVOGameChest::VELDRIM_onKjhgfdAddColorEffects() {
    playSound("colorful_destroy.mp3");
}

void ZUVOGameChest::VELDRIM_onKjhgfdAddColorEffectsV3(Tile* struck) {
    // Decided when the bolt strikes, not when it is scheduled, so a special that is live by then
    // goes off instead of just being cleared.
    if (struck->holdsLiveSpecial()) {
        VELDRIM_clearsKjhgfdBomb(struck);
    } else {
        struck->clear();
    }
}

// The sweep over the whole board

float ZUVOGameChest::VELDRIM_addClearKjhgfdAllAramature(float delay, Vec2 position) {
    after(delay, [this, position] { VELDRIM_onKjhgfdAddClearAllAramature(position); });
    // Covers the start of the sweep, not its end: the shade takes two seconds to go, and the wave
    // is removed after one and a half.
    return delay + kSweepLeadSeconds;
}

void ZUVOGameChest::VELDRIM_onKjhgfdAddClearAllAramature(Vec2 position) {
    const Ref<ColorLayer> shade = ColorLayer::create(kSweepShade);
    place(m_pLayer, shade, {}, kZSweepShade);
    shade->runAction(act::sequence(act::delay(1), act::fadeOut(1), act::removeSelf()));

    constexpr const char* kArmature = "ClearAllArmature";
    const Ref<Skeleton> wave = ZUVOArmaturesHelper::createArmature(kArmature);
    // Without the skeleton, the shade is still shown and fades by itself.
    if (!wave) return;
    wave->play(kArmature);
    wave->setScale(wave->scale() * 1.25f);
    // The position is given within m_pChestBg, but the wave hangs on m_pLayer, so it is converted
    // first. One level above the shade keeps the wave from being darkened.
    place(m_pLayer, wave, m_pChestBg->localToWorld(position), kZSweepShade + 1);
    wave->runAction(act::sequence(act::delay(1.5f), act::removeSelf()));
}
