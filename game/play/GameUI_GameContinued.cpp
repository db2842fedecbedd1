/*
 * Offers a way on when the moves have run out, and turns the player's choice into coins taken, a
 * video requested or the dialog of a lost level. Clicks and the Back key pass through one handler,
 * which m_bIsClickable shuts as soon as a choice is under way. Both purchases end in playOn, which
 * posts the message to the game and closes the dialog: coins get there after the payment
 * animation, a video once its result arrives. The counts of continues and of videos left live in
 * ZUVODataManagers, so they outlast this dialog.
 */
#include "game/play/GameUI_GameContinued.h"

#include "framework/ui/Lib_UIManager.h"
#include "game/play/GameUI_GameEnd.h"
#include "game/play/GoalRow.h"
#include "game/play/LevelGoals.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "platform/ZUVO_Advertise.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;

namespace {

constexpr GoalRow kGoalRow{.iconScale = 2, .fontSize = 50, .heightShare = 0.58f, .gapStep = 20, .showsProgress = true};
constexpr Size kMovesBadgeSize{151, 151};
constexpr Vec2 kLonePlayOnPosition{460, 70};

/// Every paid continue of a level costs one entry more than the one before.
int playOnPrice() {
    // The count is set to 1 when GameUI_GameReady is built, so with an entry cost of 100 the first
    // continue costs 100 * (1 + 1) = 200 and the second 300.
    return levelEntryCost() * static_cast<int>(ZUVODataManagers::getInstance()->getPlayOnTimeInCurrentLevel() + 1);
}

}  // namespace

Ref<GameUI_GameContinued> GameUI_GameContinued::create() {
    return makeNode<GameUI_GameContinued>();
}

bool GameUI_GameContinued::init() {
    if (!initFrame(CommonData::m_sUIGameContinuedName, BackKey::Ignored)) return false;
    addLayout("UIGameContinued.csb", "Panel");
    VELDRIM_initKjhgfdInfo();
    VELDRIM_initDestKjhgfdInfo();
    observe(MESSAGE_ADVERTISE_WATCH_COMPLETE, [this](Payload result) { VELDRIM_playKjhgfdVedioComplete(result); });
    return true;
}

void GameUI_GameContinued::VELDRIM_initKjhgfdInfo() {
    m_pCloseButton = button("Button_Close", [this] { VELDRIM_clickKjhgfdButton(m_pCloseButton); });
    m_pPlayOnButton = button("Button_PlayOn", [this] { VELDRIM_clickKjhgfdButton(m_pPlayOnButton); });
    setButtonTitle(m_pPlayOnButton, "play_on");
    addImage(m_pPlayOnButton, "AddStep.png", kMovesBadgeSize, {-20, m_pPlayOnButton->contentSize().height / 2});

    // A rewarded video lowers this count. At 0 the video button is hidden and the paid one moves
    // to stand alone.
    if (ZUVODataManagers::getInstance()->VELDRIM_getAddKjhgfdThreeVedioCount() > 0) {
        initVideoButton();
    } else {
        widget("Button_Vedio")->setVisible(false);
        m_pPlayOnButton->setPosition(kLonePlayOnPosition);
    }

    widget("Image_Ani")->setVisible(false);
    showLevelTitle(root());
    label("Label_Info", kit::text("out_of_moves"), {.style = kit::kHeading, .size = 100});
    showCoinPrice(root(), playOnPrice(), 50);
}

void GameUI_GameContinued::initVideoButton() {
    m_pVideoButton = button("Button_Vedio", [this] { VELDRIM_clickKjhgfdButton(m_pVideoButton); });
    m_pVideoButton->setTitleText({});
    // The emptied title serves as an anchor: the picture, the badge and the word hang from its
    // label, so their offsets count from there.
    Label* centre = m_pVideoButton->title();
    addImage(centre, "video.png", {80, 80}, {});
    addImage(centre, "AddStep3.png", kMovesBadgeSize, {-180, 0});

    Ref<Text> free = kit::makeLabel(kit::text("free"), {.style = kit::kOrangeInk, .size = 50});
    free->setPosition(0, kit::reviseHeight() + 85);
    centre->addChild(free);
}

void GameUI_GameContinued::VELDRIM_initDestKjhgfdInfo() {
    // Unlike GameUI_GameReady, this does not reset the goals first, as the row has to show what
    // the level has reached so far.
    kGoalRow.addTo(*widget("Panel_Content"));
}

void GameUI_GameContinued::VELDRIM_clickKjhgfdButton(Object* button) {
    if (!m_bIsClickable || kit::isDialogShown(CommonData::m_sUIShopName)) return;
    kit::playClick();
    if (button == m_pCloseButton) {
        giveUp();
    } else if (button == m_pPlayOnButton) {
        pay();
    } else {
        watchVideo();
    }
}

void GameUI_GameContinued::VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) {
    if (key == Brelith::KeyBack) VELDRIM_clickKjhgfdButton(m_pCloseButton);
}

void GameUI_GameContinued::giveUp() {
    // Shut first, since building GameUI_GameEnd credits the bomb coins, and a second click would
    // credit them again.
    m_bIsClickable = false;
    Brelith::Lib_UIManager::getInstance()->VELDRIM_replaceKjhgfdDialog(this, GameUI_GameEnd::create(), true, nullptr,
                                                                       true, 0.2f, 0);
}

void GameUI_GameContinued::pay() {
    // Read before the count goes up, so that analytics and the animation name the sum that was
    // asked for.
    const int price = playOnPrice();
    // On a refusal the count stays as it was and the dialog remains clickable, so the player can
    // try again after the shop.
    if (!takeCoinsOrOpenShop(price)) return;
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    data.setPlayOnTimeInCurrentLevel(data.getPlayOnTimeInCurrentLevel() + 1);
    ZUVO_Analytics::useATool(Tool_Add_5_Step, price);
    VELDRIM_playKjhgfdGoToGameAnimation(PaidWithCoins, price);
}

void GameUI_GameContinued::VELDRIM_playKjhgfdGoToGameAnimation(PaymentKind kind, int amount) {
    m_bIsClickable = false;
    m_pPlayOnButton->setTouchEnabled(false);
    playPaymentAnimation(root(), kind, amount, [this] { playOnAfterPayment_lambda(); });
}

void GameUI_GameContinued::watchVideo() {
    m_bIsClickable = false;
    // Set before the advert is requested, so that a result delivered during that very call still
    // counts.
    m_bAwaitsVideo = true;
    ZUVO_Analytics::triggerAnEvent(E_WatchRewardVideo);
    ZUVO_Advertise::KEMB_showRewardVideoAds();
}

void GameUI_GameContinued::VELDRIM_playKjhgfdVedioComplete(Payload result) {
    // A result that nobody asked for, or that comes twice, must not buy moves.
    if (!std::exchange(m_bAwaitsVideo, false)) return;
    // Without a reward the choice opens again and the video is not used up.
    if (!kit::isVideoRewarded(result)) {
        m_bIsClickable = true;
        return;
    }
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    data.VELDRIM_setAddKjhgfdThreeVedioCount(std::max(0, data.VELDRIM_getAddKjhgfdThreeVedioCount() - 1));
    ZUVO_Analytics::useATool(Tool_Add_3_Step, 0);
    playOn(result);
}

void GameUI_GameContinued::playOn(Payload video) {
    Notifications::instance().post(CommonData::m_sMessagePlayOnGame, video);
    VELDRIM_closeKjhgfdUI();
}
