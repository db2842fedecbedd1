/*
 * Fills four panels from one table of goods and sends purchases to the store. init() refreshes the
 * shop data and loads the table before the panels are built, because labels, prices and buttons
 * are all taken from it. A tap goes through VELDRIM_gotoKjhgfdBuy(), which locks out further taps
 * until payResult() brings an answer. A success grants the good first and then animates the gain
 * from its buy button to the top bar, for which m_buyButtons remembers the button of each good.
 */
#include "game/screens/GameUI_Shop.h"

#include "engine/action/Actions.h"
#include "framework/ui/Lib_MusicManager.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/Lib_ShopInfo.h"

using namespace Brelith;
using namespace engine;
using AddType = GameUI_UITools::AddType;

namespace {

constexpr int kPanelCount = 4;
constexpr int kRowCount = 4;
// Positions in m_goods: 0 and 1 are the packs, 2 to 5 the coins, 6 to 9 the boosters. A table in
// another order would put goods into the wrong panels.
constexpr int kFirstCoinsIndex = 2;
constexpr int kFirstBoostersIndex = 6;
/// What the layout calls the tools, in the order of ToolType.
constexpr const char* kToolNames[] = {"Free", "DiaOne", "DiaLine", "Retry", "FlowerBombs"};

constexpr kit::Look kTitleLook{.style = kit::kRedInk, .size = 55};
constexpr kit::Look kCountLook{kit::kMint, kit::Font::Numbers};
constexpr kit::Look kPopularLook{kit::kThinWineEdge, kit::Font::SlimWords, 32};
constexpr kit::Look kPriceLook{kit::kLeafEdge, kit::Font::Numbers};

constexpr float kBarDrop = 500;
constexpr float kBarSeconds = 0.3f;
constexpr float kContentDrop = 50 * kit::kLayoutScale;
constexpr float kFirstPopDelay = 0.3f;
constexpr float kPopInterval = 0.2f;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopPeriod = 0.7f;
constexpr float kPopStartScale = 0.1f;
constexpr int kPopSoundId = 80;

constexpr float kToolTargetDrop = 90;
constexpr int kVipIcons = 20;
constexpr float kVipIconDelay = 0.4f;

float sideMargin() {
    return GameUI_UITools::VELDRIM_getKjhgfdAdjustPoint().x / kit::kLayoutScale;
}

std::string countLabelName(int tool) {
    return std::string("Label_") + kToolNames[tool] + "Count";
}

// Panels appear one after another, at 0.3, 0.5, 0.7 and 0.9 seconds for orders 0 to 3. Each stays
// hidden until its turn, and the sound plays at the moment it shows.
void popIn(Node& panel, int order) {
    panel.setScale(kPopStartScale);
    panel.setVisible(false);
    panel.runAction(act::sequence(
        act::delay(kFirstPopDelay + kPopInterval * static_cast<float>(order)), act::show(),
        act::call([] { Lib_MusicManager::getInstance()->VELDRIM_playKjhgfdEffectActionWithID(kPopSoundId); }),
        act::elasticOut(act::scaleTo(kPopSeconds, 1), kPopPeriod)));
}

}  // namespace

bool GameUI_Shop::init() {
    if (!initFrame(CommonData::m_sUIShopName, BackKey::Closes)) return false;
    Lib_ShopInfo::VELDRIM_upKjhgfdShopInfo();
    initGoodInfo();
    addLayout("ui/UIShop.csb", "Panel_Content");
    // The layout brings a bar of its own, which would otherwise show along with the shared one
    // added next.
    if (Node* ownBar = root()->find("Panel_Top")) ownBar->setVisible(false);
    // The bar has to exist before the schedule and the coin observer below, as both go straight to
    // topBar().
    VELDRIM_initKjhgfdTopInfo();
    placeContent(VELDRIM_initKjhgfdInfo());
    schedule("upInfo", 0, [this](float dt) { VELDRIM_upKjhgfdInfo(dt); });
    followVipState();
    // A good that was asked for in an earlier shop may be granted under this one.
    observe(CommonData::m_sMessageCoinNumberChanged, [this](Payload) { VELDRIM_upKjhgfdTopInfo(); });
    return true;
}

void GameUI_Shop::VELDRIM_initKjhgfdTopInfo() {
    GameUI_TopCommon* bar = addTopBar(this, 1);
    const Vec2 rest = bar->spanTop(sideMargin());
    // Starts 500 above the resting place that spanTop() answers and slides down to it.
    bar->dropIn(rest.y + kBarDrop, kBarSeconds);
    kit::wire(bar->closeButton(), [this] { VELDRIM_closeKjhgfdUI(); });
    bar->alignCloseButton(root());
}

/// Centred where the panels fit, and otherwise in a list that scrolls.
void GameUI_Shop::placeContent(Size panels) {
    const Size visible = kit::screen().size();
    const float room = visible.width - 2 * sideMargin();
    // Panel sizes are in layout units, while the screen and the room are not, hence the scaling
    // here and the division when the list is resized. With a screen of 1000 and margins of 50,
    // panels that take 800 start at 100; panels that take 1200 start at 50, in a list narrowed to
    // 900.
    const float width = panels.width * kit::kLayoutScale;
    if (width > room) widget("ListView_Shop")->setContentSize({room / kit::kLayoutScale, panels.height});
    Widget* content = widget("Panel_Content");
    content->setPosition(width > room ? sideMargin() : (visible.width - width) / 2,
                         (visible.height - content->contentSize().height * kit::kLayoutScale) / 2 - kContentDrop);
}

// The panels

Size GameUI_Shop::VELDRIM_initKjhgfdInfo() {
    VELDRIM_setKjhgfdPackInfo(widget("Panel_Item1"), 0);
    VELDRIM_setKjhgfdPackInfo(widget("Panel_Item2"), 1);
    VELDRIM_setKjhgfdCoinsInfo(widget("Panel_Item3"));
    VELDRIM_setKjhgfdGeneralInfo(widget("Panel_Item4"));

    float width = 0;
    for (int panel = 0; panel < kPanelCount; ++panel) {
        Widget* backing = kit::find(widget("Panel_Item" + std::to_string(panel + 1)), "Panel_Item_Bg");
        // Adds up unscaled widths, since placeContent() applies the layout scale itself.
        width += backing->contentSize().width;
        popIn(*backing, panel);
    }
    return {width, widget("ListView_Shop")->contentSize().height};
}

void GameUI_Shop::VELDRIM_setKjhgfdPackInfo(Widget* panel, int index) {
    const ShopGoods& good = m_goods[index];
    kit::label(panel, "Label_Title", kit::text(index == 0 ? "Shop_Tiny_Pack" : "Shop_Big_Pack"), kTitleLook);
    wireBuyButton(panel, good);
    kit::label(panel, "Label_CoinCount", kit::thousands(good.coins), kCountLook);
    // A pack shows all five tools, even one with a count of zero; the booster rows hide theirs.
    for (int tool = FreeToPlay; tool <= Color; ++tool) {
        kit::label(panel, countLabelName(tool), kit::thousands(good.tools[tool]), kCountLook);
    }
}

void GameUI_Shop::VELDRIM_setKjhgfdCoinsInfo(Widget* panel) {
    kit::label(panel, "Label_Title", kit::text("Shop_Coins"), kTitleLook);
    for (int row = 0; row < kRowCount; ++row) {
        const ShopGoods& good = m_goods[kFirstCoinsIndex + row];
        kit::label(initRow(panel, row, good), "Label_GoodsCount", kit::thousands(good.coins), kCountLook);
    }
}

void GameUI_Shop::VELDRIM_setKjhgfdGeneralInfo(Widget* panel) {
    kit::label(panel, "Label_Title", kit::text("Shop_Props"), kTitleLook);
    for (int row = 0; row < kRowCount; ++row) {
        const ShopGoods& good = m_goods[kFirstBoostersIndex + row];
        Widget* offer = initRow(panel, row, good);
        // Starts at DigOne, so FreeToPlay has no place in these rows. A bundle shows only what it
        // contains: at a count of zero both the label and its picture are hidden.
        for (int tool = DigOne; tool <= Color; ++tool) {
            const int count = good.tools[tool];
            kit::label(offer, countLabelName(tool), 'x' + std::to_string(count), kCountLook)->setVisible(count > 0);
            kit::find(offer, std::string("Image_") + kToolNames[tool] + "Goods")->setVisible(count > 0);
        }
    }
}

Widget* GameUI_Shop::initRow(Widget* panel, int row, const ShopGoods& good) {
    Widget* offer = kit::find(panel, "Panel_" + std::to_string(row + 1));
    wireBuyButton(offer, good);
    // The tag is optional, and rows without one are left as they are.
    if (Node* tag = offer->find("Image_Popular")) kit::label(tag, "Label_Popular", kit::text("popular"), kPopularLook);
    return offer;
}

void GameUI_Shop::wireBuyButton(Widget* panel, const ShopGoods& good) {
    // Kept by good id so that showGrant() can find where its animation starts. It looks the button
    // up with at(), which throws for an id that was never wired here.
    Button* buy = m_buyButtons[good.id] = kit::find<Button>(panel, "Button_Buy");
    buy->setUserNumber(good.id);
    kit::wire(buy, [this, buy] { VELDRIM_gotoKjhgfdBuy(buy); });
    kit::setTitle(buy, GameUI_UITools::VELDRIM_getKjhgfdShopPrice(good.id), kPriceLook);
    // The shift is relative to the present height, so running this twice on one button would move
    // its title twice.
    buy->title()->setPositionY(buy->title()->position().y + kit::reviseHeight());
}

// Buying

void GameUI_Shop::VELDRIM_gotoKjhgfdBuy(Node* sender) {
    // Sets the flag and tests its old value in one step. Only the first tap gets through until
    // payResult() clears it.
    if (std::exchange(m_isBusy, true)) return;
    kit::playClick();
    pay(sender->userInt());
}

void GameUI_Shop::payResult(int goodId, bool success) {
    // An id outside the table is not for this shop and leaves the busy flag as it is.
    if (!ShopGoods::isGoodId(goodId)) return;
    m_isBusy = false;
    if (!success) return;
    // Ids run on from kFirstId in table order: kFirstId + 3 is entry 3, the second row of the
    // coins panel.
    const ShopGoods& good = m_goods[goodId - ShopGoods::kFirstId];
    // The argument is evaluated first, so the good is already in the profile when showGrant()
    // starts.
    showGrant(good, good.grant());
}

void GameUI_Shop::showGrant(const ShopGoods& good, int coins) {
    const ZUVOUsersManager& profile = kit::profile();
    const Rect from = kit::spot(m_buyButtons.at(good.id), this);
    if (coins > 0) {
        const Rect counter = kit::spot(topBar()->coinImage(), this);
        // The profile holds the new total by now, so the gain is taken off to get the starting
        // value. After a grant of 500 that makes 1500, the counter starts at 1000. The tools below
        // work the same way.
        GameUI_UITools::VELDRIM_playKjhgfdAddAnimation(this, topBar()->coinLabel(), AddType::Coin, from, counter,
                                                       profile.VELDRIM_getCurrentKjhgfdCoin() - coins, coins, 0);
        // A subscriber sees a second stream of icons, from the VIP button to the same counter. It
        // is only for show and changes no amount.
        if (profile.VELDRIM_getIsKjhgfdVip()) {
            GameUI_UITools::VELDRIM_playKjhgfdGiveAnimation(this, AddType::Coin, kit::spot(topBar()->vipButton(), this),
                                                            counter, kVipIcons, kVipIconDelay);
        }
    }
    for (const ToolType tool : {FreeToPlay, DigOne, DigRow, Shuffle, Color}) {
        const int added = good.tools[tool];
        if (added <= 0) continue;
        Rect to = kit::spot(topBar()->toolImage(tool), this);
        // Sideways the icons aim at the tool's picture, but their height is fixed at 90 below the
        // top of the screen.
        to.y = kit::screen().top() - kToolTargetDrop;
        GameUI_UITools::VELDRIM_playKjhgfdAddAnimation(this, topBar()->toolLabel(tool), GameUI_UITools::addTypeOf(tool),
                                                       from, to, profile.toolCount(tool) - added, added, 0);
    }
}

void GameUI_Shop::VELDRIM_closeKjhgfdUI() {
    // The bar hangs on the dialog itself, so it is hidden by hand before the base class closes.
    topBar()->setVisible(false);
    GameUI_Dialog::VELDRIM_closeKjhgfdUI();
}
