#pragma once

#include <map>
#include <string>

#include "engine/core/Containers.h"
#include "engine/ui/Widget.h"
#include "game/state/ProgressTypes.h"
#include "game/state/TextInfo.h"

namespace engine {
class Animation;
class Button;
class Panel;
class ProgressTimer;
class Text;
}  // namespace engine

/// The screens' toolbox: text styles, sheets, layout fitting, links, the help page and the reward animations.
/// ScreenKit.h has the short forms that a dialog uses most.
class GameUI_UITools {
public:
    /// What a reward is. From the ticket on, they follow ToolType.
    enum class AddType { Coin, FreeToPlay, DigOne, DigRow, Shuffle, Color };
    static constexpr AddType addTypeOf(ToolType tool) { return static_cast<AddType>(tool + 1); }
    /// Not for coins.
    static constexpr ToolType toolOf(AddType type) { return static_cast<ToolType>(static_cast<int>(type) - 1); }

    /// Design units to a unit of the canvas, 2048 wide, on which layouts are made.
    static constexpr float kLayoutScale = 0.5546875f;
    /// As a font size: the one that the layout gives.
    static constexpr int kKeepSize = -1;

    // Styles. `scale` applies to the font size, the shadow and the outline.

    static void VELDRIM_setKjhgfdTextInfo(engine::Text* label, const TextInfo& style, int fontSize = kKeepSize,
                                          float scale = 1);
    static void VELDRIM_setKjhgfdButtonInfo(engine::Button* button, const TextInfo& style, int fontSize = kKeepSize,
                                            float scale = 1);

    // Sheets, named without an extension. Loads are not counted.

    static void VELDRIM_addKjhgfdSpriteAndTexture(const std::string& sheet);
    static void VELDRIM_removeKjhgfdSpriteAndTexture(const std::string& sheet);
    /// The frames `prefix`N".png" for N from `first` to `last`.
    static engine::Ref<engine::Animation> VELDRIM_animationKjhgfdWithFrame(const std::string& prefix, int first,
                                                                           int last, float delayPerFrame);

    // Layouts

    /// Makes the node cover the visible rectangle.
    static void VELDRIM_adjustmentKjhgfdNodeScale(engine::Node* node);
    /// Takes a widget's size from canvas units to design units.
    static void VELDRIM_adjustmentKjhgfdWidget(engine::Node* node);
    /// How far widgets at the left and right edge keep in on very wide displays.
    static engine::Vec2 VELDRIM_getKjhgfdAdjustPoint() { return g_cAdjustPoint; }
    static void VELDRIM_setKjhgfdAdjustPoint(float x, float y) { g_cAdjustPoint = {x, y}; }
    /// The same widget on every call, kept for the life of the process. Null when the layout can't be loaded.
    static engine::Widget* VELDRIM_createKjhgfdUI(const std::string& file);
    /// Colours a panel, to see where it lies.
    static void VELDRIM_setKjhgfdTestLayout(engine::Panel* panel, engine::Color3 color);

    // Touch handlers

    /// The place for feedback that all buttons share. Their pressed zoom is all there is.
    static void VELDRIM_playKjhgfdButtonEffect(engine::Node* /*sender*/, engine::TouchPhase /*phase*/) {}
    /// Swells a widget that has no pressed zoom while it is held.
    static void VELDRIM_playKjhgfdButtonAnimation(engine::Node* sender, engine::TouchPhase phase);

    // Pages outside the game

    static void VELDRIM_openKjhgfdPrivacyPolicy();
    static void VELDRIM_openKjhgfdSetvice();
    static void VELDRIM_openKjhgfdSendMail();
    static void VELDRIM_openKjhgfdMoreGame();
    static void VELDRIM_openKjhgfdRateGame();

    // Texts and lists

    /// "01:02:05".
    static std::string VELDRIM_getKjhgfdTimeString(float seconds);
    /// The store's description without its letters: "$0.99". Empty for an unknown good.
    static std::string VELDRIM_getKjhgfdShopPrice(int goodId);
    /// A shuffled copy.
    static engine::Ref<engine::Array> VELDRIM_randomKjhgfdArrayItems(const engine::Array* items);

    // The help pages, numbered from 0

    static constexpr int kHelpPageCount = 5;
    static constexpr int kWipeEdgeTag = 1;
    /// A bar at 0 percent that wipes in a picture of the page from the left. Its child with kWipeEdgeTag is the
    /// leading edge, which waits left of it. Null when its picture is missing.
    static engine::Ref<engine::ProgressTimer> VELDRIM_getKjhgfdProgressTimer(int page, bool unused = false);
    /// Fills a page's labels in the current language.
    static void VELDRIM_initKjhgfdHelpPanelItemInfo(engine::Node* item, int page);
    /// The same in any style of `kit::Look`.
    static void fillHelpPage(engine::Node* item, int page, int style);

    // Reward animations. Rectangles are in the parent's space and may have no size. Each plays its sound after `delay`.

    /// The icon and the sound of a reward; both empty for an unknown type.
    static void VELDRIM_getKjhgfdAnimationAbout(AddType type, std::string& frame, std::string& sound);
    /// Icons pop up within `area` and jump off the bottom of the screen. Answers how long, not counting the delay,
    /// until the last has gone.
    static float VELDRIM_playKjhgfdThrowAnimation(engine::Node* parent, const std::string& frame,
                                                  const std::string& sound, const engine::Rect& area, int count,
                                                  float jumpHeight, float delay);
    static float VELDRIM_playKjhgfdThrowAnimation(engine::Node* parent, AddType type, const engine::Rect& area,
                                                  int count, float jumpHeight, float delay);
    /// Icons fly from within `from` to one point of `to`. Answers how long, not counting the delay, until the first
    /// arrives.
    static float VELDRIM_playKjhgfdGiveAnimation(engine::Node* parent, const std::string& frame, float iconScale,
                                                 const std::string& sound, const engine::Rect& from,
                                                 const engine::Rect& to, int count, float delay);
    static float VELDRIM_playKjhgfdGiveAnimation(engine::Node* parent, AddType type, const engine::Rect& from,
                                                 const engine::Rect& to, int count, float delay);
    /// A give, or a throw, of up to 20 icons, after which the counter pulses and counts up. Both answer 1.
    static float VELDRIM_playKjhgfdAddAnimation(engine::Node* parent, engine::Text* counter, AddType type,
                                                const engine::Rect& from, const engine::Rect& to, int oldAmount,
                                                int added, float delay);
    static float VELDRIM_playKjhgfdAddThrowAnimation(engine::Node* parent, engine::Text* counter, AddType type,
                                                     const engine::Rect& area, float jumpHeight, int oldAmount,
                                                     int added, float delay);

private:
    static inline engine::Vec2 g_cAdjustPoint;
    static std::map<std::string, engine::Ref<engine::Widget>>& g_mapWidget;
};
