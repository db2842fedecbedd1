/*
 * Prepares a chosen level and sells the way into it. init selects the level, resets the count of
 * continues and the goals, and shows stars and price. A click on play checks the level's config,
 * takes a ticket or else coins, sets m_bIsPaid and plays the payment animation, whose end opens
 * the play screen. From m_bIsPaid on, clicks and the Back key are ignored.
 */
#include "game/play/GameUI_GameReady.h"

#include "engine/io/MessageBox.h"
#include "game/play/GoalRow.h"
#include "game/play/LevelExits.h"
#include "game/play/LevelGoals.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;

namespace {

constexpr GoalRow kGoalRow{.iconScale = 2, .fontSize = 50, .heightShare = 0.45f, .gapStep = 20};
constexpr int kPriceFontSize = 60;

int ticketCount() {
    return kit::profile().VELDRIM_getToolFreeToPlayKjhgfdCount();
}

}  // namespace

Ref<GameUI_GameReady> GameUI_GameReady::create(int level) {
    Ref<GameUI_GameReady> dialog = make<GameUI_GameReady>(level);
    return dialog->init() ? dialog : nullptr;
}

bool GameUI_GameReady::init() {
    if (!initFrame(CommonData::m_sUIGameReadyName, BackKey::Ignored)) return false;
    // Comes first because the title, the goals and the entry cost are asked for below without
    // naming a level.
    kit::profile().VELDRIM_setCurrentKjhgfdSelectLevel(m_nLevel);
    ZUVODataManagers::getInstance()->setPlayOnTimeInCurrentLevel(1);
    addLayout("UIGameReady.csb", "Panel");
    VELDRIM_initKjhgfdInfo();
    VELDRIM_initDestKjhgfdInfo();
    return true;
}

void GameUI_GameReady::VELDRIM_initKjhgfdInfo() {
    m_pCloseButton = button("Button_Close", [this] { VELDRIM_clickKjhgfdButton(m_pCloseButton); });
    m_pPlayButton = button("Button_Retry", [this] { VELDRIM_clickKjhgfdButton(m_pPlayButton); });
    setButtonTitle(m_pPlayButton, "play");
    m_pPlayButton->title()->setVisible(false);
    addPlaySign(m_pPlayButton);

    widget("Image_Ani")->setVisible(false);
    showStars();
    showLevelTitle(root());
    showPrice();
}

void GameUI_GameReady::showStars() {
    // The state counts stars upwards from LevelOpen: LevelOpen + 2 shows stars 1 and 2, while
    // LevelOpen or less shows none.
    const int stars = kit::profile().VELDRIM_getKjhgfdLevelState(m_nLevel) - LevelOpen;
    for (int number = 1; number <= kMostStars; ++number) starImage(root(), number)->setVisible(number <= stars);
}

void GameUI_GameReady::showPrice() {
    Widget* tickets = widget("Panel_Info_HaveLife");
    // With 2 tickets this panel shows the figure 2 and the coin price is hidden; with none it is
    // the other way round.
    tickets->setVisible(ticketCount() > 0);
    const kit::Look look{.style = kit::kOrangeInk, .font = kit::Font::Numbers, .size = kPriceFontSize};
    centreInRow({priceIcon(tickets), label("Label_Free", std::to_string(ticketCount()), look)}, kPriceGap);

    widget("Panel_Info_NoLife")->setVisible(!tickets->isVisible());
    showCoinPrice(root(), levelEntryCost(), kPriceFontSize);
}

void GameUI_GameReady::VELDRIM_initDestKjhgfdInfo() {
    resetLevelGoals();
    kGoalRow.addTo(*widget("Panel_Content"));
}

void GameUI_GameReady::VELDRIM_clickKjhgfdButton(Object* button) {
    if (m_bIsPaid) return;
    if (button == m_pCloseButton) return VELDRIM_closeKjhgfdUI();

    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    data.VELDRIM_setAddKjhgfdThreeVedioCount(1);
    if (button != m_pPlayButton || kit::isDialogShown(CommonData::m_sUIShopName)) return;
    kit::playClick();
    // Checked before the payment, so a level without a config costs nothing and the player gets a
    // message instead.
    if (data.getCurrentLevelConfig()) {
        pay();
    } else {
        showMessageBox(data.currentLevelError(), kit::text("level_unplayable"));
    }
}

void GameUI_GameReady::pay() {
    // A ticket goes first, even when there are coins enough. If the coins are refused, m_bIsPaid
    // stays false and the dialog remains usable.
    if (ticketCount() > 0) {
        ZUVO_Analytics::useATool(Start_Level_free, 0);
        kit::profile().VELDRIM_addToolKjhgfdFreeToPlay(-1);
        VELDRIM_playKjhgfdGoToGameAnimation(PaidWithTicket, 1);
    } else if (const int cost = levelEntryCost(); takeCoinsOrOpenShop(cost)) {
        ZUVO_Analytics::useATool(Start_level, cost);
        VELDRIM_playKjhgfdGoToGameAnimation(PaidWithCoins, cost);
    }
}

void GameUI_GameReady::VELDRIM_playKjhgfdGoToGameAnimation(PaymentKind kind, int amount) {
    m_bIsPaid = true;
    m_pPlayButton->setTouchEnabled(false);
    playPaymentAnimation(root(), kind, amount, [this] { goToPlay_lambda(); });
    // The ticket was spent before this method was called, so the label now drops, for example from
    // 3 to 2.
    widget<Text>("Label_Free")->setText(std::to_string(ticketCount()));
}

void GameUI_GameReady::goToPlay_lambda() {
    exits::toPlayScreen();
}

void GameUI_GameReady::VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) {
    // Back leaves through exits::toMap, while the close button closes the dialog itself.
    if (key == Brelith::KeyBack && !m_bIsPaid) exits::toMap();
}
