/*
 * Decides what a hit does to one cell and reports what was collected or scored. A clear goes to
 * the obstacle if there is one, otherwise to the cover and the piece, and may then lay jelly and
 * collect the bottom piece. The kind of each content is stored beside a weak pointer to its
 * sprite, and most questions look only at the kind, so the two have to change together. Reports
 * read positions from the sprites and therefore come before a sprite is let go.
 */
#include "game/board/ZUVOMyGameTiles.h"

#include <array>
#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/text/Label.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOBottomTiles.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOConveyBelts.h"
#include "game/board/ZUVOCoveredItem.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyObstructs.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;
using namespace board;

namespace {

constexpr int kCandyScore = 10;
constexpr int kDirectHitDamage = 2;
constexpr float kScoreFontSize = 36;
// Indexed by candy type, so the rows must follow the order of the plain colours. Other types have
// no row, and callers check for that first.
constexpr std::array<Color4, kPlainColourCount> kScoreColours{
    {{0, 193, 244}, {4, 228, 12}, {234, 25, 33}, {250, 227, 7}, {253, 75, 239}, {211, 126, 54}}};

Ref<Action> scoreWobble() {
    act::List steps;
    // Eight steps of 0.1 seconds take 0.8 in all and end at normal size, before the label's own
    // 1.1 seconds of movement and fading are over.
    for (const float scale : {1.1f, 1.0f, 0.9f, 1.0f, 1.05f, 1.0f, 0.95f, 1.0f}) {
        steps.push_back(act::scaleTo(0.1f, scale));
    }
    return act::sequence(std::move(steps));
}

}  // namespace

Ref<ZUVOMyGameTiles> ZUVOMyGameTiles::create(Vec2 position, TileType type) {
    return makeNode<ZUVOMyGameTiles>(position, type);
}

bool ZUVOMyGameTiles::init(Vec2 position, TileType type) {
    m_nX = static_cast<int>(position.x);
    m_nY = static_cast<int>(position.y);
    m_eTheTileType = type;
    return true;
}

ZUVOMyGameTiles::~ZUVOMyGameTiles() {
    log::debug("ZUVOMyGameTiles::~ZUVOMyGameTiles %d,%d", m_nX, m_nY);
}

bool ZUVOMyGameTiles::VELDRIM_isNearToKjhgfdTile(const ZUVOMyGameTiles* other) const {
    // Adds the column and row distances: a side neighbour gives 1, a diagonal one 2 and the cell
    // itself 0. Null counts as not near.
    return other && std::abs(other->m_nX - m_nX) + std::abs(other->m_nY - m_nY) == 1;
}

void ZUVOMyGameTiles::VELDRIM_tradeWithKjhgfdTile(ZUVOMyGameTiles* other) {
    if (!other || !m_pTheCandy || !other->m_pTheCandy) return;
    std::swap(m_pTheCandy, other->m_pTheCandy);
    // The kind travels with the piece, or a candy traded for an animal would leave both cells
    // answering wrongly. Covers and obstacles stay where they are.
    std::swap(m_eTheItemType, other->m_eTheItemType);
}

// Clearing

void ZUVOMyGameTiles::clear() {
    if (hasObstacle()) {
        hitObstacle();
    } else {
        // A drop item shields the cover under it.
        if (!holdsCandy() || isMatchable(candyType())) hitCover();
        // An animal can only leave through an exit. Elsewhere the clear ends here, with the cover
        // already hit but no jelly laid and no bottom piece collected.
        if (holdsAnimal() && m_eTheTileType != TileExit) return;
        if (holdsPiece() && !hitPiece()) return;
    }
    // Comes after the hit, because jelly needs a cell without cover: a clear that breaks the last
    // cover can lay jelly at once.
    VELDRIM_checkAdddKjhgfdJelly();
    collectBottomPiece();
}

void ZUVOMyGameTiles::hitObstacle() {
    if (m_pTheObstruct->getVELDRIM_IsHardType()) {
        hitHardObstacle();
    } else if (isColourMachine(m_eTheObstructType)) {
        m_pTheGameChest->VELDRIM_machineKjhgfdChanged(m_eTheObstructType, this);
    } else {
        if (m_eTheObstructType == ObstructSpreadMonster) ZUVODataManagers::getInstance()->setIsMonsterBeKilled(true);
        wearDownObstacle();
    }
}

void ZUVOMyGameTiles::hitHardObstacle() {
    ZUVOMyObstructs* obstacle = m_pTheObstruct;
    if (m_eTheObstructType == ObstructMonsterBoss) {
        // The boss is tested first and takes 2 points of damage for a direct hit; it isn't worn
        // down like a simple obstacle.
        obstacle->VELDRIM_makeDamageToKjhgfdMonster(kDirectHitDamage);
    } else if (obstacle->getVELDRIM_TheBlockType() == ObstructFlower4) {
        // Reported while the obstacle is still held, since wearing it down may let it go. This
        // test asks the obstacle for its own type and has to precede the general flower case,
        // which only passes the hit on.
        VELDRIM_updateTheKjhgfdSum(GoalFlower, 1, worldPositionOf(obstacle), BombNone);
        wearDownObstacle();
    } else if (m_eTheObstructType == ObstructBubbleMachine) {
        obstacle->countHit();
        obstacle->VELDRIM_influencedByKjhgfdSurrounds();
    } else if (isLargeObstacle(m_eTheObstructType) || isFlower(m_eTheObstructType)) {
        obstacle->VELDRIM_influencedByKjhgfdSurrounds();
    }
}

void ZUVOMyGameTiles::wearDownObstacle() {
    // The obstacle answers with the type that is left. One with several layers stays in the cell
    // under its new type; only ObstructNone releases the pointer.
    m_eTheObstructType = m_pTheObstruct->disappear();
    if (!hasObstacle()) m_pTheObstruct.reset();
}

void ZUVOMyGameTiles::hitCover() {
    if (!isBreakableCover(m_eTheCoverType)) return;
    // Works in layers too: the cover is let go only when its answer is CoverNone.
    m_eTheCoverType = m_pTheCoverItem->disappear();
    if (m_eTheCoverType == CoverNone) m_pTheCoverItem.reset();
}

/// False when the piece stops the clear from doing anything more to the cell.
bool ZUVOMyGameTiles::hitPiece() {
    ZUVOCandys* piece = m_pTheCandy;
    // A hit on a wrapped piece goes to the wrap's turn only: the piece stays in the cell and
    // nothing is counted or scored.
    if (piece->isWrapped()) {
        piece->disappear();
        return true;
    }

    VELDRIM_updateTheKjhgfdCandySum(piece);
    if (piece->VELDRIM_getIsKjhgfdMatchable()) {
        collectCandy();
        return true;
    }
    if (candyType() == CandyFirecracker) {
        if (m_pTheGameChest->VELDRIM_getIsClearingAnyKjhgfdTypeOfBombFlg()) return false;
        if (!piece->getVELDRIM_IsReadyToClear()) return true;
    }
    // A piece that isn't ready stays in the cell and still gets the call below. A ready one leaves
    // the cell first, which is why the local pointer is used afterwards.
    if (piece->getVELDRIM_IsReadyToClear()) setPiece(nullptr);
    piece->disappear();
    return true;
}

void ZUVOMyGameTiles::collectCandy() {
    if (holdsSpecial()) {
        VELDRIM_showScoresKjhgfdTips(kSpecialScore);
        m_pTheCandy->explode();
    } else {
        // With no refill since the swap a candy gives 10 × (0 + 1) = 10 points, after two 30.
        // Specials have a fixed score. The tip needs the piece for its place and colour, so the
        // cell is emptied last.
        VELDRIM_showScoresKjhgfdTips(kCandyScore * (m_pTheGameChest->repairCount() + 1));
        m_pTheCandy->disappear();
    }
    setPiece(nullptr);
}

void ZUVOMyGameTiles::collectBottomPiece() {
    ZUVOBottomTiles* piece = m_pTheBottomTile;
    // Nothing is reported until the piece says that all of it has been collected, however often
    // the cell is cleared.
    if (!piece || !piece->VELDRIM_checkhasKjhgfdAllCollected()) return;
    const BottomType type = piece->getVELDRIM_TheBottomType();
    log::debug("collect bottom %d", type);
    VELDRIM_updateTheKjhgfdSum(goalOfBottomPiece(type), 1, worldPositionOf(piece), BombNone);
    piece->VELDRIM_collectKjhgfd();
}

void ZUVOMyGameTiles::VELDRIM_genKjhgfdBomb(BombType bomb) {
    if (!holdsCandy()) return;
    if (hasObstacle()) {
        wearDownObstacle();
    } else {
        hitCover();
    }
    // Counted before the overlay is removed, because the count also reports a bubble. The candy
    // then stays in the cell as a special.
    VELDRIM_updateTheKjhgfdCandySum(m_pTheCandy);
    m_pTheCandy->setVELDRIM_CANDYBuffer(BufferNone);
    m_pTheCandy->VELDRIM_changedKjhgfdToBomb(bomb, true);
    VELDRIM_checkAdddKjhgfdJelly();
}

void ZUVOMyGameTiles::VELDRIM_checkAdddKjhgfdJelly() {
    // The mark is spent even if no jelly can be laid, so it doesn't wait for a later clear.
    const bool isMarked = std::exchange(m_bIsCreaseJelly, false);
    if (!isMarked || m_eTheCoverType != CoverNone || !m_pChestBg || !isSolidTile(m_eTheTileType)) return;
    const Ref<ZUVOCoveredItem> jelly = ZUVOCoveredItem::create(CoverJelly);
    if (!jelly) return;
    // The picture takes the jelly in before the cell records it: the cell holds no ownership, and
    // the report below needs a placed sprite.
    place(m_pChestBg, jelly, centre(), kZCover);
    setCover(jelly);
    VELDRIM_updateTheKjhgfdSum(GoalJelly, 1, worldPositionOf(jelly), BombNone);
    playSound("jam.mp3");
}

std::optional<float> ZUVOMyGameTiles::cleanOnGrass() {
    // No value means that the ground had nothing to do, which callers can tell apart from a change
    // that takes 0 seconds.
    if (m_eTheCoverType != CoverGrass || !holdsCandy() || !m_pTheCandy->getVELDRIM_IsDirty()) return std::nullopt;
    return m_pTheCandy->VELDRIM_cleanKjhgfdCandy();
}

std::optional<float> ZUVOMyGameTiles::dirtyOnDust() {
    if (m_eTheCoverType != CoverDust || !holdsCandy() || m_pTheCandy->getVELDRIM_IsDirty()) return std::nullopt;
    return m_pTheCandy->VELDRIM_dirtyKjhgfdCandy();
}

// Reports

void ZUVOMyGameTiles::VELDRIM_updateTheKjhgfdCandySum(ZUVOCandys* piece) {
    const Vec2 position = worldPositionOf(piece);
    if (piece->getVELDRIM_CANDYBuffer() == BufferBubble) {
        VELDRIM_updateTheKjhgfdSum(CandyBubble, 1, position, BombNone);
        playSound("bubble.mp3");
    }
    // A dirty candy doesn't count towards its colour, though its bubble has been reported. A clean
    // one counts itself plus its extras: 2 adds give 3.
    if (piece->getVELDRIM_IsDirty()) return;
    VELDRIM_updateTheKjhgfdSum(piece->getVELDRIM_TheCandyType(), piece->getVELDRIM_CandyAdds() + 1, position, BombNone);
}

void ZUVOMyGameTiles::VELDRIM_updateTheKjhgfdSum(CandyType code, int count, Vec2 worldPosition, BombType bomb) {
    postCollected(code, count, worldPosition, bomb);
}

void ZUVOMyGameTiles::VELDRIM_showScoresKjhgfdTips(int score) {
    const std::string text = std::to_string(score);
    // The score counts even when the cell holds no piece; only the floating number needs one.
    Notifications::instance().post(kScoresChanged, String::create(text));
    if (!holdsPiece()) return;

    const Ref<Label> label = Label::create(text, kNumberFont, kScoreFontSize);
    if (isPlainColour(candyType())) label->setTextColor(kScoreColours[candyType()]);
    // Hangs beside the piece, not on it, so the number can outlast the candy that earned it.
    place(m_pTheCandy->parent(), label, m_pTheCandy->position(), kZTip);
    label->runAction(act::sequence(act::moveBy(0.4f, {0, 30}), act::moveBy(0.3f, {0, 5}), act::fadeOut(0.4f),
                                   act::callWithNode(VELDRIM_onScoreKjhgfdTipsAnimEnds)));
    label->runAction(scoreWobble());
}

void ZUVOMyGameTiles::VELDRIM_onScoreKjhgfdTipsAnimEnds(Node* label) {
    label->removeFromParent();
}

// Contents

void ZUVOMyGameTiles::setPiece(ZUVOCandys* piece) {
    m_pTheCandy = piece;
    if (!piece) {
        m_eTheItemType = ItemNone;
    } else {
        // Whatever isn't an animal counts as a candy here, drop items included. That is why
        // holdsCandy alone doesn't mean matchable.
        m_eTheItemType = isAnimal(piece->getVELDRIM_TheCandyType()) ? ItemAnimal : ItemCandy;
    }
}

void ZUVOMyGameTiles::setCover(ZUVOCoveredItem* cover) {
    m_pTheCoverItem = cover;
    m_eTheCoverType = cover ? cover->getCoverType() : CoverNone;
}

void ZUVOMyGameTiles::setObstacle(ObstructType type, ZUVOMyObstructs* obstacle) {
    m_pTheObstruct = obstacle;
    // Without a sprite the given type is ignored, so the cell can't claim an obstacle that it has
    // no pointer to.
    m_eTheObstructType = obstacle ? type : ObstructNone;
}

CandyType ZUVOMyGameTiles::candyType() const {
    return m_pTheCandy->getVELDRIM_TheCandyType();
}

BombType ZUVOMyGameTiles::bombType() const {
    // Animals and empty cells answer BombNone without a look at the piece. holdsSpecial builds on
    // this, so a yes from it also means that there is a candy to ask.
    return holdsCandy() ? m_pTheCandy->getVELDRIM_TheBombType() : BombNone;
}

bool ZUVOMyGameTiles::holdsLiveSpecial() const {
    return holdsSpecial() && !hasObstacle() && !m_pTheCandy->isWrapped();
}

bool ZUVOMyGameTiles::holdsBareCandy() const {
    return holdsLooseCandy() && !holdsSpecial() && m_pTheCandy->getVELDRIM_CANDYBuffer() == BufferNone;
}

Ref<ZUVOConveyBelts> ZUVOMyGameTiles::VELDRIM_getTileKjhgfdSpecialSprite() {
    if (!VELDRIM_KjhgfdHasDirection()) return nullptr;
    Ref<ZUVOConveyBelts> belt = ZUVOConveyBelts::create();
    if (belt) belt->pointTo(m_eTheTileState);
    // The cell only watches the belt; the caller has to keep the returned reference or add the
    // sprite. If creation fails, null is both stored and returned.
    m_pTheConveyerBelt = belt;
    return belt;
}

void ZUVOMyGameTiles::setVELDRIM_TheGameChest(ZUVOGameChest* chest) {
    m_pTheGameChest = chest;
}
void ZUVOMyGameTiles::VELDRIM_setChestKjhgfdBg(Sprite* picture) {
    // Jelly is placed on this picture, and as long as it is null a marked cell gets none.
    m_pChestBg = picture;
}
void ZUVOMyGameTiles::setVELDRIM_TheTileBg(Sprite* frame) {
    m_pTheTileBg = frame;
}
void ZUVOMyGameTiles::setVELDRIM_TheCandy(ZUVOCandys* piece) {
    // Changes the pointer alone and leaves the item type as it was. Use setPiece when the content
    // of the cell really changes.
    m_pTheCandy = piece;
}
void ZUVOMyGameTiles::setVELDRIM_TheCoverItem(ZUVOCoveredItem* cover) {
    m_pTheCoverItem = cover;
}
void ZUVOMyGameTiles::setVELDRIM_TheObstruct(ZUVOMyObstructs* obstacle) {
    // Leaves the obstacle type alone as well; setObstacle changes both.
    m_pTheObstruct = obstacle;
}
void ZUVOMyGameTiles::setVELDRIM_TheBottomTile(ZUVOBottomTiles* piece) {
    m_pTheBottomTile = piece;
}
void ZUVOMyGameTiles::setVELDRIM_TheConveyerBelt(ZUVOConveyBelts* belt) {
    m_pTheConveyerBelt = belt;
}
