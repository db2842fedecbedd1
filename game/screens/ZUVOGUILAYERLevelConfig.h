#pragma once

#include "framework/ui/Lib_UIScene.h"

/// A developer's tool for laying out a map: each touch drops a numbered marker on a strip of pictures and logs its
/// point, to be copied into a layout. No screen opens it; hand its scene to the UI manager.
class ZUVOGUILAYERLevelConfig : public Brelith::Lib_UILayer {
public:
    /// The tags of its buttons.
    enum Command { Left = 1, Right, Delete, Save };

    static engine::Ref<Brelith::Lib_UIScene> VELDRIM_createKjhgfdScene();
    static engine::Ref<ZUVOGUILAYERLevelConfig> create() { return engine::makeNode<ZUVOGUILAYERLevelConfig>(); }
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void VELDRIM_initKjhgfdMaps();
    void VELDRIM_initKjhgfdUIs();
    void VELDRIM_onKjhgfdSelected(const engine::Node* sender);
    void scrollBy(float distance);

    /// Holds the pictures, and the markers under their numbers as tags.
    engine::Node* m_pContentLayer = nullptr;
    float m_fMapPicScale = 1;
    /// How far the content has moved to the left.
    float m_fScrollOffset = 0;
    int m_nNextNumber = 1;
};
