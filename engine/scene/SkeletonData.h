#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The movements of one skeletal animation (docs/formats.md), shared by all nodes that play it. It holds its frames.
struct SkeletonData : Object {
    enum class Ease { Linear, Sine, Step };

    struct Key {
        float time = 0;
        Vec2 position{0, 0};
        Vec2 scale{1, 1};
        /// Degrees, clockwise.
        float rotation = 0;
        float opacity = 255;
        Ref<SpriteFrame> frame;
        /// The way from this key to the next.
        Ease ease = Ease::Linear;
    };

    struct Part {
        Vec2 anchor{0.5f, 0.5f};
        /// The index of an earlier part, or -1.
        int parent = -1;
        Blend blend = Blend::Normal;
        /// At least one, in order of time.
        std::vector<Key> keys;
    };

    struct Movement {
        std::string name;
        float duration = 0;
        bool loop = true;
        std::vector<Part> parts;
    };

    std::string name;
    Size size{0, 0};
    std::vector<Movement> movements;
};

}  // namespace engine
