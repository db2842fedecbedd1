#pragma once

namespace engine {

/// Bits per pixel that the drawing surface should have.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

/// What a host runs. The host asks for the surface format, opens its surface, tells the director's view the frame size
/// and then calls the other hooks, all on the frame thread.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceFormat surfaceFormat() const { return {}; }
    /// Sets the game up and opens its first scene. False when it can't run.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    /// The process is about to end, because the game ended itself or its window was closed.
    virtual void willTerminate() {}
};

}  // namespace engine
