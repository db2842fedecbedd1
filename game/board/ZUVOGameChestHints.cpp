/*
 * Finds out whether the player can move, and shuffles the board when not. The search tries swaps
 * on the real tiles, opens or closes the lock with its result and leaves the tiles of the found
 * move in m_pReadyToRemoveTiles, where the hint timer picks them up. A shuffle makes tries until
 * one gives a playable board or isLostToShuffling() ends the level, with failures counted in
 * m_nResortCount. The lock functions and a fixed number sequence follow.
 */
#include <array>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"
#include "game/state/ZUVO_GameData.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr const char* kHintTimer = "hint";
constexpr float kHintSeconds = 5;
constexpr int kHintPulses = 3;

constexpr int kZBanner = 10;
constexpr float kBannerFontSize = 30;
constexpr Color4 kBannerTextColour{252, 47, 52};
/// The shuffle starts as the banner leaves.
constexpr float kShuffleDelay = 2.5f;
constexpr float kShrinkSeconds = 0.5f;
// A little longer than shrinking and growing together (0.5 + 0.5), so the next search starts when
// the pieces have their size back.
constexpr float kShuffleSeconds = 1.1f;

}  // namespace

// The move search

bool ZUVOGameChest::VELDRIM_isHaveAnyKjhgfdMatched() {
    if (VELDRIM_simulateHaveKjhgfdAnyMatched()) return true;
    if (isLostToShuffling()) return false;
    // Each shuffle starts with a fresh count of failed tries. The board stays locked by the search
    // until it is over.
    m_nResortCount = 0;
    showNoMovesBanner();
    scheduleOnce("shuffle", kShuffleDelay, [this](float dt) { VELDRIM_resortKjhgfdTiles(dt); });
    return false;
}

bool ZUVOGameChest::VELDRIM_simulateHaveKjhgfdAnyMatched() {
    VELDRIM_clearsKjhgfdReadyToRemove();
    const auto combines = [this](Tile* a, Tile* b) {
        return canCombine(a, b) && VELDRIM_isExistMatchedKjhgfdChangeTwoTiles(a, b);
    };
    // Combinations of specials are looked for first, so the hint prefers them; ordinary swaps are
    // tried only if there are none.
    const bool hasMove = findPair(combines) || findPair([this](Tile* a, Tile* b) { return trySwap(a, b); });
    // Writes the lock both ways. A caller that needs the board closed after a successful search
    // must lock it again, as tryShuffle does.
    m_bIsLocked = !hasMove;
    if (hasMove) addVELDRIM_TipsTimer();
    return hasMove;
}

/// Tries the pairs that the player could swap: those side by side first, then those one above the other.
bool ZUVOGameChest::findPair(const std::function<bool(Tile*, Tile*)>& isMove) const {
    const auto isMoveTowards = [&](Tile* tile, Step side) {
        Tile* partner = neighbourOf(tile, side);
        return partner && tile->holdsMovablePiece() && partner->holdsMovablePiece() && isMove(tile, partner);
    };
    // Looking only to the right and up meets each pair once.
    return std::ranges::any_of(tiles(), [&](Tile* tile) { return isMoveTowards(tile, kRight); }) ||
           std::ranges::any_of(m_tilesByColumn, [&](Tile* tile) { return isMoveTowards(tile, kUp); });
}

bool ZUVOGameChest::trySwap(Tile* a, Tile* b) {
    // The pieces really change places for the test and must be traded back, or the search would
    // alter the board.
    a->VELDRIM_tradeWithKjhgfdTile(b);
    const bool isMove = VELDRIM_isExistMatchedKjhgfdChangeTwoTiles(a, b);
    a->VELDRIM_tradeWithKjhgfdTile(b);

    // The hint shows the piece that has to move where it stands now.
    TileSet& hint = *m_pReadyToRemoveTiles;
    // If only cell a is part of the match, the piece that completes it came from b, and after
    // trading back it stands in b again. So b takes the place of a in the hint. If both cells
    // match, both pieces belong to it and nothing changes.
    if (isMove && hint.contains(a) != hint.contains(b)) {
        if (hint.contains(b)) std::swap(a, b);
        hint.remove(a);
        hint.add(b);
    }
    return isMove;
}

void ZUVOGameChest::showNoMovesBanner() {
    const Size window = Director::instance().windowSize();
    Sprite* banner = addSprite(m_pLayer, "goalTip_collect.png", {}, kZBanner);
    const Size size = banner->contentSize();
    // An empty picture size would mean a division by zero.
    if (!size.isEmpty()) banner->setScale(Director::instance().visibleSize().width / size.width);

    const ZUVO_GameData* texts = ZUVO_GameData::getInstance();
    const Ref<Label> label =
        Label::create(texts->text("No_possible_matches"), texts->VELDRIM_getKjhgfdIsFontName(), kBannerFontSize);
    label->setTextColor(kBannerTextColour);
    place(banner, label, size.center(), 0);

    // Measured after scaling, so that the whole banner starts above the window.
    const Vec2 above{window.width / 2, window.height + banner->boundingBox().height / 2};
    banner->setPosition(above);
    banner->runAction(act::sequence(act::backInOut(act::moveTo(1, window.center())), act::delay(0.5f),
                                    act::backInOut(act::moveTo(1, above)), act::delay(5),
                                    act::callWithNode(VELDRIM_onKjhgfdShuffleAnimEnd)));
}

// The hint

void ZUVOGameChest::addVELDRIM_TipsTimer() {
    // Restarts the five seconds, so each new search gives the player the full time.
    stopVELDRIM_TipsTimer();
    schedule(kHintTimer, kHintSeconds, [this](float dt) { VELDRIM_onKjhgfdTimerTick(dt); });
}

void ZUVOGameChest::stopVELDRIM_TipsTimer() {
    unschedule(kHintTimer);
}

void ZUVOGameChest::VELDRIM_onKjhgfdTimerTick(float) {
    // While the board is locked the set may hold tiles about to be cleared, which are no hint.
    if (m_bIsLocked) return;
    for (const Tile* tile : *m_pReadyToRemoveTiles) {
        if (tile->holdsCandy()) tile->getVELDRIM_TheCandy()->VELDRIM_shineKjhgfd(kHintPulses);
    }
}

// The shuffle

void ZUVOGameChest::VELDRIM_resortKjhgfdTiles(float) {
    const TileList shuffled = tilesWhere(&Tile::holdsLooseCandy);
    bool isPlayable = false;
    while (!isPlayable && !isLostToShuffling()) isPlayable = tryShuffle(shuffled);
    showShuffle(shuffled);

    if (isPlayable) {
        // The last try left the board locked and the hint timer stopped; this search opens it
        // again.
        after(kShuffleSeconds, [this] { VELDRIM_isHaveAnyKjhgfdMatched(); });
    } else {
        log::debug("here recall");
        m_eGameState = GameStateEnding;
        VELDRIM_completeKjhgfdLevel();
    }
}

// A single try, placed at once without animation. It may be the failure that reaches the limit,
// hence the check at the end.
void ZUVOGameChest::VELDRIM_checkTheKjhgfdGameOver() {
    const TileList shuffled = tilesWhere(&Tile::holdsFreeCandy);
    tryShuffle(shuffled);
    for (const Tile* tile : shuffled) tile->getVELDRIM_TheCandy()->setPosition(tile->centre());
    if (isLostToShuffling()) showLostDialog();
}

/// One pass, which leaves the board locked and is counted when it fails.
bool ZUVOGameChest::tryShuffle(TileList unplaced) {
    // The first tile gets the piece of a random unplaced one and leaves the list. Its old piece
    // moves to the partner, which still has its own turn.
    for (; !unplaced.empty(); unplaced.erase(unplaced.begin())) {
        Tile* tile = unplaced.front();
        // The cell's own piece is always accepted, or the draw might never end.
        Tile* partner = randomOf(unplaced);
        // A piece that would match at this cell is drawn again.
        while (partner != tile && VELDRIM_isMatchedFrontKjhgfdCandy(partner->candyType(), tile->getX(), tile->getY())) {
            partner = randomOf(unplaced);
        }
        tile->VELDRIM_tradeWithKjhgfdTile(partner);
    }

    // A good shuffle has no match lying ready but at least one possible move.
    const bool isPlayable = !VELDRIM_isMatchedAtKjhgfdCurChest() && VELDRIM_simulateHaveKjhgfdAnyMatched();
    // A successful search starts the hint timer and opens the lock. Both are undone here, as the
    // pieces have yet to be moved on screen.
    stopVELDRIM_TipsTimer();
    lock();
    m_nResortCount = isPlayable ? 0 : m_nResortCount + 1;
    return isPlayable;
}

void ZUVOGameChest::showShuffle(const TileList& shuffled) {
    for (const Tile* tile : shuffled) {
        ZUVOCandys* piece = tile->getVELDRIM_TheCandy();
        // A hint's pulse still running would compete with the scaling below.
        piece->stopAllActionsByTag(ZUVOCandys::kPulseTag);
        // The tiles have traded already; on screen each piece jumps to its new cell while its size
        // is zero.
        piece->runAction(act::sequence(act::scaleTo(kShrinkSeconds, 0), act::place(tile->centre()),
                                       act::scaleTo(kShrinkSeconds, 1)));
    }
}

// Locks

bool ZUVOGameChest::lock() {
    log::debug("ZUVOGameChest::lock");
    return m_bIsLocked = true;
}

void ZUVOGameChest::unlock() {
    m_bIsLocked = false;
    // Closes the board again if there is no move, so it may still be locked on return.
    VELDRIM_isHaveAnyKjhgfdMatched();
}

void ZUVOGameChest::lockTimes() {
    ++m_nLockTimes;
    log::debug("ZUVOGameChest::lockTimes %d", m_nLockTimes);
}

void ZUVOGameChest::unlockTimes(float delay) {
    after(delay, [this] { VELDRIM_onKjhgfdUnlockTimes(); });
}

int ZUVOGameChest::VELDRIM_getMygetMyRandomRandom() {
    constexpr std::array kSequence{1,    2, 5,   4,   1, 2,   6,   8,  7,    5, 1, 23,  444, 2, 1,  2, 44, 4,  3, 4, 1,
                                   34,   5, 123, 514, 5, 1,   45,  2,  112,  6, 5, 12,  8,   9, 6,  1, 5,  69, 4, 1, 5,
                                   3646, 6, 65,  65,  8, 498, 465, 48, 9846, 6, 4, 694, 694, 6, 46, 46};
    // Steps first and reads afterwards, so a tag of 0 yields the second entry, 2. After the last
    // entry it starts over; the order is fixed, not random.
    m_nRandomTag = static_cast<int>(static_cast<unsigned>(m_nRandomTag + 1) % kSequence.size());
    return kSequence[m_nRandomTag];
}
