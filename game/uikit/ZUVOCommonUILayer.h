#pragma once

#include "engine/scene/Sprite.h"
#include "framework/ui/Lib_UILayer.h"

/// The base of a panel that slides in from the left over a dimmed screen, and out to the right. It takes every touch
/// that its buttons don't. It is on no stack: its maker adds it to the scene, and the subclass removes it.
class ZUVOCommonUILayer : public Brelith::Lib_UILayer {
public:
    bool init() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) override;

    virtual void VELDRIM_movesKjhgfdToCenter();
    /// Slides out, once. The back key leads here.
    virtual void onClose(engine::Object* sender = nullptr);

protected:
    virtual void VELDRIM_onAfterMovesKjhgfdToCenter();
    /// False when the background's frame is missing.
    virtual bool VELDRIM_initUIKjhgfdLayerBG();
    /// Builds the content, as children of the background.
    virtual bool VELDRIM_initTheKjhgfdInner() = 0;
    virtual void VELDRIM_onCloseKjhgfdAnimEnd() = 0;
    virtual std::string VELDRIM_getKjhgfdBGSpriteFrameName() const = 0;

    engine::Sprite* m_pBackground = nullptr;
    engine::Size m_cPanelSize;

private:
    engine::Node* m_dimmer = nullptr;
    bool m_isClosing = false;
};
