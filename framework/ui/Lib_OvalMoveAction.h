#pragma once

#include "engine/action/Action.h"
#include "engine/core/Math.h"

namespace Brelith {

struct Lib_OvalActionConfig {
    engine::Vec2 centre;
    /// The half-axis along x.
    float a = 0;
    /// The focal distance. From `a` on, the ellipse is a flat line.
    float c = 0;
};

/// Takes a node once around an ellipse: from its left end, over the top.
class Lib_OvalMoveAction : public engine::IntervalAction {
public:
    static engine::Ref<Lib_OvalMoveAction> create(float duration, const Lib_OvalActionConfig& config);
    static engine::Ref<Lib_OvalMoveAction> create(float duration, engine::Vec2 centre, float a, float c);
    bool initWithDuration(float duration, const Lib_OvalActionConfig& config);

    void update(float t) override;

private:
    Lib_OvalActionConfig m_config;
};

}  // namespace Brelith
