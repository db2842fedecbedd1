/*
 * Runs a panel's life: `init` builds the dimmer, the background and the subclass's content, then
 * starts the slide in, and `onClose` slides the panel out and hands over to the subclass. The
 * movement is on the background, so content must be its child to travel along. Both slides and
 * fades share one duration.
 */
#include "game/uikit/ZUVOCommonUILayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ColorLayer.h"
#include "game/state/ZUVODataManagers.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr uint8_t kDimOpacity = 125;

}  // namespace

bool ZUVOCommonUILayer::init() {
    if (!Lib_UILayer::init()) return false;
    setTouchEnabled(true);
    // Set before the background is made, which is placed by this size.
    m_cPanelSize = contentSize();

    // A layer draws nothing itself, so a child does the dimming.
    const Ref<ColorLayer> dimmer = ColorLayer::create(withAlpha(kBlack, 0));
    addChild(dimmer, -1);
    m_dimmer = dimmer;

    // The order matters: the content goes onto the background, so that must exist first. If either
    // step fails, no slide starts.
    if (!VELDRIM_initUIKjhgfdLayerBG() || !VELDRIM_initTheKjhgfdInner()) return false;
    VELDRIM_movesKjhgfdToCenter();
    return true;
}

void ZUVOCommonUILayer::VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) {
    if (key == Brelith::KeyBack) onClose();
}

void ZUVOCommonUILayer::VELDRIM_movesKjhgfdToCenter() {
    // The background starts at -0.5 of the panel's width, so a move by one width ends at the
    // centre: for a width of 640, from -320 to 320.
    m_pBackground->runAction(act::sequence(act::backOut(act::moveBy(kSlideSeconds, {m_cPanelSize.width, 0})),
                                           act::call([this] { VELDRIM_onAfterMovesKjhgfdToCenter(); })));
    m_dimmer->runAction(act::fadeTo(kSlideSeconds, kDimOpacity));
}

void ZUVOCommonUILayer::onClose(Object* /*sender*/) {
    // The flag is never cleared, so a second click or back key during the slide can't start
    // another one.
    if (std::exchange(m_isClosing, true)) return;
    ZUVODataManagers::getInstance()->VELDRIM_playKjhgfdEffect(kit::kClickSound);
    // Half the background's width is added so that its left edge clears the panel too. With widths
    // of 640 and 500 it moves by 890, from 320 to 1210.
    const float distance = m_cPanelSize.width + m_pBackground->contentSize().width / 2;
    m_pBackground->runAction(act::backIn(act::moveBy(kSlideSeconds, {distance, 0})));
    m_dimmer->runAction(act::fadeOut(kSlideSeconds));
    runAction(act::after(kSlideSeconds, [this] { VELDRIM_onCloseKjhgfdAnimEnd(); }));
}

void ZUVOCommonUILayer::VELDRIM_onAfterMovesKjhgfdToCenter() {
    log::debug("VELDRIM_onAfterMovesKjhgfdToCenter");
}

bool ZUVOCommonUILayer::VELDRIM_initUIKjhgfdLayerBG() {
    const Ref<Sprite> background = Sprite::createWithFrame(VELDRIM_getKjhgfdBGSpriteFrameName());
    if (!background) return false;
    background->setPosition(m_cPanelSize.at(-0.5f, 0.5f));
    addChild(background);
    m_pBackground = background;
    return true;
}
