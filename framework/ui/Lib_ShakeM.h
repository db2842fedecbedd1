#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Brelith {

/// Gives a node a fresh random offset every frame, and puts it back at the end.
class Lib_ShakeM : public engine::IntervalAction {
public:
    static engine::Ref<Lib_ShakeM> create(float seconds, float strength);
    static engine::Ref<Lib_ShakeM> createWithStrength(float seconds, float strengthX, float strengthY);
    bool initWithDuration(float seconds, float strengthX, float strengthY);

    /// The node is given the very positions that the target gets, its resting one too.
    void addTargetNode(engine::Node* node);

    void start(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    void placeAll(engine::Vec2 position);

    engine::Vec2 m_origin;
    engine::Vec2 m_strength;
    std::vector<engine::Ref<engine::Node>> m_extraNodes;
};

}  // namespace Brelith
