#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/scene/Touch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
class Window;
}  // namespace engine

namespace harness {

/// Runs the engine with no player at it: on the virtual clock, silent, undrawn, cut off from the network but for
/// loopback, with the baked assets as its root. Tests, scenarios and bots share it. There is one per process.
class Rig {
public:
    /// Noon UTC on Monday, 15 June 2026.
    static constexpr std::int64_t kStartMillis = 1781524800000;
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr engine::Size kDefaultFrame{1280, 720};

    /// Which frames are drawn. Rasterising in software takes far longer than the game itself.
    enum class Frames { All, OnlyForScreenshots };

    Rig();
    virtual ~Rig();

    /// Makes `folder` the writable one and opens the store in it. Throws when that fails.
    void useDataFolder(const std::string& folder);
    /// Opens a real context in memory, of the view's surface size, and draws from now on. Throws when that fails.
    void startDrawing(Frames frames = Frames::All);
    /// Called first by `startDrawing`, for a host on which drawing would take too long.
    static inline void (*beforeDrawing)() = nullptr;
    bool isDrawing() const { return m_window != nullptr; }
    /// Draws the present state and reads it back.
    engine::Image screenshot();
    /// Whether the host hears that its context is about to go, as from a phone's surface, or finds a new one current.
    enum class ContextLoss { Announced, Unannounced };
    /// Takes the context away and opens a new one, as a phone does on most pauses. No frame runs.
    void changeContext(ContextLoss loss = ContextLoss::Announced);

    // Time

    float frameSeconds() const { return m_frameSeconds; }
    void setFrameSeconds(float seconds) { m_frameSeconds = seconds; }
    /// Runs frames. While the director's animation is stopped, their time passes all the same.
    void step(int frames = 1);
    /// Runs as many frames as fill that time.
    void advance(double seconds);
    /// Runs frames until `condition` holds. False when it still doesn't after `mostSeconds`.
    bool runUntil(const std::function<bool()>& condition, double mostSeconds = 60);

    // Input, through the door that a host uses. Points are in world space. Each gesture takes a few frames.

    void tap(engine::Vec2 point);
    /// At the centre of its content.
    void tap(const engine::Node* node);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 12);
    void press(engine::Key key);
    /// The parts of a gesture; no frame passes.
    void touchDown(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchUp(engine::Vec2 point);

protected:
    /// Every frame of every gesture and wait comes through here.
    virtual void runFrame();
    /// Every check of a wait's condition comes through here.
    virtual bool holds(const std::function<bool()>& condition) { return condition(); }

private:
    void openWindow();

    std::unique_ptr<engine::Window> m_window;
    Frames m_drawnFrames = Frames::All;
    float m_frameSeconds = kFrameSeconds;
};

}  // namespace harness
