/*
 * Builds a buried piece from a table of shapes, ties it to the cells above it and plays its flight
 * to the goal. The type picks the shape, which sets both the picture's offset and the cells taken.
 * Each cell points back to the piece until it is collected, when the links are cut before the node
 * leaves its parent.
 */
#include "game/board/ZUVOBottomTiles.h"

#include <algorithm>
#include <array>

#include "engine/action/Actions.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Sprite.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOGameChest.h"

using namespace engine;
using namespace board;

namespace {

constexpr float kLiftSeconds = 0.3f;
constexpr float kDegreesPerSecond = 450;
constexpr float kWiggleSeconds = 0.25f;
constexpr float kWiggleDegrees = 28.125f;
constexpr float kPauseSeconds = 0.1f;

struct Shape {
    int columns;
    int rows;
    const char* picture;
};

// The type is the index, counted from BottomOne, so the rows must keep the order of the enum. Only
// a real piece type may come in; init sees to that by falling back to BottomOne.
const Shape& shapeOf(BottomType type) {
    static constexpr std::array<Shape, BottomSixUp> kShapes{{{1, 1, "bottom_tile_one.png"},
                                                             {2, 1, "bottom_tile_two.png"},
                                                             {1, 2, "bottom_tile_two.png"},
                                                             {2, 2, "bottom_tile_four.png"},
                                                             {3, 2, "bottom_tile_six.png"},
                                                             {2, 3, "bottom_tile_six.png"}}};
    return kShapes[type - BottomOne];
}

// Swings 28.125 degrees one way, 56.25 back and 28.125 again, so it ends at the angle where it
// began. The middle swing has twice the time, which keeps the speed at 450 degrees per second.
Ref<Action> wiggle() {
    return act::sequence(act::rotateBy(kWiggleSeconds / 4, -kWiggleDegrees),
                         act::rotateBy(kWiggleSeconds / 2, 2 * kWiggleDegrees),
                         act::rotateBy(kWiggleSeconds / 4, -kWiggleDegrees));
}

}  // namespace

Ref<ZUVOBottomTiles> ZUVOBottomTiles::create(BottomType type) {
    return makeNode<ZUVOBottomTiles>(type);
}

bool ZUVOBottomTiles::init(BottomType type) {
    m_eTheBottomType = isBottomPiece(type) ? type : BottomOne;
    const Shape& shape = shapeOf(m_eTheBottomType);
    // The node stands on the bottom-left cell, so the picture moves half a cell for each further
    // column and row: a 3x2 piece is shifted by (70, 35).
    m_pPicture = addSprite(this, shape.picture, Step{shape.columns - 1, shape.rows - 1}.times(kHalfCell));
    // The pictures stand upright.
    if (shape.columns > shape.rows) m_pPicture->setRotation(90);
    return true;
}

void ZUVOBottomTiles::VELDRIM_initWithKjhgfdChest(ZUVOGameChest* chest, int x, int y) {
    const Shape& shape = shapeOf(m_eTheBottomType);
    for (int column = x; column < x + shape.columns; ++column) {
        for (int row = y; row < y + shape.rows; ++row) {
            ZUVOMyGameTiles* tile = chest->VELDRIM_getKjhgfdTile(column, row);
            // A cell off the board or already taken by another piece is reported and skipped; the
            // piece still takes the rest.
            if (!tile || tile->getVELDRIM_TheBottomType() != BottomNone) {
                showMessageBox("Bottom Tile cofig error", "error");
                continue;
            }
            VELDRIM_addTheKjhgfdParts(tile);
            tile->setVELDRIM_TheBottomTile(this);
            tile->setVELDRIM_TheBottomType(m_eTheBottomType);
        }
    }
    place(chest->VELDRIM_getChestKjhgfdBg(), this, cellCentre(x, y), kZBottomPiece);
}

void ZUVOBottomTiles::VELDRIM_addTheKjhgfdParts(ZUVOMyGameTiles* tile) {
    m_pParts->add(tile);
}

// Also true for a piece that holds no cells.
bool ZUVOBottomTiles::VELDRIM_checkhasKjhgfdAllCollected() const {
    return std::ranges::all_of(*m_pParts,
                               [](const auto& tile) { return tile->getVELDRIM_TheCoverType() == CoverNone; });
}

void ZUVOBottomTiles::VELDRIM_collectKjhgfd() {
    // A second call does nothing.
    if (std::exchange(m_bIsCollected, true)) return;
    for (ZUVOMyGameTiles* tile : *m_pParts) {
        tile->setVELDRIM_TheBottomType(BottomNone);
        tile->setVELDRIM_TheBottomTile(nullptr);
    }
    setZOrder(kZObstacle);
    playSound("gnoms_find.mp3");
    // Comes last, since the parent may hold the last reference to this piece.
    removeFromParent();
}

// The lift moves the node, while turning, wiggling and shrinking act on the picture. A lying piece
// is tilted by 90 degrees and needs 0.2 s to stand up, so the result is 0.3 + 0.2 + 0.5 + 0.1 =
// 1.1 s; an upright one gives 0.9 s. The sum must match the sequence below, or the flight and the
// shrinking drift apart.
float ZUVOBottomTiles::VELDRIM_showFlyKjhgfdEffect(float flightSeconds) {
    runAction(act::moveBy(kLiftSeconds, {0, 30}));

    const float tilt = m_pPicture->rotation();
    const float turnSeconds = tilt / kDegreesPerSecond;
    const auto standUp = act::sequence(act::delay(kLiftSeconds), act::rotateBy(turnSeconds, -tilt));
    const float iconScale = m_eTheBottomType >= BottomSixAcross ? 0.33f : 0.5f;
    // Moving back by its own offset centres the picture on the node, so the icon lands exactly
    // where the node flies.
    const auto shrink =
        act::together(act::moveBy(flightSeconds, -m_pPicture->position()), act::scaleTo(flightSeconds, iconScale));
    m_pPicture->runAction(act::sequence(act::together(act::scaleBy(0.1f, 1.5f), standUp), wiggle(), wiggle(),
                                        act::delay(kPauseSeconds), shrink));
    return kLiftSeconds + turnSeconds + 2 * kWiggleSeconds + kPauseSeconds;
}
