#pragma once

#include "engine/scene/Application.h"

/// What every host runs: it fits the game to the frame, brings up the managers and opens the first screen. There is
/// one, and it holds no state of the game.
class GameApplication : public engine::Application {
public:
    /// The app's entry: makes the one instance, in place of an earlier one. It lives until the process ends.
    static GameApplication& create();

    engine::SurfaceFormat surfaceFormat() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    void willTerminate() override;

    /// All of the launch but the opening of the first screen.
    void setUp();
    /// Fits the design size to the frame, and lists the folders in which assets are looked for.
    virtual void initSearchPath();
};
