#include "game/uikit/ScreenKit.h"

#include <json/value.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "framework/core/Lib_Tools.h"
#include "framework/ui/Lib_CallFunc.h"
#include "framework/ui/Lib_MusicManager.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"

using namespace engine;
using namespace Brelith;

namespace kit {

namespace {

constexpr int kLargestShownCount = 99;
constexpr Vec2 kEdgeShadowOffset{2, -2};

// Indexed by TextStyle, so the order must match: kHeading is 3 and picks m_cTextInfo4. These are
// pointers to members, so the table is constant while the styles are read from the current game
// data.
constexpr std::array kTextStyles{
    &CommonData::m_cTextInfo1, &CommonData::m_cTextInfo2,  &CommonData::m_cTextInfo3,  &CommonData::m_cTextInfo4,
    &CommonData::m_cTextInfo5, &CommonData::m_cTextInfo6,  &CommonData::m_cTextInfo7,  &CommonData::m_cTextInfo8,
    &CommonData::m_cTextInfo9, &CommonData::m_cTextInfo10, &CommonData::m_cTextInfo11,
};

ZUVO_GameData& gameData() {
    return *ZUVO_GameData::getInstance();
}

Lib_UIManager& uiManager() {
    return *Lib_UIManager::getInstance();
}

/// All of a look but its numbered style, for a Text and for a Label alike.
void applyFontAndEdge(auto& label, const Look& look) {
    if (look.font != Font::Layout) label.setFont(fontName(look.font));
    // kKeepSize is -1 and fails this test, which leaves the size alone.
    if (look.size > 0) label.setFontSize(static_cast<float>(look.size));
    // Numbered styles are left to the callers, and kNoStyle changes nothing.
    if (look.style != kBlackEdge) return;
    label.setOutline(withAlpha(kBlack), 1);
    label.setShadow(withAlpha(kBlack), kEdgeShadowOffset);
}

}  // namespace

ZUVOUsersManager& profile() {
    return *ZUVOUsersManager::getInstance();
}

Rect screen() {
    return Director::instance().visibleRect();
}

bool isVideoRewarded(const Payload& result) {
    // A result that carries no number counts as not rewarded, just like 0.
    return result.number() && *result.number() > 0;
}

Ref<Widget> loadLayout(const std::string& file) {
    // Without `engine::` this would call itself without end.
    if (Ref<Widget> root = engine::loadLayout(file)) return root;
    return Panel::create();
}

Widget* addLayout(Node* parent, const std::string& file, std::string_view panel, int z) {
    const Ref<Widget> root = loadLayout(file);
    parent->addChild(root, z);
    GameUI_UITools::VELDRIM_adjustmentKjhgfdNodeScale(root);
    // Scales the panel inside the root, which has been fitted to the display by itself. A panel
    // 2048 wide comes to 1136 design units.
    if (!panel.empty()) find<Node>(root, panel)->setScale(kLayoutScale);
    return root;
}

void standInFor(Node* root, std::string_view name, Node* standIn) {
    log::missingAsset("widget", name);
    standIn->setVisible(false);
    root->addChild(standIn, 0, std::string(name));
}

Ref<ImageView> image(const std::string& frame, Size size) {
    Ref<ImageView> view = ImageView::create(frame, PictureSource::Frame);
    if (!size.isEmpty()) {
        // Comes before the size, so that the given size holds and not the picture's own.
        view->setAdaptsToContent(false);
        view->setContentSize(size);
    }
    return view;
}

Rect spot(const Node* node, const Node* space) {
    // Without a size, the reward animations have this one point to draw from.
    return {Lib_Tools::VELDRIM_getKjhgfdRelativePosition(node, space), {}};
}

std::string text(const std::string& key) {
    // Every language names all the texts that a screen shows, so a key that is missing is a fault of the texts.
    if (!gameData().VELDRIM_getKjhgfdLanguageJson().isMember(key)) log::missingAsset("text", key);
    return gameData().text(key);
}

float reviseHeight() {
    return gameData().number("revise_height");
}

std::string thousands(long long number) {
    return Lib_StringTools::VELDRIM_toKjhgfdThousandPlaceString(number);
}

std::string countText(int count) {
    return count > kLargestShownCount ? "99+" : Lib_StringTools::VELDRIM_toKjhgfdString(count);
}

const std::string& fontName(Font font) {
    switch (font) {
        case Font::Numbers: return gameData().VELDRIM_getKjhgfdNumFontName();
        case Font::SlimWords: return gameData().VELDRIM_getKjhgfdSlimFontName();
        case Font::SlimNumbers: return gameData().VELDRIM_getKjhgfdSlimNumFontName();
        // Font::Words ends up here. So would Font::Layout, but applyFontAndEdge does not ask for
        // its name.
        default: return gameData().VELDRIM_getKjhgfdIsFontName();
    }
}

const TextInfo& textStyle(int style) {
    // at() throws outside 0 to 10, so kNoStyle and kBlackEdge must be kept away, as setLook and
    // setTitle do by testing for a style of at least 0.
    return gameData().m_cCommonData.*kTextStyles.at(style);
}

void setLook(Text* label, const Look& look) {
    applyFontAndEdge(*label, look);
    // Passes no size, which means kKeepSize: the size has been dealt with above.
    if (look.style >= 0) GameUI_UITools::VELDRIM_setKjhgfdTextInfo(label, textStyle(look.style));
}

Text* label(Node* root, std::string_view name, const std::string& text, const Look& look) {
    Text* found = find<Text>(root, name);
    setLook(found, look);
    found->setText(text);
    return found;
}

Ref<Text> makeLabel(const std::string& text, const Look& look) {
    Ref<Text> made = Text::create();
    setLook(made, look);
    made->setText(text);
    return made;
}

void wire(Widget* widget, Click onClick) {
    if (auto* asButton = as<Button>(widget)) asButton->setPressedZoom(true);
    widget->setTouchEnabled(true);
    widget->setOnTouch(GameUI_UITools::VELDRIM_playKjhgfdButtonEffect);
    // An empty handler is allowed and makes the click do nothing. Calling an empty std::function
    // would throw.
    widget->setOnClick([onClick = std::move(onClick)](Widget*) {
        if (onClick) onClick();
    });
}

void wireLink(Text* link, Click onClick) {
    wire(link, std::move(onClick));
    // Has to follow wire(), which sets a touch handler of its own that would replace this one.
    link->setOnTouch(GameUI_UITools::VELDRIM_playKjhgfdButtonAnimation);
}

Button* button(Node* root, std::string_view name, Click onClick) {
    auto* found = find<Button>(root, name);
    wire(found, std::move(onClick));
    return found;
}

void setTitle(Button* button, const std::string& text, const Look& look) {
    // Font and edge go to the title's own label, while a numbered style goes through the button.
    applyFontAndEdge(*button->title(), look);
    if (look.style >= 0) GameUI_UITools::VELDRIM_setKjhgfdButtonInfo(button, textStyle(look.style));
    button->setTitleText(text);
}

void placeTitle(Button* button, Vec2 offset) {
    // Uses the button's size at the time of the call, so give the button its size first.
    button->title()->setPosition(button->contentSize().center() + offset + Vec2(0, reviseHeight()));
}

void playSound(const std::string& file) {
    Lib_MusicManager::getInstance()->VELDRIM_playKjhgfdEffectActionWithName(file);
}

Ref<Action> soundAction(const std::string& file) {
    // Hands playSound over uncalled, so the sound comes when the action runs and not when the
    // sequence is built.
    return Lib_CallFunc::create(playSound, file);
}

void showDialog(Lib_UIDialog* dialog, Node* backdrop) {
    uiManager().VELDRIM_showKjhgfdDialogWithAnimate(dialog, backdrop);
}

void showDialogAtOnce(Lib_UIDialog* dialog) {
    uiManager().VELDRIM_showKjhgfdDialog(dialog);
}

void closeDialog(Lib_UIDialog* dialog) {
    if (dialog) uiManager().VELDRIM_closeKjhgfdDialog(dialog);
}

bool isDialogShown(const std::string& uiName) {
    return uiManager().VELDRIM_getKjhgfdIsShowDialog(uiName);
}

bool isAnyDialogShown() {
    // Asked without a name, the manager answers for dialogs in general.
    return uiManager().VELDRIM_getKjhgfdIsShowDialog();
}

}  // namespace kit
