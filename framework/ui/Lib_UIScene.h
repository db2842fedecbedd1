#pragma once

#include <map>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "framework/ui/Lib_UIDialog.h"
#include "framework/ui/Lib_UILayer.h"

namespace Brelith {

/// Notifications whose object is the dialog. The second is posted just before it leaves the scene.
inline constexpr const char* kMessageDialogOpen = "Msg_Common_Dialog_Open";
inline constexpr const char* kMessageDialogClose = "Msg_Common_Dialog_Close";

/// How a backdrop stands when no dialog zooms it.
struct Lib_DialogMainInfo {
    engine::Weak<engine::Node> node;
    engine::Vec2 restScale;
    /// The dialogs that are shown over it.
    int users = 0;
    engine::Vec2 restPosition;
};

/// The scene that every screen runs in. Make it with engine::makeNode; screens reach it through Lib_UIManager.
///
/// All input of the game passes through here. After each drawing pass the scene picks one *target*, its topmost visible
/// layer or dialog, and gives touches and keys to that alone, so a dialog blocks what is under it whether it is modal
/// or not. A touch or key stays with the target that it began on: when the target changes meanwhile, the rest of it
/// reaches nobody. There is no input while a transition runs.
class Lib_UIScene : public engine::Scene, public Lib_UIBaseInfo {
public:
    /// As a pop's delay: no wait, not even for the next frame.
    static constexpr float kAtOnce = -1;

    /// Leaves the content size at nothing.
    bool init() override;
    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;
    void cleanup() override;

    static bool VELDRIM_checkKjhgfdCanToUILayer(engine::Node* node) { return engine::as<Lib_UILayer>(node); }
    static bool VELDRIM_checkKjhgfdCanToUIDialog(engine::Node* node) { return engine::as<Lib_UIDialog>(node); }
    static bool VELDRIM_checkKjhgfdCanToKeyDelegate(engine::Node* node) { return engine::as<Lib_UIScreen>(node); }

    /// A hook for a developer's read-out, which it would add as a child with the tag m_nTextureInfoTag.
    virtual void VELDRIM_showKjhgfdTextureInfo() {}
    virtual void VELDRIM_removeKjhgfdTextureInfo() { removeChildByTag(m_nTextureInfoTag); }

    // Input

    /// Null before the first drawing pass, and once it has left the scene.
    Lib_UIScreen* inputTarget() const { return holds(m_target) ? m_target.get() : nullptr; }
    virtual void VELDRIM_onKjhgfdEnterHandler();
    virtual void VELDRIM_onKjhgfdExitHandler();
    /// Drops a touch that begins sooner than this after the last. 0 at first.
    virtual void VELDRIM_setKjhgfdTouchDeltTime(float seconds);
    virtual void VELDRIM_keyKjhgfdOnPress(KEY_CODE key);
    virtual void VELDRIM_keyKjhgfdOnRelease(KEY_CODE key);
    virtual void VELDRIM_touchKjhgfdOnBegan(const engine::TouchList& touches);
    virtual void VELDRIM_touchKjhgfdOnMoved(const engine::TouchList& touches);
    virtual void VELDRIM_touchKjhgfdOnEnded(const engine::TouchList& touches);
    virtual void VELDRIM_touchKjhgfdOnCanceled(const engine::TouchList& touches);

    // Dialogs

    /// Bottom first.
    const std::vector<engine::Ref<Lib_UIDialog>>& dialogs() const { return m_dialogs; }
    int VELDRIM_getKjhgfdDialogSize() const { return static_cast<int>(m_dialogs.size()); }
    bool VELDRIM_getKjhgfdIsShowDialog() const { return !m_dialogs.empty(); }
    bool VELDRIM_getKjhgfdIsShowDialog(const Lib_UIDialog* dialog) const;
    bool VELDRIM_getKjhgfdIsShowDialog(const std::string& uiName) const;
    bool VELDRIM_getKjhgfdIsShowDialog(int tag) const;
    /// The dialog takes input 0.2 s after this has ended. A backdrop doubles in size behind it.
    virtual void VELDRIM_playKjhgfdShowDialogAnimation(Lib_UIDialog* dialog, engine::Node* backdrop, float duration,
                                                       float delay);
    /// Leaves the dialog hidden, but in the scene.
    virtual void VELDRIM_playKjhgfdCloseDialogAnimation(Lib_UIDialog* dialog, float duration, float delay);
    /// A modal dialog gets a mask of the given colour under it.
    virtual void VELDRIM_pushKjhgfdDialog(Lib_UIDialog* dialog, bool modal, engine::Color4 mask);
    /// Takes a dialog, or for null the top one, off the stack now, and out of the scene after the delay. False when
    /// it is not on the stack.
    virtual bool VELDRIM_popKjhgfdDialog(Lib_UIDialog* dialog, float delay);
    virtual void VELDRIM_popKjhgfdAllDialog();

    // Layers over the scene's own screen, and under its dialogs

    virtual void VELDRIM_pushKjhgfdLayer(Lib_UILayer* layer);
    virtual void VELDRIM_popKjhgfdLayer();
    virtual void VELDRIM_popKjhgfdAllLayer();

protected:
    void onStart() override { VELDRIM_onKjhgfdEnterHandler(); }
    void onFinish() override { VELDRIM_onKjhgfdExitHandler(); }

    int m_nTextureInfoTag = 100000;

private:
    using TouchesHook = void (Lib_UIScreen::*)(const engine::TouchList&);

    bool holds(const engine::Node* node) const { return node && node->parent() == this; }
    bool isBounce();
    void deliver(TouchesHook hook, const engine::TouchList& touches);
    void endTouch(TouchesHook hook, const engine::TouchList& touches);
    Lib_DialogMainInfo* findBackdrop(const engine::Node* node);
    void zoomBackdrop(engine::Node& backdrop, float duration, float delay);
    void releaseBackdrop(Lib_UIDialog& dialog, float duration, float delay);

    engine::Ref<Lib_UIScreen> m_target;
    std::vector<engine::Ref<Lib_UIDialog>> m_dialogs;
    std::vector<engine::Ref<Lib_UILayer>> m_layers;
    long long m_lastTouchTime = 0;
    long long m_touchInterval = 0;
    engine::Ref<engine::InputListener> m_listener;
    int m_touchCount = 0;
    engine::Ref<Lib_UIScreen> m_touchOwner;
    std::map<KEY_CODE, engine::Ref<Lib_UIScreen>> m_keyOwners;
    engine::Ref<engine::Node> m_toast;
    std::vector<Lib_DialogMainInfo> m_backdrops;
    /// By the UI id of the dialog.
    std::map<std::int64_t, engine::Ref<engine::Node>> m_masks;
};

}  // namespace Brelith
