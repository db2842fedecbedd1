#pragma once

#include "engine/action/Action.h"
#include "engine/core/Math.h"

/// Changes a node's anchor, and moves the node so that its unscaled picture stays where it is.
class ZUVOSetAnchor : public engine::InstantAction {
public:
    static engine::Ref<ZUVOSetAnchor> create(engine::Vec2 anchor) { return engine::makeNode<ZUVOSetAnchor>(anchor); }
    virtual bool init(engine::Vec2 anchor);

    void update(float t) override;
    engine::Ref<engine::Action> clone() const override { return create(m_anchor); }

private:
    engine::Vec2 m_anchor;
};
