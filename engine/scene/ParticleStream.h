#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/ParticleEmitter.h"

namespace engine {

class Program;
class Renderer;

/// The particles of one emitter within a ParticleSystem. Times are seconds on the system's clock.
class ParticleStream {
public:
    /// Where the system's node has been in the world since it was last drawn.
    struct Path {
        double fromTime = 0;
        Vec2 from;
        Vec2 to;
    };

    explicit ParticleStream(const ParticleEmitter& emitter);

    /// When the longest life that the last particle could have is over; infinite for an endless emitter.
    double endTime() const;
    void stopAt(double time);
    void restart();

    /// Lets the particles that are due by `now` be born, and forgets the dead.
    void catchUp(double now, const Path& path);
    /// `worldToLocal` keeps each particle where it was born; without it they all start from the node.
    void draw(Renderer& renderer, double now, const Affine& toWorld, const Affine* worldToLocal, Color4 tint,
              Program* program) const;

private:
    struct Particle {
        double birth;
        float life;
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float startSize, endSize;
        float rotation, spin;
        float startAlpha, endAlpha;
        Color3 color;
    };

    double birthTime(int64_t index) const;
    double lastBirthTime() const;
    Particle makeParticle(double birth, Vec2 birthplace);
    Vec2 travel(const Particle& particle, float age) const;
    float random(float least, float most);
    float random(ParticleEmitter::Range range) { return random(range.least, range.most); }

    // What every frame reads is in front, next to the emitter's own such numbers.
    std::vector<Particle> m_particles;
    Ref<SpriteFrame> m_frame;
    int64_t m_born = 0;
    double m_stopTime;
    uint64_t m_randomState;
    ParticleEmitter m_emitter;
};

}  // namespace engine
