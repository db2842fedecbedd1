/*
 * Draws the cover of a cell and takes it away layer by layer. The stored type picks the picture,
 * the effects of a hit and the type that follows. A hit plays its effects and counts the goal on
 * the old type, then steps down, and the node changes its picture or leaves its parent.
 */
#include "game/board/ZUVOCoveredItem.h"

#include <array>

#include "game/board/BoardGeometry.h"
#include "game/board/BoardSupport.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;
using namespace board;

namespace {

const char* pictureOf(CoverType type) {
    // The order must follow the enum from CoverIce1 on, which takes index 0. The index is not
    // checked here, so init() tests the type first.
    constexpr std::array kPictures{"cover_ice.png",           "cover_twice_ice.png",    "cover_thrice_ice.png",
                                   "cover_grass.png",         "cover_dust.png",         "cover_jelly.png",
                                   "bottom_tile_cover_0.png", "bottom_tile_cover_1.png"};
    return kPictures[type - CoverIce1];
}

constexpr CoverType layerUnder(CoverType type) {
    // The layer below is the enum value just before: CoverIce1 + 1 becomes CoverIce1, and the next
    // hit gives CoverNone.
    return type == CoverIce1 || type == CoverBottom1 ? CoverNone : CoverType{type - 1};
}

}  // namespace

Ref<ZUVOCoveredItem> ZUVOCoveredItem::create(CoverType type) {
    return makeNode<ZUVOCoveredItem>(type);
}

bool ZUVOCoveredItem::init(CoverType type) {
    m_eCoverType = type;
    return isCover(type) && setFrame(pictureOf(type));
}

CoverType ZUVOCoveredItem::disappear() {
    if (!isBreakableCover(m_eCoverType)) return m_eCoverType;

    if (isIceCover(m_eCoverType)) {
        addParticles(parent(), "mudDrop.plist", position(), kZFlying, 2);
        playSound("mudCrush.mp3");
    } else {
        const char* turf = m_eCoverType == CoverBottom1 ? "dropOfGrass1.plist" : "dropOfGrass2.plist";
        addParticles(parent(), turf, position(), kZObstacle, 1.5f);
        playSound("grass_turn.mp3");
    }
    // Only the last ice layer counts as a goal, so this test must come before the type steps down.
    if (m_eCoverType == CoverIce1) {
        ZUVODataManagers* data = ZUVODataManagers::getInstance();
        data->setCurrentJerryClear(data->getCurrentJerryClear() + 1);
        VELDRIM_updateTheKjhgfdCandySum(GoalIce, 1, position(), BombNone);
    }

    m_eCoverType = layerUnder(m_eCoverType);
    if (m_eCoverType == CoverNone) {
        removeFromParent();
    } else {
        setFrame(pictureOf(m_eCoverType));
    }
    return m_eCoverType;
}

void ZUVOCoveredItem::VELDRIM_updateTheKjhgfdCandySum(int code, int count, Vec2 position, BombType bomb) {
    postCollected(CandyType{code}, count, worldPositionBeside(this, position), bomb);
}
