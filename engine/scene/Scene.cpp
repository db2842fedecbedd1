/*
 * Sizes a scene to the window and drives a transition's progress with a tween that runs on the
 * transition itself.
 */
#include "engine/scene/Scene.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setAnchor(kAnchorCenter);
    setIgnoreAnchorForPosition(true);
}

bool Scene::init() {
    setContentSize(Director::instance().windowSize());
    return true;
}

void Transition::begin(Scene* outgoing) {
    m_outgoing = outgoing;
    // Lets a subclass set up its starting look before the tween's first step.
    apply(0);
    runAction(act::tween(m_duration, [this](Node&, float t) {
        // Stored before apply(), so progress() already agrees with `t` inside it.
        m_progress = t;
        apply(t);
    }));
}

}  // namespace engine
