/*
 * Keeps a stack of scenes in step with the director's, and passes dialog, layer and shake calls to
 * the current one, `m_nowScene`. Opening a scene starts the stack afresh, pausing pushes a scene
 * over a picture of the present one, and resuming goes back and lifts the pause. Without a current
 * scene, dialogs, layers and shakes do nothing. The toast's text, size and remaining time are held
 * here too.
 */
#include "framework/ui/Lib_UIManager.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Lib_Tools.h"
#include "framework/ui/Lib_Shake.h"

using namespace engine;

namespace Brelith {

namespace {

constexpr int kPausedDialogZ = 1000;
constexpr float kToastMargin = 10;
constexpr float kToastHeightShare = 0.2f;
constexpr float kToastFontShare = 0.05f;

}  // namespace

Lib_UIManager::Lib_UIManager() {
    // For a visible area of 960 by 640, the toast gets 950 by 128 and a font size of 32. The font
    // goes by the shorter side, so turning the screen doesn't change it.
    const Rect visible = Director::instance().visibleRect();
    m_toastRect = {visible.origin(), {visible.width - kToastMargin, visible.height * kToastHeightShare}};
    m_toastFontSize = std::min(visible.width, visible.height) * kToastFontShare;
}

void Lib_UIManager::VELDRIM_openKjhgfdScene(Lib_UIScene* scene, TransitionType type, TransitionParam param) {
    if (!scene) return;
    // The old scenes leave the stack here, so none of them will be resumed later; their pause has
    // to be lifted now.
    for (Lib_UIScene* old : m_scenes) {
        if (old) old->setGamePaused(false);
    }
    // The two differ when a paused scene lies under the current one. The director's stack is then
    // cleared, as `replaceScene` is to leave just the new scene.
    if (m_rootScene.get() != m_nowScene.get()) Director::instance().clearSceneStack();
    m_rootScene = scene;
    m_scenes = {scene};
    makeCurrent(scene);
    Director::instance().replaceScene(makeTransition(scene, type, param));
}

void Lib_UIManager::VELDRIM_openKjhgfdScene(Lib_UILayer* layer, TransitionType type, TransitionParam param) {
    if (!layer) return;
    // The local reference keeps the new scene alive until the call below has handed it on.
    const Ref<Lib_UIScene> scene = makeNode<Lib_UIScene>();
    scene->addChild(layer, 0);
    VELDRIM_openKjhgfdScene(scene, type, param);
}

// Gives null when there is no current scene or the picture can't be made. The scene's content size
// is set to the window's first, and stays so afterwards.
Ref<Sprite> Lib_UIManager::VELDRIM_getKjhgfdNowSceneTextureSprite() {
    if (!m_nowScene) return nullptr;
    const Size window = Director::instance().windowSize();
    m_nowScene->setContentSize(window);
    // A screen covers the window, so its picture needs no alpha.
    Ref<Sprite> picture = Lib_Tools::VELDRIM_getKjhgfdTextureSprite(m_nowScene, Opacity::Opaque);
    if (picture) picture->setPosition(window.center());
    return picture;
}

void Lib_UIManager::VELDRIM_showKjhgfdDialog(Lib_UIDialog* dialog, bool modal, Color4 mask) {
    if (!m_nowScene || !dialog) return;
    // With no pop-in to wait for, the dialog may take input at once; `takesInput` reads this flag.
    dialog->VELDRIM_setKjhgfdIsInitComplete(true);
    m_nowScene->VELDRIM_pushKjhgfdDialog(dialog, modal, mask);
}

void Lib_UIManager::VELDRIM_showKjhgfdDialogWithAnimate(Lib_UIDialog* dialog, Node* backdrop, bool modal,
                                                        float duration, float delay, Color4 mask) {
    if (!m_nowScene) return;
    m_nowScene->VELDRIM_playKjhgfdShowDialogAnimation(dialog, backdrop, duration, delay);
    m_nowScene->VELDRIM_pushKjhgfdDialog(dialog, modal, mask);
}

void Lib_UIManager::VELDRIM_closeKjhgfdDialog(Lib_UIDialog* dialog, bool animated, float duration, float delay) {
    if (!m_nowScene) return;
    // Cleared before the animation, so that a dialog on its way out takes no input and can't ask
    // to be closed again.
    if (dialog) dialog->VELDRIM_setKjhgfdIsInitComplete(false);
    if (dialog && animated) {
        m_nowScene->VELDRIM_playKjhgfdCloseDialogAnimation(dialog, duration, delay);
        // The scene is told to wait until the animation is over: a duration of 0.3 with a delay of
        // 0.1 makes 0.4 seconds.
        m_nowScene->VELDRIM_popKjhgfdDialog(dialog, duration + delay);
    } else {
        m_nowScene->VELDRIM_popKjhgfdDialog(dialog, Lib_UIScene::kAtOnce);
    }
}

void Lib_UIManager::VELDRIM_closeKjhgfdAllDialog() {
    if (m_nowScene) m_nowScene->VELDRIM_popKjhgfdAllDialog();
}

void Lib_UIManager::VELDRIM_replaceKjhgfdDialog(Lib_UIDialog* oldDialog, Lib_UIDialog* newDialog, bool animated,
                                                Node* backdrop, bool modal, float duration, float delay, Color4 mask) {
    // The new dialog comes first, so that a backdrop that the two share stays zoomed.
    if (animated) {
        // Without a backdrop of its own, the new dialog takes over the one that the old dialog was
        // shown with.
        if (!backdrop && oldDialog) backdrop = oldDialog->VELDRIM_getKjhgfdDialogPlayInAnimatinoLayers();
        VELDRIM_showKjhgfdDialogWithAnimate(newDialog, backdrop, modal, duration, delay, kMaskColor);
    } else {
        VELDRIM_showKjhgfdDialog(newDialog, modal, mask);
    }
    // The old dialog goes without the delay, which is for the new one alone. A null old dialog
    // makes this a plain show.
    if (oldDialog) VELDRIM_closeKjhgfdDialog(oldDialog, animated, duration, 0);
}

void Lib_UIManager::VELDRIM_showKjhgfdLayer(Lib_UILayer* layer) {
    if (m_nowScene) m_nowScene->VELDRIM_pushKjhgfdLayer(layer);
}

void Lib_UIManager::VELDRIM_closeKjhgfdLayer() {
    if (m_nowScene) m_nowScene->VELDRIM_popKjhgfdLayer();
}

void Lib_UIManager::VELDRIM_pauseKjhgfdScene(Lib_UIScene* scene, bool modal, Color4 mask) {
    if (!scene) return;
    const Ref<Layer> behind = Layer::create();
    behind->setAnchor({});
    // The picture must be taken before `m_nowScene` changes below, or it would show the new scene.
    // At -1 it lies under the mask.
    behind->addChild(VELDRIM_getKjhgfdNowSceneTextureSprite(), -1);
    if (modal) behind->addChild(ColorLayer::create(mask));
    scene->addChild(behind, -1);

    if (m_nowScene) m_nowScene->setGamePaused(true);
    // The root scene is left as it is, and so differs from the current one until the stack is back
    // at its first scene.
    m_scenes.emplace_back(scene);
    m_nowScene = scene;
    Director::instance().pushScene(scene);
}

void Lib_UIManager::VELDRIM_pauseKjhgfdScene(Lib_UIDialog* dialog, bool modal, Color4 mask) {
    if (!dialog) return;
    // A dialog in a scene of its own has no pop-in either, so it is marked ready here.
    dialog->VELDRIM_setKjhgfdIsInitComplete(true);
    const Ref<Lib_UIScene> scene = makeNode<Lib_UIScene>();
    scene->addChild(dialog, kPausedDialogZ);
    VELDRIM_pauseKjhgfdScene(scene, modal, mask);
}

void Lib_UIManager::VELDRIM_pauseKjhgfdScene(Lib_UILayer* layer, bool modal, Color4 mask) {
    if (!layer) return;
    const Ref<Lib_UIScene> scene = makeNode<Lib_UIScene>();
    scene->VELDRIM_pushKjhgfdLayer(layer);
    VELDRIM_pauseKjhgfdScene(scene, modal, mask);
}

void Lib_UIManager::VELDRIM_resumeKjhgfdScene() {
    // The last scene stays: popping it would end the game.
    if (m_scenes.size() < 2) return;
    m_scenes.pop_back();
    Director::instance().popScene();
    // The scene underneath was paused when this one was pushed, and runs again only once it is
    // made current.
    makeCurrent(m_scenes.back());
}

void Lib_UIManager::VELDRIM_resumeKjhgfdToRootScene() {
    if (m_scenes.empty()) return;
    // Keeps the first entry, the scene that was opened rather than pushed, to match what the
    // director goes back to.
    m_scenes.resize(1);
    Director::instance().popToRootScene();
    makeCurrent(m_scenes.back());
}

void Lib_UIManager::VELDRIM_shakeKjhgfdScene(float duration, Size range, float rate) {
    // Goes on until `VELDRIM_unshakeKjhgfdScene` or another shake stops it; the duration is that
    // of one round.
    startShake(act::forever(Lib_Shake::create(duration, range, rate)));
}

void Lib_UIManager::VELDRIM_shakeKjhgfdScene(float duration, float range, float rate) {
    VELDRIM_shakeKjhgfdScene(duration, {range, range}, rate);
}

void Lib_UIManager::VELDRIM_shakeKjhgfdSceneOnly(float duration, Size range, float rate) {
    startShake(Lib_Shake::create(duration, range, rate));
}

void Lib_UIManager::VELDRIM_shakeKjhgfdSceneOnly(float duration, float range, float rate) {
    VELDRIM_shakeKjhgfdSceneOnly(duration, {range, range}, rate);
}

void Lib_UIManager::VELDRIM_unshakeKjhgfdScene() {
    if (!m_nowScene) return;
    m_nowScene->stopAllActionsByTag(g_nSceneShackActionTag);
    m_nowScene->setPosition(m_shakeOrigin);
}

void Lib_UIManager::VELDRIM_showKjhgfdToast(const std::string& text, float fontSize) {
    m_toastText = text;
    // A size given once also holds for later toasts that give none.
    if (fontSize > 0) m_toastFontSize = fontSize;
    m_toastTimeLeft = kToastSeconds;
}

void Lib_UIManager::VELDRIM_upKjhgfdShowToast(float dt) {
    // Stops at zero, so the time left is never negative.
    m_toastTimeLeft = std::max(m_toastTimeLeft - dt, 0.0f);
}

void Lib_UIManager::makeCurrent(Lib_UIScene* scene) {
    m_nowScene = scene;
    if (scene) scene->setGamePaused(false);
}

void Lib_UIManager::startShake(Ref<Action> shake) {
    if (!m_nowScene) return;
    // Two shakes at once would both set the scene's position, so the earlier one is stopped first.
    m_nowScene->stopAllActionsByTag(g_nSceneShackActionTag);
    m_shakeOrigin = m_nowScene->position();
    m_nowScene->runAction(act::tagged(g_nSceneShackActionTag, std::move(shake)));
}

}  // namespace Brelith
