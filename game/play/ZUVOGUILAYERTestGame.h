#pragma once

#include "engine/scene/Layer.h"

class ZUVOGUISCENEPlay;

/// Two shortcuts over the play screen for whoever tests levels: start again, and clear the board. It is there only
/// while the debug switch is on.
class ZUVOGUILAYERTestGame : public engine::Layer {
public:
    /// Adds the overlay to the screen, which then owns it.
    static ZUVOGUILAYERTestGame* VELDRIM_createKjhgfdLayer(ZUVOGUISCENEPlay* screen);

    void VELDRIM_onKjhgfdRetry(engine::Object* sender);
    void VELDRIM_onKjhgfdClearAll(engine::Object* sender);

private:
    ZUVOGUISCENEPlay* m_pScreen = nullptr;
    bool m_bHasRetried = false;
};
