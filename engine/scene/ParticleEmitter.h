#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Blend.h"

namespace engine {

/// One source of particles, as a particle file describes it (docs/formats.md). Angles are degrees, anticlockwise.
struct ParticleEmitter {
    /// Each particle takes a value between the two.
    struct Range {
        float least = 0;
        float most = 0;
    };

    static constexpr float kForever = -1;
    /// As an end size: the particle keeps its start size.
    static constexpr Range kStartSize{-1, -1};

    // What a stream reads every frame comes first, together; the rest is read when a particle is born.
    Blend blend = Blend::Normal;
    float delay = 0;
    float duration = 0;
    int burst = 0;
    /// Particles a second, for `duration` seconds.
    float rate = 0;
    /// No particle is born while this many live.
    int maxParticles = 1000;
    Range life{1, 1};
    Vec2 gravity{0, 0};
    /// The share of its speed that a particle loses in a second, taken continuously.
    float drag = 0;

    Vec2 offset{0, 0};
    /// Half the size of the box in which particles are born.
    Vec2 spread{0, 0};
    Range angle{0, 360};
    Range speed;

    /// The picture's width.
    Range startSize{16, 16};
    Range endSize = kStartSize;
    Range rotation;
    Range spin;
    /// Each particle takes one of them; none means white.
    std::vector<Color3> colors;
    Range startAlpha{1, 1};
    Range endAlpha{0, 0};
    /// A frame of a loaded sheet, or else a picture file.
    std::string picture;
};

/// The emitters of a particle file, which is parsed only once. Null and a log line when it is missing or malformed.
const std::vector<ParticleEmitter>* loadParticleFile(const std::string& file);

}  // namespace engine
