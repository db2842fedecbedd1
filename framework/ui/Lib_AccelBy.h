#pragma once

#include "engine/action/Action.h"
#include "engine/core/Math.h"

namespace Brelith {

/// Moves a node straight to a point, ever faster. Its duration is known only once it starts, and the last frame may
/// carry the node a little beyond the point. Without a positive acceleration it ends at once, where it began.
class Lib_AccelBy : public engine::IntervalAction {
public:
    /// The distance covered is `acceleration` times the square of the seconds.
    static engine::Ref<Lib_AccelBy> create(float acceleration, engine::Vec2 targetPoint);
    bool initWithDuration(float acceleration, engine::Vec2 targetPoint);

    void start(engine::Node* target) override;
    void update(float t) override;
    /// The same move back to where this one last started.
    virtual engine::Ref<Lib_AccelBy> reverse() const;

private:
    engine::Vec2 m_targetPoint;
    engine::Vec2 m_startPosition;
    float m_acceleration = 0;
};

}  // namespace Brelith
