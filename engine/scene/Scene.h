#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a tree that the director can run. `init` gives it the window's size.
class Scene : public Node {
public:
    static Ref<Scene> create() { return makeNode<Scene>(); }
    Scene();
    bool init() override;
};

/// Stands between two scenes while one gives way to the other. Hand it to the director in place of the new scene.
///
/// The director enters both scenes, calls `apply` every frame and then installs the incoming scene, so a subclass only
/// says how the two look at a given moment. It draws them with their own `visit` and leaves their state alone.
class Transition : public Scene {
public:
    Transition(float seconds, Scene* incoming) : m_duration(seconds), m_incoming(incoming) {}

    float duration() const { return m_duration; }
    /// 0 to 1.
    float progress() const { return m_progress; }
    Scene* incoming() const { return m_incoming; }
    /// Null when this is the first scene or when it cut another transition short.
    Scene* outgoing() const { return m_outgoing; }

protected:
    /// Hears the progress before each frame is drawn.
    virtual void apply(float /*t*/) {}

private:
    friend class Director;

    void begin(Scene* outgoing);

    float m_duration;
    float m_progress = 0;
    Ref<Scene> m_incoming;
    Ref<Scene> m_outgoing;
};

}  // namespace engine
