#pragma once

#include "engine/core/Notifications.h"
#include "framework/ui/Lib_UILayer.h"

namespace engine {
class LoadingBar;
class Text;
class Widget;
}  // namespace engine

/// The first screen. The title picture assembles itself; then a counter runs from 0 to 101, one step a frame, and
/// does the start-up's work at some of its values. It lives until the map, which it builds, replaces it.
class GameUI_Loading : public Brelith::Lib_UILayer {
public:
    bool init() override;
    virtual void VELDRIM_initKjhgfdUIs();
    virtual void VELDRIM_upKjhgfdLoading(float dt);
    /// Loads one sheet. True once there is none left.
    virtual bool VELDRIM_initKjhgfdPlist();
    virtual void VELDRIM_loginKjhgfdOver(engine::Payload sender);
    virtual void VELDRIM_downloadKjhgfdHeadOver(engine::Payload sender);
    virtual void VELDRIM_gotoKjhgfdMainGame();

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum Step : int {
        StepFirst = -10,
        StepSheets = 0,
        StepServices = 3,
        StepLogIn = 10,
        StepAwaitLogin = 15,
        StepProfile = 21,
        StepLanguage = 61,
        StepBuildMap = 71,
        StepOpenMap = 101,
        StepLast = 102,
    };

    void playIntro(engine::Widget* root, float canvasHeight, float widening);
    /// False while the step has to be waited for.
    bool perform(int step);

    bool m_isStarted = false;
    int m_counter = StepFirst;
    engine::LoadingBar* m_progressBar = nullptr;
    engine::Text* m_percentLabel = nullptr;
    engine::Widget* m_progressImage = nullptr;
    engine::Ref<Lib_UILayer> m_levelMap;
    bool m_isLoginOver = false;
    bool m_isHeadOver = false;
};
