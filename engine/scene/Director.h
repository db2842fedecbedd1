#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

/// Runs the frames and keeps the stack of scenes.
///
/// A frame is: posted tasks, actions, updates and timers, the change of scene if one was asked for, drawing, the
/// destruction of what was let go, and the frame-end hooks. A host delivers input between frames.
class Director {
public:
    static Director& instance();

    View& view() { return m_view; }
    /// The design size, of which only the visible rectangle is seen.
    Size windowSize() const { return m_view.designSize(); }
    Rect visibleRect() const { return m_view.visibleRect(); }
    Size visibleSize() const { return visibleRect().size(); }
    Vec2 visibleOrigin() const { return visibleRect().origin(); }

    // Scenes. A scene is held from the call on, and takes the stage at the next frame boundary.

    /// The transition, while one runs.
    Scene* runningScene() const { return m_running; }
    /// Replaces the top of the stack, or starts the stack. A transition that is under way is cut short.
    void replaceScene(Scene* scene);
    /// The scene below keeps its actions and schedules, which wait.
    void pushScene(Scene* scene);
    /// Popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    /// Drops every scene of the stack but the top one. With an empty stack it ends the director.
    void clearSceneStack();
    int sceneCount() const { return static_cast<int>(m_stack.size()); }
    /// Takes every scene down at the next frame boundary. The host then quits.
    void end() { m_isEnding = true; }
    bool hasEnded() const { return m_hasEnded; }

    /// A node that is drawn over every scene and outlives them, for a host's own prompts. It is always on stage.
    Node& overlay();

    // Frames

    /// Runs a frame of the time that really passed since the last one. Nothing while the animation is stopped.
    void runFrame();
    /// Runs a frame of `dt` seconds, and moves the virtual clock by as much.
    void step(float dt);
    /// Draws the present state again, without letting time pass.
    void draw();
    void stopAnimation() { m_isAnimating = false; }
    /// The time away is left out of the next frame.
    void startAnimation();
    bool isAnimating() const { return m_isAnimating; }
    /// The seconds between frames that a host keeps to.
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    /// The present frame's seconds.
    float deltaTime() const { return m_deltaTime; }
    /// Shows frames a second and draw calls in a corner.
    void setShowsStatistics(bool shown);

private:
    Director() = default;

    void changeScene();
    void leaveTransition(Transition& transition);
    void takeDown(Scene* scene);
    void dropBelowTop(size_t from);

    View m_view;
    std::vector<Ref<Scene>> m_stack;
    Ref<Scene> m_running;
    Ref<Node> m_overlay;
    float m_frameInterval = 1.0f / 60;
    float m_deltaTime = 0;
    double m_lastFrameSeconds = -1;
    bool m_isAnimating = true;
    bool m_isEnding = false;
    bool m_hasEnded = false;
    /// Counts down after a change of screen.
    int m_framesUntilTrim = 0;
};

}  // namespace engine
