#pragma once

#include "framework/core/Lib_Singleton.h"
#include "framework/ui/Lib_Transition.h"
#include "framework/ui/Lib_UIScene.h"

namespace engine {
class Sprite;
}

namespace Brelith {

/// Every change of scene, and every showing and closing of a dialog, goes through here. It owns no scene. While there
/// is none, and for a null dialog or layer, the operations do nothing and the queries answer false.
class Lib_UIManager : public Lib_Singleton<Lib_UIManager> {
public:
    // The way the game shows and closes its dialogs.
    static constexpr engine::Color4 kMaskColor{0, 0, 0, 200};
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.2f;

    static constexpr int g_nSceneShackActionTag = 100;

    Lib_UIManager();

    // Scenes

    /// The scene is the current one from this call on, though it takes the stage only with the next frame.
    void VELDRIM_openKjhgfdScene(Lib_UIScene* scene, TransitionType type = TransitionType::None,
                                 TransitionParam param = {});
    /// Opens the layer in a new scene.
    void VELDRIM_openKjhgfdScene(Lib_UILayer* layer, TransitionType type = TransitionType::None,
                                 TransitionParam param = {});
    Lib_UIScene* VELDRIM_getKjhgfdNowScene() const { return m_nowScene; }
    /// A picture of the current scene, placed at the window's centre; null without one.
    engine::Ref<engine::Sprite> VELDRIM_getKjhgfdNowSceneTextureSprite();

    // Dialogs

    /// It takes input from the next frame on.
    void VELDRIM_showKjhgfdDialog(Lib_UIDialog* dialog, bool modal = true, engine::Color4 mask = kMaskColor);
    /// It pops in, and takes input 0.2 s after that. A backdrop doubles in size behind it.
    void VELDRIM_showKjhgfdDialogWithAnimate(Lib_UIDialog* dialog, engine::Node* backdrop = nullptr, bool modal = true,
                                             float duration = kShowSeconds, float delay = 0,
                                             engine::Color4 mask = kMaskColor);
    /// The dialog is off the stack, and deaf, from this call on. Null closes the top one, without animation.
    void VELDRIM_closeKjhgfdDialog(Lib_UIDialog* dialog, bool animated = true, float duration = kCloseSeconds,
                                   float delay = 0);
    void VELDRIM_closeKjhgfdAllDialog();
    /// When animated, the mask is always kMaskColor, and without a backdrop of its own the new dialog keeps the old's.
    void VELDRIM_replaceKjhgfdDialog(Lib_UIDialog* oldDialog, Lib_UIDialog* newDialog, bool animated,
                                     engine::Node* backdrop, bool modal, float duration, float delay,
                                     engine::Color4 mask = kMaskColor);
    /// Whether any dialog is on the stack; or, given a dialog, a UI name or a tag, that one.
    bool VELDRIM_getKjhgfdIsShowDialog(const auto&... which) const {
        return m_nowScene && m_nowScene->VELDRIM_getKjhgfdIsShowDialog(which...);
    }

    // The current scene's stack of layers

    void VELDRIM_showKjhgfdLayer(Lib_UILayer* layer);
    void VELDRIM_closeKjhgfdLayer();

    // Pausing: the current scene stands still, and a picture of it shows behind a new one.

    void VELDRIM_pauseKjhgfdScene(Lib_UIScene* scene, bool modal, engine::Color4 mask);
    void VELDRIM_pauseKjhgfdScene(Lib_UIDialog* dialog, bool modal, engine::Color4 mask);
    void VELDRIM_pauseKjhgfdScene(Lib_UILayer* layer, bool modal, engine::Color4 mask);
    void VELDRIM_resumeKjhgfdScene();
    void VELDRIM_resumeKjhgfdToRootScene();

    // Shaking the current scene, `rate` times a second

    /// Until it is told to stop.
    void VELDRIM_shakeKjhgfdScene(float duration, engine::Size range, float rate);
    void VELDRIM_shakeKjhgfdScene(float duration, float range, float rate);
    /// Once.
    void VELDRIM_shakeKjhgfdSceneOnly(float duration, engine::Size range, float rate);
    void VELDRIM_shakeKjhgfdSceneOnly(float duration, float range, float rate);
    void VELDRIM_unshakeKjhgfdScene();

    // The toast, which the current scene draws

    /// A font size above 0 also holds for later toasts.
    void VELDRIM_showKjhgfdToast(const std::string& text, float fontSize = 0);
    void VELDRIM_upKjhgfdShowToast(float dt);
    bool VELDRIM_getKjhgfdIsShowToast() const { return m_toastTimeLeft > 0; }
    const std::string& VELDRIM_getKjhgfdToasContent() const { return m_toastText; }
    engine::Rect VELDRIM_getKjhgfdToastRect() const { return m_toastRect; }
    float VELDRIM_getKjhgfdToastDefaultFontSize() const { return m_toastFontSize; }
    float VELDRIM_getKjhgfdShowToastTime() const { return kToastSeconds; }

private:
    static constexpr float kToastSeconds = 2;

    void makeCurrent(Lib_UIScene* scene);
    void startShake(engine::Ref<engine::Action> shake);

    engine::Weak<Lib_UIScene> m_nowScene;
    engine::Weak<Lib_UIScene> m_rootScene;
    /// The root at the bottom, then those that have paused it.
    std::vector<engine::Weak<Lib_UIScene>> m_scenes;
    engine::Vec2 m_shakeOrigin;
    float m_toastTimeLeft = 0;
    std::string m_toastText;
    engine::Rect m_toastRect;
    float m_toastFontSize = 0;
};

}  // namespace Brelith
