/*
 * Builds the ground picture from the level's tile_bg map. init() first fills a grid of its own,
 * then gives each cell a frame and each hole its corner pieces, all under one batch node that is
 * later rendered to a texture. What a position gets depends on which neighbours are cells, held as
 * a mask of sides that the tables turn into pictures. init() must have succeeded before the sprite
 * is asked for, since it creates the batch.
 */
#include "game/board/ZUVOChestBG.h"

#include <array>

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "game/board/BoardSupport.h"
#include "game/state/LevelView.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;
using namespace board;

namespace {

/// The sides on which a position has a cell next to it.
enum Side { Left = 1, Right = 2, Up = 4, Down = 8 };

struct CellFrame {
    // Mask of Side values. A side missing from it is one where the picture draws a border.
    int neighbours;
    // Null for a cell with neighbours on all four sides, which needs no border and shows its
    // ground only.
    const char* picture;
};

/// Frame types 1 to 16.
constexpr std::array<CellFrame, 16> kCellFrames{{
    {Left | Right | Up | Down, nullptr},
    {Right | Up | Down, "bg_1_left.png"},
    {Left | Up | Down, "bg_1_right.png"},
    {Left | Right | Down, "bg_1_up.png"},
    {Left | Right | Up, "bg_1_down.png"},
    {Right | Down, "bg_2_left_up.png"},
    {Right | Up, "bg_2_left_down.png"},
    {Left | Down, "bg_2_right_up.png"},
    {Left | Up, "bg_2_right_down.png"},
    {Up | Down, "bg_2_left_right.png"},
    {Left | Right, "bg_2_up_down.png"},
    {Down, "bg_3_d.png"},
    {Up, "bg_3_up.png"},
    {Right, "bg_3_right.png"},
    {Left, "bg_3_left.png"},
    {0, "bg_4.png"},
}};

/// Frame types 17 to 25: the holes that have a corner to fill.
constexpr std::array<int, 9> kHoleFrames{Left | Right | Up | Down,
                                         Right | Up | Down,
                                         Left | Up | Down,
                                         Left | Right | Down,
                                         Left | Right | Up,
                                         Left | Up,
                                         Left | Down,
                                         Right | Up,
                                         Right | Down};

// A corner piece is used when both of its sides have a cell, so one hole can take up to four.
constexpr std::array<CellFrame, 4> kCorners{{{Left | Up, "bg_null_left_up.png"},
                                             {Left | Down, "bg_null_left_down.png"},
                                             {Right | Up, "bg_null_right_up.png"},
                                             {Right | Down, "bg_null_right_down.png"}}};

constexpr int kZBatch = 2;
constexpr int kZCorner = 1;
constexpr int kZPatch = 100;

std::string groundPicture(int x, int y) {
    // Cells next to each other differ and diagonal ones match: (3, 2) gives 5 % 2, so
    // bgColor_1.png.
    return "bgColor_" + std::to_string((x + y) % 2) + ".png";
}

/// A frame with one open side along an axis is pinned to that side, so that its border sticks out of the cell.
float anchorBetween(int neighbours, Side low, Side high) {
    const bool hasLow = neighbours & low;
    const bool hasHigh = neighbours & high;
    // Borders on both sides or on neither leave the picture centred. With Right, Up and Down set,
    // the horizontal anchor is 1 and the vertical one 0.5.
    if (hasLow == hasHigh) return 0.5f;
    return hasHigh ? 1 : 0;
}

}  // namespace

Ref<ZUVOChestBG> ZUVOChestBG::create() {
    return makeNode<ZUVOChestBG>();
}

bool ZUVOChestBG::init() {
    const Ref<SpriteBatch> batch = SpriteBatch::createWithFile("fruit3.pvr.ccz");
    if (!Layer::init() || !batch) return false;
    addChild(batch, kZBatch);
    // The Ref above ends with init(), so afterwards the batch must stay a child of this layer for
    // this plain pointer to remain valid.
    m_pBatchNode = batch;

    ZUVODataManagers* data = ZUVODataManagers::getInstance();
    const LevelView level(data->getCurrentLevelConfig());
    m_nBoxWidth = data->getBoxWidth();
    m_nBoxHeight = data->getBoxHeight();
    for (int y = 0; y < m_nBoxHeight; ++y) {
        for (int x = 0; x < m_nBoxWidth; ++x) {
            const auto type = level.cell<TileType>("tile_bg", x, y);
            // Added row by row, because VELDRIM_getKjhgfdTile() finds a tile at x + y * width.
            // Every type that isn't solid is stored as TileNone.
            m_pTiles->add(ZUVOMyGameTiles::create({x, y}, isSolidTile(type) ? type : TileNone));
        }
    }

    // Needs a loop of its own: frames depend on the neighbours to the right and above too, which
    // must already be in the grid.
    for (ZUVOMyGameTiles* tile : *m_pTiles) {
        if (tile->getVELDRIM_TheTileType() == TileNone) {
            addHoleCorners(*tile);
        } else {
            VELDRIM_checkNeedTocheckNeedRepairRepair(tile);
            addCellFrame(*tile, VELDRIM_getTileKjhgfdFrameType(tile));
        }
    }
    return true;
}

Ref<Sprite> ZUVOChestBG::VELDRIM_getSpriteKjhgfdFromLayer() {
    const Vec2 cells = Step{m_nBoxWidth, m_nBoxHeight}.times(kCellSize);
    const Ref<RenderTexture> canvas = RenderTexture::create({cells.x + 2 * kFrameSize + 1, cells.y + 2 * kFrameSize});
    // Only the batch is rendered, so the patches, which are children of the layer itself, stay
    // out.
    canvas->renderRedrawable(m_pBatchNode);
    return Sprite::createWithTexture(canvas->texture());
}

ZUVOMyGameTiles* ZUVOChestBG::VELDRIM_getKjhgfdTile(int x, int y) const {
    // Without the check on x the index would run into another row: with a width of 9, (-1, 1)
    // gives 8, the last cell of row 0. A y off the board gives an index below zero or past the
    // end, which is left to at().
    return x >= 0 && x < m_nBoxWidth ? m_pTiles->at(x + y * m_nBoxWidth) : nullptr;
}

bool ZUVOChestBG::isCell(int x, int y) const {
    const ZUVOMyGameTiles* tile = VELDRIM_getKjhgfdTile(x, y);
    // Off the board and a hole count alike, so cells at the edge get borders too.
    return tile && tile->getVELDRIM_TheTileType() != TileNone;
}

int ZUVOChestBG::neighboursOf(const ZUVOMyGameTiles& tile) const {
    const int x = tile.getX();
    const int y = tile.getY();
    // Up is y + 1. On a board of solid cells, (0, 0) has cells to the right and above, which makes
    // 2 + 4 = 6 and so frame type 7.
    return isCell(x - 1, y) * Left | isCell(x + 1, y) * Right | isCell(x, y + 1) * Up | isCell(x, y - 1) * Down;
}

// The type is a running position through both tables. For a cell the first table covers all
// sixteen masks, so the result is 1 to 16 and addCellFrame() can index with it. A hole with cells
// to the left and above gets 22.
int ZUVOChestBG::VELDRIM_getTileKjhgfdFrameType(const ZUVOMyGameTiles* tile) const {
    const int neighbours = neighboursOf(*tile);
    const bool isHole = tile->getVELDRIM_TheTileType() == TileNone;
    int type = 1;
    for (const CellFrame& frame : kCellFrames) {
        // The test for a hole sits inside the loop so that the count still advances past 16.
        if (!isHole && frame.neighbours == neighbours) return type;
        ++type;
    }
    for (const int pattern : kHoleFrames) {
        if (pattern == neighbours) return type;
        ++type;
    }
    return 0;
}

void ZUVOChestBG::addCellFrame(ZUVOMyGameTiles& tile, int frameType) {
    const auto& [neighbours, picture] = kCellFrames[frameType - 1];
    const std::string ground = groundPicture(tile.getX(), tile.getY());
    const Vec2 anchor{anchorBetween(neighbours, Left, Right), anchorBetween(neighbours, Down, Up)};

    // The position moves along with the anchor: an anchor of 1 shifts it half a cell to the right,
    // onto the cell's edge, so the picture can only outgrow the cell on the bordered side.
    Sprite* frame =
        addSprite(m_pBatchNode, picture ? picture : ground, tile.centre() + (anchor - kAnchorCenter) * kCellSize);
    frame->setAnchor(anchor);
    tile.setVELDRIM_TheTileBg(frame);
    // The ground is pinned to the same point of the frame, which keeps it on the cell while the
    // border reaches beyond.
    if (picture) addSprite(frame, ground, frame->contentSize().at(anchor.x, anchor.y))->setAnchor(anchor);
}

void ZUVOChestBG::addHoleCorners(ZUVOMyGameTiles& hole) {
    const int neighbours = neighboursOf(hole);
    for (const auto& [sides, picture] : kCorners) {
        if ((neighbours & sides) != sides) continue;
        const Ref<Sprite> corner = VELDRIM_createTheKjhgfdInner(picture);
        // The first corner is kept as the tile's background and carries the later ones as
        // children, so one pointer reaches them all.
        if (Sprite* first = hole.getVELDRIM_TheTileBg()) {
            place(first, corner, first->contentSize().center(), kZBatch);
        } else {
            // Above the straight borders, whose ends it rounds off.
            place(m_pBatchNode, corner, VELDRIM_convertToKjhgfdPosition2(hole.getX(), hole.getY()), kZCorner);
            hole.setVELDRIM_TheTileBg(corner);
        }
    }
}

Vec2 ZUVOChestBG::VELDRIM_convertToKjhgfdPosition2(int x, int y) const {
    // Half a unit right and down of the cell's centre. Only a hole's first corner is placed by
    // this; the others follow their parent.
    return cellCentre(x, y) + Vec2(0.5f, -0.5f);
}

Ref<Sprite> ZUVOChestBG::VELDRIM_createTheKjhgfdInner(const std::string& frame) const {
    return Sprite::createWithFrame(frame);
}

void ZUVOChestBG::VELDRIM_checkNeedTocheckNeedRepairRepair(const ZUVOMyGameTiles* tile) {
    const int x = tile->getX();
    const int y = tile->getY();
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            // Both cells between the two must be missing. A touching pair is met from either end,
            // so each of its cells gets a patch, and a cell touched at two corners gets two.
            if (isCell(x + dx, y + dy) && !isCell(x + dx, y) && !isCell(x, y + dy)) {
                VELDRIM_addRepairaddRepairTileTile(x + dx, y + dy);
            }
        }
    }
}

void ZUVOChestBG::VELDRIM_addRepairaddRepairTileTile(int x, int y) {
    m_pRepairTiles.emplace_back(addSprite(this, groundPicture(x, y), cellCentre(x, y), kZPatch));
}
