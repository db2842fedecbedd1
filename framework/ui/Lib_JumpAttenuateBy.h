#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/core/Math.h"

namespace Brelith {

/// Moves a node by an offset in jumps whose height dies away. It adds up with whatever else moves the node.
class Lib_JumpAttenuateBy : public engine::IntervalAction {
public:
    /// Gets the first jump's height every frame and gives the present one.
    using HeightFunction = std::function<float(float)>;

    /// The vertical offset is covered within the first `offsetJumps` jumps; below 1 means all of them. The height
    /// decays as `base` to the power -t, where 0 stands for e. Null for a negative number of jumps.
    static engine::Ref<Lib_JumpAttenuateBy> create(float duration, engine::Vec2 offset, float height, int jumps,
                                                   int offsetJumps = 0, int base = 0);
    static engine::Ref<Lib_JumpAttenuateBy> create(float duration, engine::Vec2 offset, float height, int jumps,
                                                   HeightFunction heightFunction, int offsetJumps = 0);
    bool initWithDuration(float duration, engine::Vec2 offset, float height, int jumps, int offsetJumps,
                          HeightFunction heightFunction, int base);

    /// Keeps only the duration, the offset, the height and the number of jumps.
    engine::Ref<engine::Action> clone() const override;
    /// Jumps that die away have no reverse.
    engine::Ref<engine::Action> reversed() const override { return nullptr; }
    void start(engine::Node* target) override;
    void update(float t) override;

protected:
    engine::Vec2 m_startPosition;
    engine::Vec2 m_offset;
    float m_height = 0;
    int m_base = 0;
    int m_jumps = 0;

private:
    float heightAt(float t) const;

    engine::Vec2 m_previousPosition;
    HeightFunction m_heightFunction;
    int m_offsetJumps = 0;
    /// The progress by which the node has risen all the way.
    float m_offsetShare = 1;
};

}  // namespace Brelith
