#include "game/uikit/ZUVOSetAnchor.h"

#include "engine/scene/Node.h"

using namespace engine;

bool ZUVOSetAnchor::init(Vec2 anchor) {
    m_cAnchor = anchor;
    return true;
}

void ZUVOSetAnchor::update(float /*t*/) {
    Node& node = *target();
    const Vec2 shift = m_cAnchor - node.anchor();
    node.setAnchor(m_cAnchor);
    node.setPosition(node.position() + node.contentSize().at(shift.x, shift.y));
}
