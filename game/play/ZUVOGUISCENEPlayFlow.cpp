// A level from its opening to its end: pet card, goal banner, moves and seconds, and the ways to interrupt it.

#include "game/play/ZUVOGUISCENEPlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyGameTiles.h"
#include "game/play/LevelExits.h"
#include "game/play/PetCard.h"
#include "game/play/ZUVOGUILAYERTargetTips.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;

namespace {

// Each timer has its own key, so stopping the clock leaves the wait for the board running, and the
// other way round.
constexpr const char* kClockKey = "clock";
constexpr const char* kHandOverKey = "hand over";
constexpr int kGoalBannerTag = 10;
constexpr int kMovesForCoins = 5;
constexpr int kMovesForVideo = 3;
constexpr int kShineDraws = 1001;
constexpr float kBackKeyLockSeconds = 1;

// A child with one of these tags is an overlay that keeps the pause menu away.
constexpr int kFirstOverlayTag = 103;
constexpr int kPauseOverlayTag = 106;
constexpr int kLastOverlayTag = 108;
constexpr int kBlockingOverlayTag = 200;

}  // namespace

// The opening

void ZUVOGUISCENEPlay::VELDRIM_initTheKjhgfdPets(bool isPetSure) {
    // The board stays locked while the pet card or the goal banner is up, so no swap can start
    // behind them.
    m_pChest->lock();
    ZUVO_PetsManager& pets = *ZUVO_PetsManager::getInstance();
    int pet = ZUVO_PetsManager::kNoPet;
    // A level equal to the opening level already counts, so pets appear from that level on.
    if (ZUVODataManagers::getInstance()->getCurrentLevel() >= pets.VELDRIM_getOpenKjhgfdLevel()) {
        GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(kPetSheet);
        pet = pets.VELDRIM_getRandomKjhgfdPetType(isPetSure);
        fadeShade(kShadeInFocus);
    } else {
        // The pet of a lost level must not be won on an early, easy one.
        pets.forgetCurrentPet();
    }

    // A draw can also end without a pet. Both paths lead to the goal banner: directly here, or
    // from the last step of the card's animation.
    if (pet == ZUVO_PetsManager::kNoPet) {
        VELDRIM_initTheKjhgfdTargetTips();
    } else {
        showPetCard(pet);
    }
}

void ZUVOGUISCENEPlay::showPetCard(int pet) {
    const Vec2 start = m_visible.center();
    Sprite* card = board::addSprite(this, petCardFrame(pet), start, DepthPetCard);
    const Sprite* portrait = board::addSprite(card, petFrame(pet), card->contentSize().center());
    card->setName("PetCard");
    card->setScale(0.5f);
    // The portrait is a child of the card. Without cascading, it would stand fully visible through
    // the first second while the card itself is still transparent.
    card->setCascadeOpacity(true);
    card->setOpacity(0);

    // Distance from the middle of the sign to the middle of the card. With a sign 300 high and a
    // portrait 100 high it is 150 + 60 = 210, which leaves the card hanging just below the sign.
    const float drop = m_pGoalBg->contentSize().height / 2 + 0.6f * portrait->contentSize().height;
    const Vec2 underSign = m_pGoalBg->position() - Vec2(0, drop);
    // The steps take 1 + 0.5 + 0.2 + 1 + 0.2 + 0.1 = 3 seconds, and the banner opens from the last
    // one. Dropping that final call would stop the opening at the card.
    card->runAction(act::sequence(
        act::delay(1), act::together(act::fadeIn(0.5f), act::scaleTo(0.5f, 2.5f)), act::scaleTo(0.2f, 2),
        act::together(act::bezierTo(1, start + Vec2(420, -70), start + Vec2(280, -420), underSign),
                      act::scaleTo(1, 0.7f)),
        act::scaleTo(0.2f, 1), act::scaleTo(0.1f, 0.7f), act::call([this] { VELDRIM_initTheKjhgfdTargetTips(); })));
}

void ZUVOGUISCENEPlay::VELDRIM_initTheKjhgfdTargetTips() {
    // The choice of handler is what separates the two kinds of level: V1 does all that V2 does and
    // then starts the clock. Reading the banner therefore costs no seconds.
    const auto onClosed = isTimed() ? &ZUVOGUISCENEPlay::VELDRIM_onTargetKjhgfdTipsClosedV1
                                    : &ZUVOGUISCENEPlay::VELDRIM_onTargetKjhgfdTipsClosedV2;
    const GoalType type = isIceMode(m_nGameMode) ? GoalTypeIce : GoalTypeNormal;
    addChild(ZUVOGUILAYERTargetTips::create(type, this, [this, onClosed] { (this->*onClosed)(); }), DepthBanner,
             kGoalBannerTag);
    m_pChest->lock();
}

void ZUVOGUISCENEPlay::VELDRIM_onTargetKjhgfdTipsClosedV1() {
    VELDRIM_onTargetKjhgfdTipsClosedV2();
    startClock();
}

void ZUVOGUISCENEPlay::VELDRIM_onTargetKjhgfdTipsClosedV2() {
    // The icons were built hidden, and this is the point where they first appear.
    showGoalIcons();
    fadeShade(kShadeInPlay);
    m_pChest->VELDRIM_initTheKjhgfdCandyValue();
    m_pChest->VELDRIM_initTheKjhgfdTeachingFinger();
}

// Moves and seconds

void ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdMoveSteps() {
    // In a timed level the move count is not in use, so going on would write it over the seconds
    // and end the play at once.
    if (isTimed()) return;
    // Zero passes both tests: the sign shows 0 and then the play ends. A negative count ends the
    // play but is not shown.
    if (m_nMoveLimit >= 0) showLimit(m_nMoveLimit);
    if (m_nMoveLimit <= 0) endPlay();
}

void ZUVOGUISCENEPlay::endPlay() {
    // The change is made only from the playing state, so a level that has already moved on keeps
    // its state and a second call changes nothing.
    if (m_pChest->getVELDRIM_GameState() == GameStatePlaying) m_pChest->setVELDRIM_GameState(GameStateOutOfSteps);
}

void ZUVOGUISCENEPlay::VELDRIM_playOnKjhgfdGame(Payload video) {
    // A payload with a number other than zero or with an object means a video was watched. From a
    // limit of 0 this gives 3 moves, and an empty payload gives 5.
    m_nMoveLimit += video.number() || video.object() ? kMovesForVideo : kMovesForCoins;
    showLimit(m_nMoveLimit);
    // Touches are refused unless the state is playing, so added moves alone would not let the
    // player go on.
    m_pChest->setVELDRIM_GameState(GameStatePlaying);
    m_pChest->VELDRIM_isHaveAnyKjhgfdMatched();
}

void ZUVOGUISCENEPlay::startClock() {
    schedule(kClockKey, 1, [this](float dt) { VELDRIM_updateTheKjhgfdTime(dt); });
}

void ZUVOGUISCENEPlay::stopClock() {
    unschedule(kClockKey);
}

/// For as long as the dialog that has just opened stays.
void ZUVOGUISCENEPlay::holdClock() {
    // A clock that is not running is not marked as held. Otherwise closing a dialog could start
    // one in a level that counts moves, or before the banner has closed.
    if (!isScheduled(kClockKey) || !kit::isAnyDialogShown()) return;
    m_bIsClockHeld = true;
    stopClock();
}

void ZUVOGUISCENEPlay::releaseClock() {
    // Clears the mark as it reads it, so a second release does not schedule the clock again.
    if (std::exchange(m_bIsClockHeld, false)) startClock();
}

void ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdTime(float) {
    // The clock fires once a second, so each call takes one off and the elapsed time is ignored.
    // From 1 the sign shows 0 and the code below ends the play; the value does not go below 0.
    if (m_nTimeLimit > 0) showLimit(--m_nTimeLimit);
    if (m_nTimeLimit > 0) return;

    stopClock();
    endPlay();
    if (m_bIsItemMode) cancelItemMode();
    // During a swap both chosen tiles are still needed by the analysis that is waiting to run, so
    // the choice is left alone then.
    if (!m_bIsSwapping) dropChoice();
    // The retry is scheduled before the first attempt because a successful attempt removes it. In
    // the opposite order, a hand-over that succeeds at once would leave a timer behind.
    schedule(kHandOverKey, 0, [this](float) { handOverToBoard(); });
    handOverToBoard();
}

// A move that is under way reaches the board's end-of-level steps by itself. A refused swap or a shuffle only unlocks
// the board again, so this waits for either outcome.
void ZUVOGUISCENEPlay::handOverToBoard() {
    // Any other state means that the board has already gone on by itself, or that play has
    // resumed. Then the timer is removed and nothing else is done.
    const bool isAwaited = m_pChest->getVELDRIM_GameState() == GameStateOutOfSteps;
    if (isAwaited && (m_bIsSwapping || m_pChest->getIsLocked())) return;
    unschedule(kHandOverKey);
    if (!isAwaited) return;
    m_pChest->stopVELDRIM_TipsTimer();
    // The lock comes after the wait above, which reads the same lock to see whether the board is
    // still busy.
    m_pChest->lock();
    m_pChest->VELDRIM_haveMoreKjhgfd();
}

void ZUVOGUISCENEPlay::VELDRIM_shineRandomKjhgfdCandy(float) {
    if (m_pChest->getIsLocked()) return;
    // Pieces that are not free and specials are passed over. The draw may find no tile at all, and
    // then nothing shines.
    const auto isPlain = [](const ZUVOMyGameTiles& tile) { return tile.holdsFreeCandy() && !tile.holdsSpecial(); };
    if (const ZUVOMyGameTiles* tile = m_pChest->drawTile(kShineDraws, isPlain)) {
        ZUVOCandys* candy = tile->getVELDRIM_TheCandy();
        board::addParticles(candy, "randomStar.plist", candy->contentSize().center(), 0, 2);
    }
}

// Interruptions

void ZUVOGUISCENEPlay::VELDRIM_onKjhgfdHelp(Object*) {
    board::playSound("click.mp3");
    if (m_pChest->getIsLocked()) return;
    // With an item in hand, the button puts it away and does not open the manual.
    if (m_bIsItemMode) return cancelItemMode();
    if (kit::isAnyDialogShown()) return;

    exits::openManual();
    // The order matters: the clock is held only if a dialog is already showing, so holding it
    // before opening the manual would do nothing.
    holdClock();
}

void ZUVOGUISCENEPlay::VELDRIM_onKjhgfdPause(Object*) {
    if (m_pChest->getIsLocked()) return;
    if (m_bIsItemMode) return cancelItemMode();
    // One pause menu at a time: a child with this tag means that it is already there.
    if (childByTag(kPauseOverlayTag)) return;
    board::playSound("click.mp3");
    exits::openPauseMenu();
}

void ZUVOGUISCENEPlay::VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) {
    if (key != Brelith::KeyBack || m_bIsBackKeyLocked || m_pChest->getIsLocked() || hasOverlay()) return;
    // The lock is set before the menu opens, so a second press within the next second is ignored
    // even if the menu has not yet been added as an overlay.
    m_bIsBackKeyLocked = true;
    runAction(act::after(kBackKeyLockSeconds, [this] { VELDRIM_onKjhgfdKeyBackClickedEnd(); }));
    exits::openPauseMenu();
}

bool ZUVOGUISCENEPlay::hasOverlay() const {
    // Both ends of the range are included: tags 103 to 108 are checked here, and 200 separately
    // below.
    for (int tag = kFirstOverlayTag; tag <= kLastOverlayTag; ++tag) {
        if (childByTag(tag)) return true;
    }
    return childByTag(kBlockingOverlayTag) != nullptr;
}

void ZUVOGUISCENEPlay::VELDRIM_onKjhgfdDialogClose(Payload dialog) {
    const auto* closed = dialog.object<Brelith::Lib_UIDialog>();
    if (!closed) return;
    // The shop may have changed the booster counts, so they are refreshed before a held clock runs
    // again. Dialogs with other names are ignored.
    if (closed->uiName() == CommonData::m_sUIShopName) {
        VELDRIM_updateTheKjhgfdBoosterCountLabel();
        releaseClock();
    } else if (closed->uiName() == CommonData::m_sUIGameHelpName) {
        VELDRIM_onKjhgfdHelpLayerClosed();
    }
}
