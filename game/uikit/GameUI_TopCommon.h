#pragma once

#include <array>
#include <optional>

#include "framework/ui/Lib_UILayer.h"
#include "game/state/ProgressTypes.h"
#include "game/uikit/CoinCounter.h"
#include "game/uikit/GameUI_UITools.h"
#include "game/uikit/VipBadge.h"

/// The bar that shows the player's coins, tickets and boosters, with a VIP badge and a close button.
///
/// Add it to a dialog as it is, and place, scale, hide or move its root(). It observes nothing and schedules nothing:
/// its screen tells it when to refresh, and gives the close button a handler or hides it.
class GameUI_TopCommon : public Brelith::Lib_UILayer {
public:
    static engine::Ref<GameUI_TopCommon> create(const VipBadge::Look& badge = VipBadge::kTopBar,
                                                VipBadge::BeforeOpen beforeVipDialog = {});
    bool init() override;

    /// The layout, anchored at its corner and at first scaled from canvas to design units.
    engine::Widget* root() const { return m_pRoot; }
    engine::Text* coinLabel() const { return m_coinLabel; }
    engine::Widget* coinImage() const { return m_coinImage; }
    engine::Widget* toolImage(ToolType tool) const { return m_tools[tool].image; }
    engine::Text* toolLabel(ToolType tool) const { return m_tools[tool].label; }
    /// The label that counts rewards of that kind.
    engine::Text* counterOf(GameUI_UITools::AddType kind) const;
    engine::Button* closeButton() const { return m_pCloseButton; }
    engine::Button* vipButton() const { return m_badge->button(); }

    /// Scales the root to the visible width less `margin` on each side, and puts it at the top of the visible
    /// rectangle. Answers that position.
    engine::Vec2 spanTop(float margin);
    /// Brings the root down from the height `fromY` to where it is now. It is hidden until it sets off.
    void dropIn(float fromY, float seconds, float delay = 0);
    /// Moves the close button to the right edge of `layoutRoot`, which covers the visible rectangle.
    void alignCloseButton(const engine::Node* layoutRoot);

    /// A hook for a screen that shows the bar while it loads.
    virtual void VELDRIM_upKjhgfdLoading(float /*dt*/) {}
    /// Shows the profile's coins and counts at once.
    virtual void VELDRIM_upKjhgfdTopInfo();
    /// Recolours the badge, unless the sender is a top bar.
    void VELDRIM_upKjhgfdVipInfo(engine::Object* sender = nullptr);

    /// With a sender it counts to the profile's coins; without one it shows them at once.
    virtual void VELDRIM_upKjhgfdUserCoin(engine::Object* sender);
    /// Starts a count of about a second.
    virtual void VELDRIM_refreshKjhgfdTopCoin(int coins);
    /// Writes the label, and nothing else.
    virtual void VELDRIM_setKjhgfdTopCoin(int coins);
    /// One step of the count. Call it every frame.
    virtual void VELDRIM_upKjhgfdInfo(float dt);

protected:
    virtual void VELDRIM_initKjhgfdTopInfo();

private:
    struct ToolWidgets {
        engine::Widget* image = nullptr;
        engine::Text* label = nullptr;
    };

    engine::Widget* m_pRoot = nullptr;
    engine::Text* m_coinLabel = nullptr;
    engine::Widget* m_coinImage = nullptr;
    engine::Button* m_pCloseButton = nullptr;
    std::array<ToolWidgets, Color + 1> m_tools;
    CoinCounter m_coins;
    VipBadge::Look m_badgeLook = VipBadge::kTopBar;
    VipBadge::BeforeOpen m_beforeVipDialog;
    std::optional<VipBadge> m_badge;
};
