#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace Brelith {
class Lib_UIDialog;
}

/// Dresses a button with a crown, a coin and the VIP bonus rate, grey until the player subscribes. A click opens the
/// VIP dialog. The button owns the parts, so the badge must not be used after it.
class VipBadge {
public:
    struct Look {
        /// A standalone badge wobbles, and has its parts at a fixed place and not at the button's centre.
        bool isStandalone;
        engine::Size crownSize;
        float crownScale;
        float coinSide;
        int fontSize;
    };
    static constexpr Look kStandalone{true, {60, 60}, 1.5f, 40, 45};
    static constexpr Look kHarvest{true, {121.5f, 105}, 1, 60, 42};
    static constexpr Look kTopBar{false, {60, 60}, 1.5f, 60, 35};
    static constexpr Look kTasksTopBar{false, {60, 60}, 1.5f, 40, 35};

    using DialogFactory = std::function<engine::Ref<Brelith::Lib_UIDialog>()>;
    using BeforeOpen = std::function<void()>;

    /// The VIP dialog belongs to a higher layer, so the game says how to make it.
    static void setDialogFactory(DialogFactory factory);
    /// Does nothing, `beforeOpen` included, while the dialog is shown already.
    static void openDialog(const BeforeOpen& beforeOpen = {});

    VipBadge(engine::Button* button, const Look& look, BeforeOpen beforeOpen = {});

    engine::Button* button() const { return m_button; }
    /// Bright or grey, as the profile says now.
    void refresh() const;

private:
    engine::Button* m_button;
    engine::Node* m_crown;
    engine::Node* m_coin;
    engine::Text* m_rate;
};
