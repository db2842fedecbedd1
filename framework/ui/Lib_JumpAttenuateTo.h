/*
 * Swaps the base class's fixed offset for a target position, from which each start derives the
 * offset anew.
 */
#pragma once

#include "framework/ui/Lib_JumpAttenuateBy.h"

namespace Brelith {

/// The dying jumps of Lib_JumpAttenuateBy, to a position in the node's parent.
class Lib_JumpAttenuateTo : public Lib_JumpAttenuateBy {
public:
    // Null for a negative number of jumps.
    static engine::Ref<Lib_JumpAttenuateTo> create(float duration, engine::Vec2 position, float height, int jumps,
                                                   int offsetJumps = 0, int base = 0);
    static engine::Ref<Lib_JumpAttenuateTo> create(float duration, engine::Vec2 position, float height, int jumps,
                                                   HeightFunction heightFunction, int offsetJumps = 0);
    // Hides the base class's method of the same signature, whose second argument is an offset, and
    // calls it in turn.
    bool initWithDuration(float duration, engine::Vec2 position, float height, int jumps, int offsetJumps,
                          HeightFunction heightFunction, int base);

    engine::Ref<engine::Action> clone() const override;
    void start(engine::Node* target) override;

private:
    // Outlasts a start, whereas `m_offset` is overwritten by it.
    engine::Vec2 m_endPosition;
};

}  // namespace Brelith
