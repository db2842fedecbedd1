#pragma once

#include "engine/action/Actions.h"

namespace Brelith {

/// A blink that respects how its node starts: each blink opens with the opposite state and closes with that one.
class Lib_BlinkM : public engine::act::Blink {
public:
    static engine::Ref<Lib_BlinkM> create(float duration, unsigned int blinks);
    using Blink::Blink;

    void update(float t) override;
};

}  // namespace Brelith
