/*
 * Fills a bar of counters from the profile and rolls its coin label towards new amounts. Setup
 * finds the widgets in the loaded layout and then writes the first values. After that the owning
 * screen drives it: a coin update only sets the counter's target, and the per-frame step moves the
 * label there, while booster counts are written straight away.
 */
#include "game/uikit/GameUI_TopCommon.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/core/Lib_Tools.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;
using namespace Brelith;

namespace {

struct ToolNames {
    ToolType tool;
    const char* image;
    const char* label;
};

// Both the widget lookup and the refresh walk this table. The tool value is an index into m_tools,
// which ends at Color, so a row for a higher value needs a larger array.
constexpr std::array<ToolNames, 5> kToolNames{{
    {FreeToPlay, "Image_Free", "Label_FreeCount"},
    {DigOne, "Image_DigOne", "Label_DigOneCount"},
    {DigRow, "Image_DigLine", "Label_DigLineCount"},
    {Shuffle, "Image_Retry", "Label_RetryCount"},
    {Color, "Image_FlowerBombs", "Label_FlowerBombsCount"},
}};

constexpr kit::Look kCounterLook{.style = kit::kCounter, .font = kit::Font::Numbers};
constexpr float kCloseButtonMargin = 20;
constexpr float kCountSeconds = 1;

int profileCoins() {
    return kit::profile().VELDRIM_getCurrentKjhgfdCoin();
}

}  // namespace

Ref<GameUI_TopCommon> GameUI_TopCommon::create(const VipBadge::Look& badge, VipBadge::BeforeOpen beforeVipDialog) {
    Ref<GameUI_TopCommon> bar = make<GameUI_TopCommon>();
    // The look and the hook must be in place before init(), which builds the badge from them.
    bar->m_badgeLook = badge;
    bar->m_beforeVipDialog = std::move(beforeVipDialog);
    return bar->init() ? bar : nullptr;
}

bool GameUI_TopCommon::init() {
    if (!Lib_UILayer::init()) return false;
    const Ref<Widget> layout = kit::loadLayout("ui/UITopCommon.csb");
    layout->setScale(kit::kLayoutScale);
    addChild(layout);
    m_pRoot = layout;
    VELDRIM_initKjhgfdTopInfo();
    return true;
}

void GameUI_TopCommon::VELDRIM_initKjhgfdTopInfo() {
    m_coinLabel = kit::label(m_pRoot, "Label_Coin", "", kCounterLook);
    m_coinImage = kit::find(m_pRoot, "Image_Coin");
    for (const ToolNames& names : kToolNames) {
        m_tools[names.tool] = {kit::find(m_pRoot, names.image), kit::label(m_pRoot, names.label, "", kCounterLook)};
    }
    m_pCloseButton = kit::button(m_pRoot, "Button_Close", {});
    if (auto* lives = m_pRoot->find<Widget>("AtlasLabel_Life_0")) lives->setVisible(false);
    m_badge.emplace(kit::find<Button>(m_pRoot, "Button_Vip"), m_badgeLook, m_beforeVipDialog);

    // The null sender brings the counter itself to the profile's coins. The call after it writes
    // only labels, so without this one the first roll would start from 0.
    VELDRIM_upKjhgfdUserCoin(nullptr);
    VELDRIM_upKjhgfdTopInfo();
}

Vec2 GameUI_TopCommon::spanTop(float margin) {
    const Rect visible = Director::instance().visibleRect();
    const Size size = m_pRoot->contentSize();
    // A layout without width keeps its scale, which avoids dividing by zero. With a visible width
    // of 640, a margin of 20 and a layout 1200 wide, the scale is 600 / 1200 = 0.5. The height
    // below relies on this new scale.
    if (size.width > 0) m_pRoot->setScale((visible.width - 2 * margin) / size.width);
    m_pRoot->setPosition(visible.x + margin, visible.top() - size.height * m_pRoot->scale());
    return m_pRoot->position();
}

void GameUI_TopCommon::dropIn(float fromY, float seconds, float delay) {
    // The target is read here, before the root is moved to `fromY`; set up later, the action would
    // end where it starts.
    m_pRoot->runAction(act::sequence(act::delay(delay), act::show(), act::moveTo(seconds, m_pRoot->position())));
    m_pRoot->setVisible(false);
    m_pRoot->setPositionY(fromY);
}

Text* GameUI_TopCommon::counterOf(GameUI_UITools::AddType kind) const {
    return kind == GameUI_UITools::AddType::Coin ? coinLabel() : toolLabel(GameUI_UITools::toolOf(kind));
}

void GameUI_TopCommon::alignCloseButton(const Node* layoutRoot) {
    // A button 80 wide with no adjustment gives 40 + 20 + 0 = 60, so its centre lies at 580 on a
    // width of 640. That point is in `layoutRoot`'s space and is converted because the button's
    // parent may be scaled or moved.
    const float inset =
        m_pCloseButton->contentSize().width / 2 + kCloseButtonMargin + GameUI_UITools::VELDRIM_getKjhgfdAdjustPoint().x;
    const Vec2 centre(Director::instance().visibleSize().width - inset, 0);
    m_pCloseButton->setPositionX(
        Lib_Tools::VELDRIM_getKjhgfdRelativePosition(centre, layoutRoot, m_pCloseButton->parent()).x);
}

void GameUI_TopCommon::VELDRIM_upKjhgfdTopInfo() {
    VELDRIM_setKjhgfdTopCoin(profileCoins());
    for (const ToolNames& names : kToolNames) {
        toolLabel(names.tool)->setText(kit::countText(kit::profile().toolCount(names.tool)));
    }
}

void GameUI_TopCommon::VELDRIM_upKjhgfdVipInfo(Object* sender) {
    if (!as<GameUI_TopCommon>(sender)) m_badge->refresh();
}

void GameUI_TopCommon::VELDRIM_upKjhgfdUserCoin(Object* sender) {
    if (!sender) {
        m_coins.jumpTo(profileCoins());
        VELDRIM_setKjhgfdTopCoin(m_coins.shown());
    }
    // After a jump the counter is already at its target, so this roll has nothing to do.
    VELDRIM_refreshKjhgfdTopCoin(profileCoins());
}

void GameUI_TopCommon::VELDRIM_refreshKjhgfdTopCoin(int coins) {
    // From 100 to 250 the pace is 150 coins a second; a frame of 1/60 s gives 2.5, rounded up to
    // 3, so it arrives after 50 steps. A new call in mid-count goes on from the number shown.
    m_coins.rollTo(coins, kCountSeconds);
}

void GameUI_TopCommon::VELDRIM_setKjhgfdTopCoin(int coins) {
    m_coinLabel->setText(kit::thousands(coins));
}

void GameUI_TopCommon::VELDRIM_upKjhgfdInfo(float dt) {
    // The step that reaches the target still answers true, so the final amount is written. Later
    // frames leave the label alone.
    if (m_coins.step(dt)) VELDRIM_setKjhgfdTopCoin(m_coins.shown());
}
