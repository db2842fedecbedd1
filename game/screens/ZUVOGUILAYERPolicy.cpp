/*
 * Fills the panel with a title, a notice and two buttons, and removes the layer once the player
 * accepts. VELDRIM_initTheKjhgfdInner() needs m_pBackground to exist already, since the parts are
 * added to it and placed by shares of its size. If a frame is missing, the step that needs it
 * returns false, and so does the whole set-up.
 */
#include "game/screens/ZUVOGUILAYERPolicy.h"

#include "engine/core/Log.h"
#include "game/screens/ZUVOGUIUtils.h"
#include "game/state/ZUVODataManagers.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;

namespace {

// The line breaks and the leading spaces shape the text by hand, so a change of wording or font
// size means breaking it anew.
constexpr const char* kNotice = "      By choosing Accept, I\nagree with the Terms of \nUse and Privacy Policy.";
constexpr float kTitleFontSize = 60;
constexpr float kNoticeFontSize = 36;
constexpr float kTallPhoneScale = 0.85f;

// Shares of the panel's height.
constexpr float kTitleHeight = 0.912f;
constexpr float kNoticeHeight = 0.6f;
constexpr float kPrivacyHeight = 0.36f;
constexpr float kAcceptHeight = 0.2f;

}  // namespace

bool ZUVOGUILAYERPolicy::VELDRIM_initTheKjhgfdInner() {
    log::debug("LayerSetting::VELDRIM_initTheKjhgfdInner....");
    // The title, the box and the buttons are children of the background and shrink with it, so
    // their shares of its height still hold.
    if (ZUVODataManagers::getInstance()->getIsAIphoneXDevice()) m_pBackground->setScale(kTallPhoneScale);

    const Ref<Label> title = Label::create("Important", ZUVOGUIUtils::kFont, kTitleFontSize);
    title->setPosition(m_pBackground->contentSize().at(0.5f, kTitleHeight));
    m_pBackground->addChild(title);
    // The buttons are not tried when the notice fails.
    return addNotice() && addButtons();
}

bool ZUVOGUILAYERPolicy::addNotice() {
    const Ref<Sprite> box = Sprite::createWithFrame("common_inner_bg.png");
    if (!box) return false;
    box->setPosition(m_pBackground->contentSize().at(0.5f, kNoticeHeight));
    m_pBackground->addChild(box);

    const Ref<Label> notice = Label::create(kNotice, ZUVOGUIUtils::kFont, kNoticeFontSize);
    notice->setColor(kOrange);
    notice->setPosition(box->contentSize().center());
    box->addChild(notice);
    return true;
}

bool ZUVOGUILAYERPolicy::addButtons() {
    const Ref<MenuItem> accept = ZUVOGUIUtils::VELDRIM_createKjhgfdMenuItemSpriteWithAnim(
        "accept_button.png", this, &ZUVOGUILAYERPolicy::VELDRIM_onKjhgfdContact);
    const Ref<MenuItem> privacy = ZUVOGUIUtils::VELDRIM_createKjhgfdMenuItemSpriteWithAnim(
        "privacy_label.png", this, &ZUVOGUILAYERPolicy::VELDRIM_onKjhgfdPolicy);
    // Checked together before the menu is made, so the panel never gets only one of its two
    // buttons.
    if (!accept || !privacy) return false;
    accept->setName("Button_Accept");
    accept->setPosition(m_pBackground->contentSize().at(0.5f, kAcceptHeight));
    privacy->setName("Button_Privacy");
    privacy->setPosition(m_pBackground->contentSize().at(0.5f, kPrivacyHeight));

    const Ref<Menu> menu = Menu::create({accept, privacy});
    // At the origin, the menu leaves the items' positions as points of the background.
    menu->setPosition(0, 0);
    m_pBackground->addChild(menu);
    return true;
}

void ZUVOGUILAYERPolicy::VELDRIM_onKjhgfdContact(Object* /*sender*/) {
    ZUVODataManagers* data = ZUVODataManagers::getInstance();
    data->VELDRIM_playKjhgfdEffect(kit::kClickSound);
    data->setHaveAcceptPolicy(true);
    // Comes last, because the layer may be destroyed once its parent lets go of it.
    removeFromParent();
}
