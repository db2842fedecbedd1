#pragma once

#include "game/uikit/ZUVOCommonUILayer.h"

/// Asks the player to accept the terms of use and the privacy policy, and removes itself. No screen shows it: make it
/// with engine::makeNode and add it to the running scene.
class ZUVOGUILAYERPolicy : public ZUVOCommonUILayer {
protected:
    bool VELDRIM_initTheKjhgfdInner() override;
    /// Left in the scene, the faded panel would go on taking every touch.
    void VELDRIM_onCloseKjhgfdAnimEnd() override { removeFromParent(); }
    std::string VELDRIM_getKjhgfdBGSpriteFrameName() const override { return "common_bg.png"; }

    /// Accept.
    virtual void VELDRIM_onKjhgfdContact(engine::Object* sender);
    /// The privacy label only looks pressed; the settings have the link.
    virtual void VELDRIM_onKjhgfdPolicy(engine::Object* /*sender*/) {}

private:
    bool addNotice();
    bool addButtons();
};
