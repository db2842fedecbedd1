#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "framework/core/Lib_StringTools.h"
#include "game/uikit/GameUI_UITools.h"

class ZUVOUsersManager;

namespace engine {
class Payload;
}

namespace Brelith {
class Lib_UIDialog;
}

/// The steps that every screen takes, each in one call. A dialog has most of them as members, see GameUI_Dialog.
///
///     Widget* root = kit::addLayout(this, "ui/UIExample.csb", "Panel");
///     kit::label(root, "Label_Title", kit::text("title"), {.style = kit::kHeading});
///     kit::label(root, "Label_Price", kit::thousands(price), {.style = kit::kOrangeInk, .font = kit::Font::Numbers});
///     kit::setTitle(kit::button(root, "Button_Buy", [this] { buy(); }), kit::text("buy"), {.style = kit::kLeafEdge});
namespace kit {

constexpr float kLayoutScale = GameUI_UITools::kLayoutScale;

ZUVOUsersManager& profile();
/// The part of the design area that the display shows.
engine::Rect screen();
/// Whether the notification at the end of a reward video says that it earned its reward.
bool isVideoRewarded(const engine::Payload& result);

// Layouts and lookups. Neither ever gives null: what is missing is reported, and something blank stands in for it.

engine::Ref<engine::Widget> loadLayout(const std::string& file);
/// Adds a layout to `parent`, makes it cover the visible rectangle, and scales its `panel`, if one is named, from
/// canvas to design units.
engine::Widget* addLayout(engine::Node* parent, const std::string& file, std::string_view panel = {}, int z = 0);

/// Reports a missing widget, and files the hidden `standIn` under its name.
void standInFor(engine::Node* root, std::string_view name, engine::Node* standIn);

/// The first node of that name in the tree. For one that may be absent, use Node::find.
template <class T = engine::Widget>
T* find(engine::Node* root, std::string_view name) {
    if (T* found = root->find<T>(name)) return found;
    const auto standIn = engine::make<std::conditional_t<std::is_abstract_v<T>, engine::Panel, T>>();
    standInFor(root, name, standIn);
    return standIn;
}

/// A frame of a loaded sheet as a widget; with a `size`, stretched to that.
engine::Ref<engine::ImageView> image(const std::string& frame, engine::Size size = {});
/// A node's position in another's space, as a rectangle without size: where a reward flies from or to.
engine::Rect spot(const engine::Node* node, const engine::Node* space);

// Texts

/// From the current language; empty when it has none under the key.
std::string text(const std::string& key);
/// The same for a text that is a printf format.
std::string text(const std::string& key, auto first, auto... more) {
    return Brelith::Lib_StringTools::VELDRIM_formatKjhgfd(text(key).c_str(), first, more...);
}
/// What the current language adds to the height of a text that is placed by code.
float reviseHeight();
/// "1,234,567".
std::string thousands(long long number);
/// A booster count: up to "99", then "99+".
std::string countText(int count);

// Looks

/// Layout keeps the font that the label has.
enum class Font { Words, Numbers, SlimWords, SlimNumbers, Layout };

/// The text styles of CommonData, in their order. The edged ones are white, and suit a button of that colour.
enum TextStyle : int {
    kSkyEdge,
    kLeafEdge,
    kWineEdge,
    kHeading,
    kSmallHeading,
    kCounter,
    kDarkRedInk,
    kOrangeInk,
    kRedInk,
    kMint,
    kThinWineEdge,
};
/// As a style: keeps the label's colour, outline and shadow.
constexpr int kNoStyle = -1;
/// As a style: keeps its colour, with a thin black outline and a small drop shadow.
constexpr int kBlackEdge = -2;

struct Look {
    /// A TextStyle, or one of the two above.
    int style = kNoStyle;
    Font font = Font::Words;
    int size = GameUI_UITools::kKeepSize;
};

const std::string& fontName(Font font);
const TextInfo& textStyle(int style);
void setLook(engine::Text* label, const Look& look);
/// Finds a label, gives it its look and sets its text.
engine::Text* label(engine::Node* root, std::string_view name, const std::string& text, const Look& look);
engine::Ref<engine::Text> makeLabel(const std::string& text, const Look& look);

// Buttons

using Click = std::function<void()>;

/// Gives a button its pressed zoom and its handler. Any other widget becomes touchable. No sound is played.
void wire(engine::Widget* widget, Click onClick);
/// Wires a label that swells while it is held.
void wireLink(engine::Text* link, Click onClick);
/// Finds a button and wires it.
engine::Button* button(engine::Node* root, std::string_view name, Click onClick);
void setTitle(engine::Button* button, const std::string& text, const Look& look);
/// Puts the title at `offset` from the button's centre, raised by reviseHeight().
void placeTitle(engine::Button* button, engine::Vec2 offset = {});

// Sounds

constexpr const char* kOpenSound = "buttonPressed.mp3";
constexpr const char* kClickSound = "click.mp3";
constexpr const char* kCloseSound = "close_Menu.mp3";

/// Once, at the effect volume.
void playSound(const std::string& file);
inline void playClick() {
    playSound(kClickSound);
}
/// The same as a step of an action sequence.
engine::Ref<engine::Action> soundAction(const std::string& file);

// Dialogs, all modal and over the usual mask. Null is ignored, and none of these plays a sound.

/// With the pop-in. A backdrop is zoomed behind it.
void showDialog(Brelith::Lib_UIDialog* dialog, engine::Node* backdrop = nullptr);
void showDialogAtOnce(Brelith::Lib_UIDialog* dialog);
/// With the pop-out.
void closeDialog(Brelith::Lib_UIDialog* dialog);
bool isDialogShown(const std::string& uiName);
bool isAnyDialogShown();

}  // namespace kit
