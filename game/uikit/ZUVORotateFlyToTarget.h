#pragma once

#include "engine/action/Action.h"
#include "engine/core/Math.h"

/// Turns a node along the way that it is moving. List it after the move that it runs together with.
class ZUVORotateFlyToTarget : public engine::IntervalAction {
public:
    /// `offsetDegrees` is the rotation at which the picture points right.
    static engine::Ref<ZUVORotateFlyToTarget> create(float seconds, float offsetDegrees) {
        return engine::make<ZUVORotateFlyToTarget>(seconds, offsetDegrees);
    }
    ZUVORotateFlyToTarget(float seconds, float offsetDegrees) : IntervalAction(seconds), m_offset(offsetDegrees) {}

    void start(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Vec2 m_previous;
    float m_offset;
};
