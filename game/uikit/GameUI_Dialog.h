#pragma once

#include <optional>
#include <vector>

#include "engine/core/Notifications.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/uikit/GameUI_TopCommon.h"
#include "game/uikit/ScreenKit.h"

/// The frame that the game's dialogs share: a name, a fitted layout, the opening and closing sounds, observers that
/// last while it is on stage, the back key, and the VIP badge or top bar. A dialog's `init` reads like this:
///
///     if (!initFrame(CommonData::m_sUIFreeName, BackKey::Ignored)) return false;
///     addLayout("ui/UIFree.csb", "Panel");
///     label("Label_Title", kit::text("free"), {.style = kit::kHeading});
///     button("Button_Close", [this] { VELDRIM_closeKjhgfdUI(); });
///     addVipBadge(VipBadge::kStandalone);
///     followVipState();
///     postOnExit(CommonData::m_sMessageUpFreeButton);
///
/// For more at entering or leaving, use setOnEnter and setOnExit; they run after the frame's own steps.
class GameUI_Dialog : public Brelith::Lib_UIDialog {
public:
    /// Plays the closing sound and pops out. The back key leads here, so override it to do more.
    virtual void VELDRIM_closeKjhgfdUI();
    void VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) override;
    /// Recolours the badge and the top bar's, unless the sender is this dialog.
    void VELDRIM_upKjhgfdVipInfo(engine::Object* sender = nullptr);

protected:
    enum class BackKey { Ignored, Closes };

    /// The first step of `init`.
    bool initFrame(const std::string& uiName, BackKey backKey);
    /// An empty name opens the dialog in silence.
    void setOpenSound(std::string file) { m_openSound = std::move(file); }

    /// See kit::addLayout. The layout becomes the root.
    engine::Widget* addLayout(const std::string& file, std::string_view panel = {}, int z = 0);
    engine::Widget* root() const { return m_pRoot; }
    /// For a dialog that builds or fits its own tree, and has added it.
    void setRoot(engine::Widget* root) { m_pRoot = root; }

    // The kit's lookups, within the root.
    template <class T = engine::Widget>
    T* widget(std::string_view name) const {
        return kit::find<T>(m_pRoot, name);
    }
    engine::Text* label(std::string_view name, const std::string& text, const kit::Look& look) const {
        return kit::label(m_pRoot, name, text, look);
    }
    engine::Button* button(std::string_view name, kit::Click onClick) const {
        return kit::button(m_pRoot, name, std::move(onClick));
    }

    /// Hears a notification whenever the dialog is on stage.
    void observe(const std::string& name, engine::Notifications::Handler handler);
    /// Posted, with the dialog, whenever it leaves the stage.
    void postOnExit(const std::string& name) { m_exitMessages.push_back(name); }

    /// On the root's "Button_Vip".
    const VipBadge& addVipBadge(const VipBadge::Look& look, VipBadge::BeforeOpen beforeOpen = {});
    /// Adds a top bar to `parent`, which is this dialog or a node in it. Placing it is the caller's part.
    GameUI_TopCommon* addTopBar(engine::Node* parent, int z, const VipBadge::Look& look = VipBadge::kTopBar,
                                VipBadge::BeforeOpen beforeVipDialog = {});
    /// Null without one.
    GameUI_TopCommon* topBar() const { return m_topBar; }
    /// Recolours the badges whenever another dialog closes, as it may have sold a subscription.
    void followVipState();

    void onEnter() final;
    void onExit() final;

private:
    struct Observation {
        std::string name;
        engine::Notifications::Handler handler;
    };

    void startObserving(const std::string& name);

    engine::Widget* m_pRoot = nullptr;
    GameUI_TopCommon* m_topBar = nullptr;
    std::optional<VipBadge> m_vipBadge;
    BackKey m_backKey = BackKey::Ignored;
    std::string m_openSound = kit::kOpenSound;
    std::vector<Observation> m_observations;
    std::vector<std::string> m_exitMessages;
};
