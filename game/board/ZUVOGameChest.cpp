/*
 * Sets up the board and gives the move cycle its common tools: cell lookup and filters, delayed
 * steps, and goal reports. init() reads the level's size, adds the picture and only then the
 * cells, whose pieces become children of that picture. Lookups go through one row-ordered array,
 * from which setContent() derives a second list in column order. Delayed steps run as actions on
 * the board node, and those that empty cells are also counted for the refill.
 */
#include "game/board/ZUVOGameChest.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOChestBG.h"
#include "game/board/ZUVOChestRepairParts.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr float kSlideSeconds = 0.4f;

}  // namespace

Ref<ZUVOGameChest> ZUVOGameChest::create(const Rect& rect, Layer* layer, int unused, float scale) {
    return makeNode<ZUVOGameChest>(rect, layer, unused, scale);
}

bool ZUVOGameChest::init(const Rect& rect, Layer* layer, int, float scale) {
    ZUVODataManagers* data = ZUVODataManagers::getInstance();
    if (!layer || !data->getCurrentLevelConfig()) return false;
    m_rectChest = rect;
    m_pLayer = layer;
    m_fChestScale = scale;
    data->setIsMonsterBeKilled(false);
    m_nBoxWidth = data->getBoxWidth();
    m_nBoxHeight = data->getBoxHeight();
    log::debug("ktilesize %f,kframesize %f", kCellSize, kFrameSize);
    log::debug("ZUVOGameChest:width = %d,height=%d", m_nBoxWidth, m_nBoxHeight);
    // The picture must exist before the cells are set up, because addPiece() places the pieces on
    // it.
    if (!addPicture()) return false;

    VELDRIM_initTheKjhgfdTiles();
    VELDRIM_movesKjhgfdToCenter();
    VELDRIM_initTheKjhgfdDrops();
    schedule("refillClock", 0, [this](float dt) { VELDRIM_onKjhgfdCheckRepair(dt); });
    const Ref<ZUVOChestRepairParts> refill = ZUVOChestRepairParts::create(this);
    addChild(refill);
    // A plain pointer for quick access; the refill lives as a child of the board.
    m_pRepairParts = refill;
    return true;
}

bool ZUVOGameChest::addPicture() {
    const Ref<ZUVOChestBG> background = ZUVOChestBG::create();
    if (!background) return false;
    m_pChestBg = background->VELDRIM_getSpriteKjhgfdFromLayer();
    m_pChestBg->texture()->setFilter(Filter::Nearest);
    m_pChestBg->setFlippedY(true);
    m_pChestBg->setScale(m_fChestScale);
    // Starts outside the left edge, at the height of its final place, so that the slide to the
    // centre is purely horizontal. A board 600 wide starts at x = -300.
    place(m_pLayer, m_pChestBg, {-m_rectChest.width / 2, m_rectChest.center().y}, 0);
    return true;
}

ZUVOGameChest::~ZUVOGameChest() {
    log::debug("~ZUVOGameChest");
    stopVELDRIM_TipsTimer();
}

void ZUVOGameChest::setContent(TileArray* tiles) {
    // The new array must be in place before the loop, which reads it through the cell lookup. It
    // needs width times height cells in row order.
    m_pContent = tiles;
    m_tilesByColumn.clear();
    for (int x = 0; x < m_nBoxWidth; ++x) {
        for (int y = 0; y < m_nBoxHeight; ++y) m_tilesByColumn.push_back(VELDRIM_getKjhgfdTile(x, y));
    }
}

void ZUVOGameChest::setLayer(Layer* layer) {
    m_pLayer = layer;
}

ZUVOGUISCENEPlay* ZUVOGameChest::playScreen() const {
    return as<ZUVOGUISCENEPlay>(m_pLayer);
}

// Cells

Tile* ZUVOGameChest::VELDRIM_getKjhgfdTile(int x, int y) const {
    // On a board 9 wide, (2, 3) is index 29. Without the range check, (-1, 3) would give 26, which
    // is the last cell of the row below.
    return x >= 0 && x < m_nBoxWidth && y >= 0 && y < m_nBoxHeight ? m_pContent->at(x + y * m_nBoxWidth) : nullptr;
}

Tile* ZUVOGameChest::neighbourOf(const Tile* tile, Step step, int distance) const {
    return VELDRIM_getKjhgfdTile(tile->getX() + step.dx * distance, tile->getY() + step.dy * distance);
}

Tile* ZUVOGameChest::drawTile(int mostDraws, const TileTest& suits) const {
    // The same cell can be drawn more than once, so null does not prove that no cell suits.
    for (int draw = 0; draw < mostDraws; ++draw) {
        Tile* tile = m_pContent->at(randomBelow(m_pContent->count()));
        if (suits(*tile)) return tile;
    }
    return nullptr;
}

TileList ZUVOGameChest::tilesWhere(const TileTest& test) const {
    TileList found;
    for (Tile* tile : tiles()) {
        if (test(*tile)) found.push_back(tile);
    }
    return found;
}

TileList ZUVOGameChest::tilesByColumnWhere(const TileTest& test) const {
    // Filters a copy, so the board's own column list stays whole.
    TileList found = m_tilesByColumn;
    std::erase_if(found, [&](const Tile* tile) { return !test(*tile); });
    return found;
}

void ZUVOGameChest::addPiece(Tile* tile, ZUVOCandys* piece) {
    place(m_pChestBg, piece, tile->centre(), kZPiece);
    tile->setPiece(piece);
}

// Timing

void ZUVOGameChest::after(float seconds, std::function<void()> step) {
    runAction(act::after(seconds, std::move(step)));
}

/// The refill's countdown and an action don't keep the same time when frames are long. A hit that came late would
/// empty a cell after the refill, so the refill counts the hits that it still has to wait for.
void ZUVOGameChest::afterBeforeRefill(float seconds, std::function<void()> hit) {
    ++m_nPendingHits;
    after(seconds, [this, hit = std::move(hit)] {
        // The count drops before the hit runs, so that the hit does not find itself among those
        // still pending.
        --m_nPendingHits;
        hit();
    });
}

// The picture

void ZUVOGameChest::VELDRIM_movesKjhgfdToCenter() {
    m_pChestBg->runAction(act::backInOut(act::moveTo(kSlideSeconds, m_rectChest.center())));
}

void ZUVOGameChest::VELDRIM_movesKjhgfdOutside() {
    // The centre ends one and a half window widths from the left: x = 1620 for a window 1080 wide.
    const Vec2 outside{1.5f * Director::instance().windowSize().width, m_rectChest.center().y};
    m_pChestBg->runAction(act::backInOut(act::moveTo(kSlideSeconds, outside)));
}

void ZUVOGameChest::VELDRIM_onKjhgfdonRemove(Node* node) {
    node->removeFromParent();
}

// Reports

void ZUVOGameChest::VELDRIM_updateTheKjhgfdCandySum(CandyType code, int count, Vec2 position, BombType bomb) {
    postCollected(code, count, m_pChestBg->localToWorld(position), bomb, Reporter::Board);
}

void ZUVOGameChest::reportSpecial(const Tile* tile) {
    // A colour bomb is reported under Candy0 instead of its cell's candy type. The cell must still
    // hold its piece, whose position is read below.
    const CandyType colour = tile->bombType() == ColorBomb ? Candy0 : tile->candyType();
    VELDRIM_updateTheKjhgfdCandySum(colour, 1, tile->getVELDRIM_TheCandy()->position(), tile->bombType());
}

void ZUVOGameChest::VELDRIM_showScoresKjhgfdTips(unsigned score, Tile* tile) {
    if (tile) tile->VELDRIM_showScoresKjhgfdTips(static_cast<int>(score));
}
