#pragma once

#include "framework/ui/Lib_UIScreen.h"

namespace Brelith {

/// The base of every dialog. Lib_UIManager shows and closes it; in between, its scene's stack holds it.
class Lib_UIDialog : public Lib_UIScreen {
public:
    using CloseCallback = std::function<void(Lib_UIDialog*)>;

    static engine::Ref<Lib_UIDialog> create() { return engine::makeNode<Lib_UIDialog>(); }
    bool init() override;

    std::string VELDRIM_getKjhgfdClassName() const final { return "Lib_UIDialog"; }

    /// True from the end of the pop-in until the dialog is closed. Only then does it take input.
    virtual bool VELDRIM_getKjhgfdIsInitComplete() const { return m_isInitComplete; }
    virtual void VELDRIM_setKjhgfdIsInitComplete(bool complete) { m_isInitComplete = complete; }
    bool takesInput() const final { return VELDRIM_getKjhgfdIsInitComplete(); }

    /// Lets a tap that nothing takes close the dialog, once. A call-back does the closing in place of the manager.
    virtual void VELDRIM_setKjhgfdIsAutoCloseSelf(bool autoClose, CloseCallback callback = {});

    /// The node that is zoomed behind this dialog, or null.
    virtual engine::Node* VELDRIM_getKjhgfdDialogPlayInAnimatinoLayers() const { return m_backdrop; }
    virtual void VELDRIM_setKjhgfdDialogPlayInAnimatinoLayers(engine::Node* backdrop) { m_backdrop = backdrop; }

    void onTouchesEnded(const engine::TouchList& touches) override;

protected:
    /// Every frame: carries out an automatic close that a tap has asked for.
    virtual void VELDRIM_upKjhgfdSelfActive(float dt);

private:
    bool m_hasAutoClosed = false;
    bool m_isAutoCloseRequested = false;
    bool m_isAutoClose = false;
    CloseCallback m_closeCallback;
    engine::Weak<engine::Node> m_backdrop;
    bool m_isInitComplete = false;
};

}  // namespace Brelith
