/*
 * Decides what happens once the pieces of a move have come to rest. A pass over the special cells
 * either asks for another refill or lets the board settle, and the settled board then branches on
 * m_eGameState: play goes on, leftover specials fire, the bonus runs, or the level ends in a
 * dialog. Steps are chained through after(), so the state has to be set before a delayed call that
 * depends on it. m_nCrazyModeBombCount and m_pCrazyModeCandys carry the bonus from one step to the
 * next.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOChestRepairParts.h"
#include "game/board/ZUVOGameChest.h"
#include "game/play/GameUI_GameContinued.h"
#include "game/play/GameUI_GameEnd.h"
#include "game/play/GameUI_GameWin.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;
using namespace board;
using Brelith::Lib_UIManager;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr int kRefillsBeforePraise = 3;
constexpr int kPraiseSounds = 4;
constexpr float kLastBlastDelay = 0.25f;
constexpr float kResumeDelay = 0.1f;
constexpr float kResultDelay = 0.5f;
constexpr int kWonDialogTag = 109;

// Equals the banner's own movement of 1 + 2 + 0.5 seconds. It also holds back the first bonus
// step, so change both together.
constexpr float kWinBannerSeconds = 3.5f;
constexpr float kWinBannerHeight = 180;
constexpr int kZWinBanner = 1000;

constexpr int kBonusDraws = 1000;
// Shorter than a star's flight (0.22 against 0.275), so the next draw may come while the last
// target still holds a plain candy.
constexpr float kBonusStepSeconds = 0.22f;
constexpr float kStarFlightSeconds = 0.275f;
// These three let the last star land before the specials fire.
constexpr float kNoTargetDelay = 0.2f;
constexpr float kFinaleDelay = 0.33f;
constexpr float kBatchDelay = 0.55f;
/// So many specials fire as a batch of their own, unless the moves are nearly used up anyway.
constexpr int kBonusBatch = 50;
constexpr int kMovesWorthABatch = 3;
constexpr int kZStar = 20;
constexpr int kZStarBurst = 50;

}  // namespace

// The end of a move

void ZUVOGameChest::VELDRIM_checkTheKjhgfdSpecialAction() {
    VELDRIM_checkTheKjhgfdObstructFruitDish();
    // A dish's refill ends in this pass again. Going on now would unlock the board with pieces in flight.
    if (m_pRepairParts->isUnderWay()) return;

    // The first check that returns a positive time ends the pass with a refill, and the checks
    // after it do not run in this pass.
    for (const auto check :
         {&ZUVOGameChest::VELDRIM_checkTheKjhgfdFirecracks, &ZUVOGameChest::VELDRIM_checkTheKjhgfdObstructBomb,
          &ZUVOGameChest::VELDRIM_checkTheKjhgfdConveyerBelt}) {
        if (const float seconds = (this->*check)(); seconds > 0) return requestRefillAfter(seconds);
    }

    // Both calls come before the test for emptiness, so that tiles they put in the set lead to a
    // refill and not to a settled board.
    const float bubbleSeconds = VELDRIM_checkTheKjhgfdBubbleMachine();
    VELDRIM_checkTheKjhgfdAnimalReachedExit();
    if (m_pReadyToRemoveTiles->isEmpty()) {
        after(bubbleSeconds, [this] { VELDRIM_chestBecomeKjhgfdStable(); });
    } else {
        // The refill waits for the longer of the two animations.
        requestRefillAfter(std::max(bubbleSeconds, VELDRIM_checkTheKjhgfdAnimalAction()));
    }
}

bool ZUVOGameChest::VELDRIM_checkTheKjhgfdCompleteLevel() const {
    return ZUVODataManagers::getInstance()->isCompleteGather();
}

// Entered each time the board has settled. Out of steps with the goals unmet, the specials still
// on the board get a last chance: firing them moves the state to GameStateBombsInBox, and the next
// settling goes to decideResult. GameStateEnded does nothing, so a late call cannot end the level
// twice.
void ZUVOGameChest::VELDRIM_chestBecomeKjhgfdStable() {
    m_nMatchSoundCount = 1;
    m_nRefillsSinceStable = 0;
    switch (m_eGameState) {
        case GameStatePlaying: return continuePlay();
        case GameStateOutOfSteps:
            if (VELDRIM_checkTheKjhgfdCompleteLevel()) return decideResult();
            return after(kLastBlastDelay, [this] { VELDRIM_clearsKjhgfdBombsInBox(); });
        case GameStateBombsInBox: return decideResult();
        case GameStateCrazyMode: return enterBonusMode();
        case GameStateEnding: return endLevel();
        case GameStateEnded: return;
    }
}

void ZUVOGameChest::continuePlay() {
    // Reads and resets the refill count in one step. 3 refills or fewer earn nothing, 5 play
    // praise_2.mp3, and 7 or more are capped at praise_4.mp3.
    const int praise = std::min(std::exchange(m_nRepairCount, 0) - kRefillsBeforePraise, kPraiseSounds);
    if (praise > 0) playSound("praise_" + std::to_string(praise) + ".mp3");
    if (VELDRIM_checkTheKjhgfdCompleteLevel()) return enterBonusMode();
    after(VELDRIM_dealWithKjhgfdMonsterGen(), [this] { VELDRIM_checkTheKjhgfdAndDealLock(); });
}

void ZUVOGameChest::VELDRIM_checkTheKjhgfdAndDealLock() {
    // The search sets the lock itself: open when a move exists, closed with a shuffle on its way
    // when none does.
    VELDRIM_isHaveAnyKjhgfdMatched();
    ZUVODataManagers::getInstance()->setIsMonsterBeKilled(false);
    m_bIsPlayerMoved = false;
}

/// The last specials have fired. They may have met the goals, or opened a box of extra moves.
void ZUVOGameChest::decideResult() {
    const ZUVOGUISCENEPlay* play = playScreen();
    // With no time or moves left the level ends here even if the goals are met;
    // VELDRIM_completeKjhgfdLevel tells a win from a loss. With some left, met goals lead to the
    // bonus and unmet ones back to play.
    if ((play->isTimed() ? play->getTimeLimit() : play->getMoveLimit()) <= 0) return endLevel();
    if (VELDRIM_checkTheKjhgfdCompleteLevel()) return enterBonusMode();
    m_eGameState = GameStatePlaying;
    after(kResumeDelay, [this] { VELDRIM_chestBecomeKjhgfdStable(); });
}

// The bonus mode

void ZUVOGameChest::enterBonusMode() {
    // While this state lasts, each settling of the board comes back here. The exchange below shows
    // the banner on the first visit only.
    m_eGameState = GameStateCrazyMode;
    if (std::exchange(m_bIsWinShown, true)) return VELDRIM_crazyKjhgfdMode();
    showWinBanner();
    after(kWinBannerSeconds, [this] { VELDRIM_crazyKjhgfdMode(); });
}

void ZUVOGameChest::showWinBanner() {
    playSound("win.mp3");
    // Fully transparent; it carries the banner and gets its end callback after the same 3.5
    // seconds.
    const Ref<ColorLayer> veil = ColorLayer::create({0, 0, 0, 0});
    place(m_pLayer, veil, {}, kZWinBanner);
    veil->runAction(act::sequence(act::delay(kWinBannerSeconds), act::callWithNode(VELDRIM_onKjhgfdTCrazyTipsAnimEnd)));

    const Size window = Director::instance().windowSize();
    const Ref<ImageView> banner = kit::image("goalTip_collect.png", {window.width, kWinBannerHeight});
    Sprite* title = addSprite(banner, kit::text("win_title_image_name"), banner->contentSize().center(), kZFlying);
    title->setScale(2);

    // Half the height of the taller of banner and title above the top edge, so that neither shows
    // before it slides in. The title must be scaled before it is measured.
    const Vec2 above{window.width / 2, window.height + std::max(kWinBannerHeight, title->boundingBox().height) / 2};
    place(veil, banner, above, kZFlying);
    banner->runAction(act::sequence(act::backInOut(act::moveTo(1, window.center())), act::delay(2),
                                    act::backInOut(act::moveTo(0.5f, above))));
}

// One bonus step, which trades one remaining move for one special. Without moves, or in a timed
// level, it fires the specials made so far, or ends the level if there are none.
void ZUVOGameChest::VELDRIM_crazyKjhgfdMode(float) {
    ZUVOGUISCENEPlay* play = playScreen();
    if (play->isTimed() || play->getMoveLimit() <= 0) {
        if (std::exchange(m_nCrazyModeBombCount, 0) == 0) return endLevel();
        return after(kFinaleDelay, [this] { VELDRIM_clearsKjhgfdBombsInBox(); });
    }

    Tile* target = drawBonusTile();
    // When no candy is left to change, the remaining moves are given up, which is the condition
    // that ends the bonus above.
    play->setMoveLimit(target ? play->getMoveLimit() - 1 : 0);
    play->VELDRIM_updateTheKjhgfdMoveSteps();
    if (!target) {
        if (m_nCrazyModeBombCount > 0) return after(kNoTargetDelay, [this] { VELDRIM_onKjhgfdonCrazyModeEnd(); });
        m_eGameState = GameStateEnding;
        return VELDRIM_completeKjhgfdLevel();
    }

    sendBonusStar(target);
    // The first set makes the chain find the tile once it holds a special. The second keeps
    // drawBonusTile from picking it again before the star lands.
    m_pReadyToRemoveTiles->add(target);
    m_pCrazyModeCandys->add(target);
    // With 60 moves the 50th step leaves 10, so a batch fires and the bonus resumes when the board
    // settles. With 52 it leaves 2, so the steps go on and all 52 fire together at the end.
    if (++m_nCrazyModeBombCount < kBonusBatch || play->getMoveLimit() < kMovesWorthABatch) {
        return after(kBonusStepSeconds, [this] { VELDRIM_onKjhgfdonCrazyModeEnd(); });
    }
    m_nCrazyModeBombCount = 0;
    m_nMatchSoundCount = 1;
    after(kBatchDelay, [this] { VELDRIM_clearsKjhgfdBombse(); });
}

Tile* ZUVOGameChest::drawBonusTile() const {
    return drawTile(kBonusDraws, [this](const Tile& tile) {
        return VELDRIM_checkTheKjhgfdIsMatchableCandyTile(&tile) && !tile.holdsSpecial() &&
               !m_pCrazyModeCandys->contains(&tile);
    });
}

void ZUVOGameChest::sendBonusStar(Tile* target) {
    // The delayed call holds this reference, so the piece stays alive until the star lands, and
    // that piece is changed whatever the tile holds by then.
    const Ref<ZUVOCandys> piece = target->getVELDRIM_TheCandy();
    const Vec2 counter = playScreen()->VELDRIM_getCrazyKjhgfdPoint();
    const Ref<Node> flight = Node::create();
    place(m_pLayer, flight, counter, kZStar);
    addSprite(flight, "progress_star_reached.png", {})->runAction(act::forever(act::rotateBy(1, 180)));
    addParticles(flight, "NewTail2.plist", {}, 0);
    addParticles(m_pLayer, "BonusExplosion.plist", counter, kZStarBurst);

    flight->runAction(act::sequence(act::moveTo(kStarFlightSeconds, worldPositionOf(piece)), act::removeSelf()));
    after(kStarFlightSeconds, [piece] { VELDRIM_onKjhgfdonCrazyModeChangeBomb(piece); });
}

void ZUVOGameChest::VELDRIM_onKjhgfdonCrazyModeChangeBomb(ZUVOCandys* piece) {
    piece->VELDRIM_changedKjhgfdToBomb(randomOf<BombType>({HornBomb, VertBomb, RectBomb}), true);
}

// The end of the level

void ZUVOGameChest::endLevel() {
    // Set before the wait, so that a settling in the meantime does nothing.
    m_eGameState = GameStateEnded;
    after(kResultDelay, [this] { VELDRIM_completeKjhgfdLevel(); });
}

void ZUVOGameChest::VELDRIM_completeKjhgfdLevel() {
    if (VELDRIM_checkTheKjhgfdCompleteLevel()) return showWonDialog();
    playSound("fail.mp3");
    // Only a level limited by moves offers to continue. Running out of time or of shuffles goes
    // straight to the lost dialog.
    if (playScreen()->isTimed() || isLostToShuffling()) return showLostDialog();
    kit::showDialog(GameUI_GameContinued::create());
}

void ZUVOGameChest::showWonDialog() {
    // The dialog pays as it is made, so there must never be a second one.
    Lib_UIManager* ui = Lib_UIManager::getInstance();
    const Node* scene = ui->VELDRIM_getKjhgfdNowScene();
    if (scene && scene->childByTag(kWonDialogTag)) return;

    VELDRIM_movesKjhgfdOutside();
    playSound("last_fling_start.mp3");
    const Ref<GameUI_GameWin> dialog = GameUI_GameWin::create();
    if (!dialog) return;
    // This tag is what the search above looks for on the scene.
    dialog->setTag(kWonDialogTag);
    ui->VELDRIM_showKjhgfdDialog(dialog, false);
}

void ZUVOGameChest::showLostDialog() {
    VELDRIM_movesKjhgfdOutside();
    kit::showDialog(GameUI_GameEnd::create());
}
