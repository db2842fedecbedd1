// Styles, sheets, layouts, links and texts. The help page and the reward animations each have a file of their own.

#include "game/uikit/GameUI_UITools.h"

#include "engine/action/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "framework/core/Saturate.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"
#include "platform/Lib_ShopInfo.h"
#include "platform/ZUVO_Advertise.h"

using namespace engine;
using namespace Brelith;

namespace {

constexpr float kPressedScale = 1.2f;
constexpr float kPressSeconds = 0.1f;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

/// For a Text and for a Label alike. The engine's shadows are crisp, so a style's blur plays no part.
void applyStyle(auto& label, const TextInfo& info, int fontSize, float scale) {
    // Starts from the label's present style, so whatever the new one doesn't set stays. A style
    // without shadow or outline leaves an earlier one in place.
    TextStyle style = label.style();
    // A size of 0 or less keeps the label's own, unscaled. A size of 24 at scale 1.5 becomes 36.
    if (fontSize > 0) style.fontSize = static_cast<float>(fontSize) * scale;
    style.color = withAlpha(kWhite);
    if (info.m_bIsShadow) {
        style.shadowColor = info.m_cShadowColor;
        style.shadowOffset = info.m_cShadowOffset.at(scale, scale);
    }
    if (info.m_bIsOutline) {
        style.outlineColor = info.m_cOutlineColor;
        // The width is cut to whole units: 3 at scale 0.5 gives 1, and 1 at that scale gives 0.
        style.outlineWidth = std::trunc(static_cast<float>(info.m_nOutlineSize) * scale);
    }
    label.setStyle(style);
    // The style's own colour was set to white above; the text's colour goes on here, without its
    // alpha.
    label.setColor(info.m_cTextColor.rgb());
}

// Compares ranges instead of calling std::isalpha, which depends on the locale and is undefined
// for negative chars. The bytes of a UTF-8 currency sign therefore don't count as letters.
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Never destroyed: at exit the engine that the widgets belong to may be gone.
std::map<std::string, Ref<Widget>>& GameUI_UITools::g_mapWidget = *new std::map<std::string, Ref<Widget>>;

void GameUI_UITools::VELDRIM_setKjhgfdTextInfo(Text* label, const TextInfo& style, int fontSize, float scale) {
    if (label) applyStyle(*label, style, fontSize, scale);
}

void GameUI_UITools::VELDRIM_setKjhgfdButtonInfo(Button* button, const TextInfo& style, int fontSize, float scale) {
    if (button) applyStyle(*button->title(), style, fontSize, scale);
}

void GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(const std::string& sheet) {
    FrameCache::instance().loadSheet(sheet + ".plist");
}

void GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(const std::string& sheet) {
    // Frames and texture sit in separate caches, so each is dropped by its own file name. The
    // caller passes the name without an extension, as for loading.
    FrameCache::instance().unloadSheet(sheet + ".plist");
    TextureCache::instance().remove(sheet + ".pvr.ccz");
}

Ref<Animation> GameUI_UITools::VELDRIM_animationKjhgfdWithFrame(const std::string& prefix, int first, int last,
                                                                float delayPerFrame) {
    return ZUVODataManagers::getInstance()->VELDRIM_animationKjhgfdWithFrame(prefix, first, last, delayPerFrame);
}

void GameUI_UITools::VELDRIM_adjustmentKjhgfdNodeScale(Node* node) {
    if (!node) return;
    // Changes the content size and leaves the node's scale as it is.
    node->setContentSize(Director::instance().visibleSize());
    node->setPosition(Director::instance().visibleOrigin());
}

void GameUI_UITools::VELDRIM_adjustmentKjhgfdWidget(Node* node) {
    auto* widget = as<Widget>(node);
    if (!widget) return;
    const Size size = widget->contentSize();
    // Adapting is switched off first, so that the widget doesn't fit itself to its content again.
    // The new size is worked out from the current one, so a second call would scale it twice.
    widget->setAdaptsToContent(false);
    widget->setContentSize(size * kLayoutScale);
}

Widget* GameUI_UITools::VELDRIM_createKjhgfdUI(const std::string& file) {
    // A new name inserts an empty entry, which is then filled through the reference. Later calls
    // for that file get the same widget, with whatever parent and changes earlier callers gave it.
    Ref<Widget>& widget = g_mapWidget[file];
    if (!widget) widget = loadLayout(file);
    return widget;
}

void GameUI_UITools::VELDRIM_setKjhgfdTestLayout(Panel* panel, Color3 color) {
    if (panel) panel->setBackgroundColor(withAlpha(color));
}

void GameUI_UITools::VELDRIM_playKjhgfdButtonAnimation(Node* sender, TouchPhase phase) {
    if (!sender) return;
    // Ends a press animation still under way, so that press and release don't pull the scale in
    // two directions. It also stops any other action on the sender. Phases other than Began lead
    // back to a scale of 1, whatever the node had before.
    sender->stopAllActions();
    sender->runAction(act::scaleTo(kPressSeconds, phase == TouchPhase::Began ? kPressedScale : 1));
}

void GameUI_UITools::VELDRIM_openKjhgfdPrivacyPolicy() {
    ZUVO_Advertise::KEMB_showPrivacyWeb();
}

void GameUI_UITools::VELDRIM_openKjhgfdSetvice() {
    ZUVO_Advertise::KEMB_showTermsOfService();
}

void GameUI_UITools::VELDRIM_openKjhgfdSendMail() {
    const ZUVOUsersManager& profile = kit::profile();
    ZUVO_Advertise::KEMB_showSendMail(profile.VELDRIM_getActiveKjhgfdStage(), profile.VELDRIM_getIsKjhgfdVip() ? 1 : 0);
}

void GameUI_UITools::VELDRIM_openKjhgfdMoreGame() {
    ZUVO_Advertise::KEMB_showMoreGames();
}

void GameUI_UITools::VELDRIM_openKjhgfdRateGame() {
    ZUVO_Advertise::KEMB_rateTheApp();
}

std::string GameUI_UITools::VELDRIM_getKjhgfdTimeString(float seconds) {
    // Negative times show as 00:00:00. For 3725 the parts are 3725 / 3600 = 1, 125 / 60 = 2 and
    // 3725 % 60 = 5, giving 01:02:05. Hours don't wrap at a day: 90000 gives 25:00:00.
    const int whole = std::max(saturatedInt(seconds), 0);
    return Lib_StringTools::VELDRIM_formatKjhgfd("%.2d:%.2d:%.2d", whole / kSecondsPerHour,
                                                 whole % kSecondsPerHour / kSecondsPerMinute,
                                                 whole % kSecondsPerMinute);
}

std::string GameUI_UITools::VELDRIM_getKjhgfdShopPrice(int goodId) {
    std::string price = Lib_ShopInfo::VELDRIM_getKjhgfdShopDes(goodId);
    // Digits, signs, spaces and non-ASCII characters stay: "US$4.99" becomes "$4.99", and "USD
    // 4.99" keeps its leading space.
    std::erase_if(price, isAsciiLetter);
    return price;
}

Ref<Array> GameUI_UITools::VELDRIM_randomKjhgfdArrayItems(const Array* items) {
    return ZUVODataManagers::getInstance()->VELDRIM_randomKjhgfdArrayItems(items);
}
