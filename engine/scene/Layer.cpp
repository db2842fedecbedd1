/*
 * Connects a layer to Input through listeners that it makes when touches or keys are enabled and
 * drops when they are disabled. The listeners point back to the layer without owning it, so the
 * destructor takes them out of Input.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

namespace engine {

Layer::Layer() {
    setAnchor(kAnchorCenter);
    // The position places the bottom-left corner, while scaling and rotation still work about the
    // centre.
    setIgnoreAnchorForPosition(true);
}

Layer::~Layer() {
    for (InputListener* listener : {m_touchListener.get(), m_keyListener.get()}) {
        if (listener) Input::instance().remove(listener);
    }
}

bool Layer::init() {
    setContentSize(Director::instance().windowSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    m_isTouchEnabled = enabled;
    // The listener decides here, not the flag, because setTouchFlag can set the flag without
    // registering anything.
    if (enabled == (m_touchListener != nullptr)) return;
    Input::instance().remove(std::exchange(m_touchListener, nullptr));
    if (!enabled) return;

    m_touchListener = make<InputListener>();
    if (m_touchMode == TouchMode::OneByOne) {
        // Input treats a listener by the fields that are filled in, so each mode fills only its
        // own.
        m_touchListener->singleTouches = this;
    } else {
        m_touchListener->onTouchesBegan = std::bind_front(&Layer::onTouchesBegan, this);
        m_touchListener->onTouchesMoved = std::bind_front(&Layer::onTouchesMoved, this);
        m_touchListener->onTouchesEnded = std::bind_front(&Layer::onTouchesEnded, this);
        m_touchListener->onTouchesCancelled = std::bind_front(&Layer::onTouchesCancelled, this);
    }
    Input::instance().add(m_touchListener, this);
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(m_touchMode, mode) == mode || !m_touchListener) return;
    // The listener is rebuilt because its fields depend on the mode. The qualified calls pass by
    // any override in a subclass.
    Layer::setTouchEnabled(false);
    Layer::setTouchEnabled(true);
}

void Layer::setKeysEnabled(bool enabled) {
    // Dropping the old listener first leaves just one after repeated enabling.
    Input::instance().remove(std::exchange(m_keyListener, nullptr));
    if (!enabled) return;
    m_keyListener = make<InputListener>();
    m_keyListener->onKeyPressed = std::bind_front(&Layer::onKeyPressed, this);
    m_keyListener->onKeyReleased = std::bind_front(&Layer::onKeyReleased, this);
    Input::instance().add(m_keyListener, this);
}

}  // namespace engine
