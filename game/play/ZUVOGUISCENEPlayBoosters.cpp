// The four booster buttons. Shuffle acts at once; the others put the screen into item mode until they are fired.

#include "game/play/ZUVOGUISCENEPlay.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "framework/core/JsonDictConverter.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOGameChest.h"
#include "game/play/LevelExits.h"
#include "game/state/ZUVODataManagers.h"
#include "game/uikit/ScreenKit.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;

namespace {

/// The share of the bar's height between the first and the last button.
constexpr float kColumnShare = 0.64f;
constexpr Color3 kPressedTint{100, 100, 100};

// Gives the frame a darker look by tinting, so no second picture is needed. The button calls this
// twice, since each of its states gets a sprite of its own.
Ref<Sprite> dimmedSprite(const std::string& frame) {
    Ref<Sprite> sprite = Sprite::createWithFrame(frame);
    sprite->setColor(kPressedTint);
    return sprite;
}

}  // namespace

// Spreads the buttons evenly down a column centred on the bar. They belong to a menu of the
// screen, not to the bar, so they are placed in the screen's space. With four boosters and a bar
// 500 high the span is 320: the first stands 160 above the centre, each next one about 107 lower,
// and the last 160 below.
void ZUVOGUISCENEPlay::VELDRIM_initTheKjhgfdBoosters(Sprite* bar) {
    m_pItemMenu = Menu::create();
    m_pItemMenu->setPosition({});
    addChild(m_pItemMenu, DepthControls);

    const Array& boosters = *ZUVODataManagers::getInstance()->getBoosters();
    const float span = kColumnShare * bar->contentSize().height;
    Vec2 position = bar->position() + Vec2(0, span / 2);
    for (Object* booster : boosters) {
        addBoosterButton(*as<Dictionary>(booster), position);
        // A single booster would divide by zero here. It simply keeps the top place.
        if (boosters.count() > 1) position.y -= span / static_cast<float>(boosters.count() - 1);
    }
    VELDRIM_updateTheKjhgfdBoosterCountLabel();
}

void ZUVOGUISCENEPlay::addBoosterButton(const Dictionary& booster, Vec2 position) {
    const std::string& frame = booster.string("boosterName").text();
    // The number is used without a check, so each booster entry must have a boosterKind.
    const ToolType kind{booster.find<JsonDictNumber>("boosterKind")->intValue()};
    Ref<MenuItem> item = MenuItem::create(Sprite::createWithFrame(frame), dimmedSprite(frame), dimmedSprite(frame),
                                          [this](MenuItem* tapped) { VELDRIM_useTheKjhgfdItem(tapped); });
    item->setName("Booster_" + std::to_string(kind));
    // The tag carries the kind to the tap handler, which gets nothing but the item.
    item->setTag(kind);
    item->setPosition(position);
    m_pItemMenu->addChild(item);

    // The badge hides the plus sign for as long as there is stock.
    Ref<Sprite> plus = Sprite::createWithFrame("item_num_add.png");
    Ref<Sprite> badge = Sprite::createWithFrame("item_num_bg.png");
    Ref<Label> count = Label::create(" ", board::kNumberFont, 24);
    count->setFit({0.7f * badge->contentSize().width, 0});
    for (Node* part : std::initializer_list<Node*>{plus, badge, count}) {
        // The three parts share one spot and are added from back to front: the plus sign, the
        // badge over it, and the count on top.
        part->setPosition(item->contentSize().at(0.75f, 0.2f));
        item->addChild(part);
    }
    m_boosters.push_back({kind, item, badge, count});
}

void ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdBoosterCountLabel() {
    for (const BoosterButton& booster : m_boosters) {
        const int stock = ZUVODataManagers::getInstance()->getCountOfToolsType(booster.kind);
        booster.badge->setVisible(stock > 0);
        // The count is a sibling of the badge and stays visible when the badge is hidden. The
        // blank keeps a zero from being drawn over the plus sign.
        booster.count->setText(stock > 0 ? std::to_string(stock) : " ");
    }
}

void ZUVOGUISCENEPlay::VELDRIM_useTheKjhgfdItem(MenuItem* item) {
    if (!awaitsMove()) return;
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    // This must be set before the branches, because spendBooster and setOtherControlsShown both
    // read it. In item mode only the chosen button is enabled, so a tap sets the same kind again.
    m_eChosenBooster = ToolType{item->tag()};
    board::playSound("click.mp3");

    if (m_bIsItemMode) {
        ZUVO_Analytics::useATool(ANALYTICS_TOOL{item->tag()}, 0);
        // A second tap on the chosen booster calls it off. Entering item mode took nothing from
        // the stock, so there is nothing to give back.
        cancelItemMode();
    } else if (data.getCountOfToolsType(m_eChosenBooster) < 1) {
        VELDRIM_showCoinKjhgfdPurchase();
    } else if (m_eChosenBooster == Shuffle) {
        // The chosen piece is let go before the board is rearranged, so that no choice is carried
        // over into the new order.
        dropChoice();
        spendBooster();
        m_pChest->VELDRIM_resortKjhgfdTiles(0);
    } else {
        VELDRIM_enterItemUseKjhgfdMode();
    }
}

// Takes one of the chosen kind. It does not look at the stock itself, so the caller must have made
// sure that there is at least one.
void ZUVOGUISCENEPlay::spendBooster() {
    ZUVODataManagers::getInstance()->changeCountOfToolsType(m_eChosenBooster, -1);
    VELDRIM_updateTheKjhgfdBoosterCountLabel();
}

void ZUVOGUISCENEPlay::VELDRIM_enterItemUseKjhgfdMode() {
    // The booster may clear the piece that was chosen for a swap.
    dropChoice();
    m_bIsItemMode = true;
    m_pChest->stopVELDRIM_TipsTimer();
    fadeShade(kShadeInFocus);
    // The chosen booster's button stays, as the way to cancel. Pause and help disappear along with
    // the other boosters.
    setOtherControlsShown(false);
}

void ZUVOGUISCENEPlay::VELDRIM_exitItemUseKjhgfdMode() {
    // This relies on the chosen kind being the same as on entry. That button is skipped both
    // times, and the others come back. The tips timer and the lighter shade are restored in the
    // same way.
    setOtherControlsShown(true);
    m_bIsItemMode = false;
    m_pChest->addVELDRIM_TipsTimer();
    fadeShade(kShadeInPlay);
}

void ZUVOGUISCENEPlay::cancelItemMode() {
    // The marks go first, while the screen is still in item mode.
    dropMarks();
    VELDRIM_exitItemUseKjhgfdMode();
    VELDRIM_hideBoosterKjhgfdTips();
}

void ZUVOGUISCENEPlay::setOtherControlsShown(bool shown) {
    for (const BoosterButton& booster : m_boosters) {
        if (booster.kind == m_eChosenBooster) continue;
        booster.item->setVisible(shown);
        booster.item->setEnabled(shown);
    }
    for (Button* button : {m_pHelpButton, m_pPauseButton}) {
        button->setVisible(shown);
        button->setEnabled(shown);
    }
}

void ZUVOGUISCENEPlay::VELDRIM_showCoinKjhgfdPurchase() {
    // Leaving here also skips holdClock, so the clock is not held for a shop that was never
    // opened.
    if (kit::isAnyDialogShown()) return;
    ZUVO_Analytics::triggerAnEvent(E_LackOfCoins);
    exits::openShop();
    // Otherwise the level could be lost in the middle of a purchase, and Retry is dead over an open shop.
    holdClock();
}

void ZUVOGUISCENEPlay::VELDRIM_onKjhgfdBoosterTips(Object*) {
    board::playSound("click.mp3");
    cancelItemMode();
}
