/*
 * Shifts the position by the anchor's change times the size, read before the anchor is set: from 0
 * to 0.5 on a width of 100 adds 50.
 */
#include "game/uikit/ZUVOSetAnchor.h"

#include "engine/scene/Node.h"

using namespace engine;

bool ZUVOSetAnchor::init(Vec2 anchor) {
    m_anchor = anchor;
    return true;
}

void ZUVOSetAnchor::update(float /*t*/) {
    Node& node = *target();
    const Vec2 shift = m_anchor - node.anchor();
    node.setAnchor(m_anchor);
    node.setPosition(node.position() + node.contentSize().at(shift.x, shift.y));
}
