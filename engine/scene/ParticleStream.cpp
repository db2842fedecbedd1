/*
 * Simulates one emitter without stepping it. A particle's birth time follows from its index, and
 * its position, size and alpha from its age, so only the random choices made at birth are stored.
 * catchUp() brings the list of living particles up to a given time, and draw() then shows them for
 * that same time. m_born is the index of the next birth and moves only forward until restart().
 */
#include "engine/scene/ParticleStream.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

/// Particles draw on numbers of their own, so that showing them or not never changes the game's.
uint64_t nextSeed() {
    // The multiplier is odd, so the wrapping 64-bit product differs for each stream. Counting from
    // 1 keeps the first seed from being 0.
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    static uint64_t streams = 0;
    return ++streams * kGoldenRatio;
}

Ref<SpriteFrame> findPicture(const std::string& name) {
    if (SpriteFrame* frame = FrameCache::instance().find(name)) return frame;
    return SpriteFrame::createWithFile(name);
}

}  // namespace

ParticleStream::ParticleStream(const ParticleEmitter& emitter)
    : m_frame(findPicture(emitter.picture)), m_stopTime(kNever), m_randomState(nextSeed()), m_emitter(emitter) {}

// Without a rate there is only the burst, which falls at the delay. A negative duration never ends
// by itself, which leaves the stop time as the only limit. A stop before the delay also cancels
// the burst.
double ParticleStream::lastBirthTime() const {
    if (m_emitter.rate <= 0) return std::min<double>(m_emitter.delay, m_stopTime);
    return std::min(m_emitter.duration < 0 ? kNever : double{m_emitter.delay} + m_emitter.duration, m_stopTime);
}

double ParticleStream::endTime() const {
    return lastBirthTime() + m_emitter.life.most;
}

// The earlier time wins, so stopping again later can't prolong the emission.
void ParticleStream::stopAt(double time) {
    m_stopTime = std::min(m_stopTime, time);
}

// The random state runs on, so a replay doesn't repeat the same particles.
void ParticleStream::restart() {
    m_particles.clear();
    m_born = 0;
    m_stopTime = kNever;
}

// The burst takes the first indices, all at the delay, and the stream follows at even steps. With
// delay 1, burst 10 and rate 20, index 9 is born at 1, index 10 also at 1, and index 30 at 2.
// Without a rate the infinite time ends the loop in catchUp().
double ParticleStream::birthTime(int64_t index) const {
    if (index < m_emitter.burst) return m_emitter.delay;
    if (m_emitter.rate <= 0) return kNever;
    return m_emitter.delay + static_cast<double>(index - m_emitter.burst) / m_emitter.rate;
}

void ParticleStream::catchUp(double now, const Path& path) {
    std::erase_if(m_particles, [now](const Particle& particle) { return now >= particle.birth + particle.life; });

    // After a long time unseen, those that have been born and have died meanwhile are skipped in one step.
    const double deadSeconds = now - m_emitter.life.most - m_emitter.delay;
    // With delay 1, burst 10, rate 20 and a longest life of 2, at time 8 there are 5 dead seconds,
    // so births resume at index 110, which was born at 6. The maximum keeps m_born from going back
    // and repeating births.
    if (deadSeconds > 0)
        m_born = std::max(m_born, m_emitter.burst + static_cast<int64_t>(deadSeconds * m_emitter.rate));

    for (const double until = std::min(now, lastBirthTime()); birthTime(m_born) <= until; ++m_born) {
        // At the limit a birth is dropped, not postponed: the index still advances, so no backlog
        // bursts out once there is room.
        if (std::ssize(m_particles) >= m_emitter.maxParticles) continue;
        const double birth = birthTime(m_born);
        // Spreads births along the node's way since the last draw: drawn at 2.0 and again at 2.1,
        // a particle born at 2.05 starts halfway. When no time has passed, 1 avoids a division by
        // zero.
        const double along = now > path.fromTime ? (birth - path.fromTime) / (now - path.fromTime) : 1;
        const Particle particle = makeParticle(birth, mix(path.from, path.to, static_cast<float>(along)));
        // A particle may be born and die between two draws; it has used its random numbers but is
        // not kept.
        if (now < birth + particle.life) m_particles.push_back(particle);
    }
}

ParticleStream::Particle ParticleStream::makeParticle(double birth, Vec2 birthplace) {
    Particle particle{};
    particle.birth = birth;
    particle.birthplace = birthplace;
    particle.life = random(m_emitter.life);
    particle.offset.x = m_emitter.offset.x + random(-m_emitter.spread.x, m_emitter.spread.x);
    particle.offset.y = m_emitter.offset.y + random(-m_emitter.spread.y, m_emitter.spread.y);
    const float angle = toRadians(random(m_emitter.angle));
    particle.velocity = Vec2{std::cos(angle), std::sin(angle)} * random(m_emitter.speed);
    particle.startSize = random(m_emitter.startSize);
    // A negative upper end, as in kStartSize, means that the size stays constant.
    particle.endSize = m_emitter.endSize.most < 0 ? particle.startSize : random(m_emitter.endSize);
    particle.rotation = random(m_emitter.rotation);
    particle.spin = random(m_emitter.spin);
    particle.startAlpha = random(m_emitter.startAlpha);
    particle.endAlpha = random(m_emitter.endAlpha);
    // random() stays below its upper end here, so three colors give 0, 1 or 2. With no colors the
    // pick is 0, which fails the size check and gives white.
    const auto pick = static_cast<size_t>(random(0, static_cast<float>(m_emitter.colors.size())));
    particle.color = pick < m_emitter.colors.size() ? m_emitter.colors[pick] : kWhite;
    return particle;
}

// Solves the motion exactly for any age, so the frame rate doesn't affect the path. With drag, the
// velocity decays towards gravity / drag: at drag 1, no gravity and speed 100, a particle has gone
// about 63 units after one second. std::expm1 keeps precision when drag * age is tiny, and the
// branch without drag avoids dividing by zero.
Vec2 ParticleStream::travel(const Particle& particle, float age) const {
    const float drag = m_emitter.drag;
    if (drag <= 0) return particle.velocity * age + m_emitter.gravity * (age * age / 2);
    const Vec2 terminal = m_emitter.gravity / drag;
    return terminal * age + (particle.velocity - terminal) * (-std::expm1(-drag * age) / drag);
}

// Call catchUp() with the same `now` first: it removes the dead, which keeps each age within the
// particle's life.
void ParticleStream::draw(Renderer& renderer, double now, const Affine& toWorld, const Affine* worldToLocal,
                          Color4 tint, Program* program) const {
    if (!m_frame) return;
    // Placed relative to the centre of the untrimmed frame, so trimming doesn't shift the picture
    // or its centre of rotation.
    const Rect quad{m_frame->trim().origin() - m_frame->size().center(), m_frame->trim().size()};
    for (const Particle& particle : m_particles) {
        const auto age = static_cast<float>(now - particle.birth);
        const float t = age / particle.life;
        Vec2 position = particle.offset + travel(particle, age);
        if (worldToLocal) position += worldToLocal->apply(particle.birthplace);

        // Sizes are widths in units: size 16 with a frame 64 wide gives scale 0.25, applied to the
        // height as well.
        const float scale = mix(particle.startSize, particle.endSize, t) / m_frame->size().width;
        const float angle = toRadians(particle.rotation + particle.spin * age);
        const Vec2 axis = Vec2{std::cos(angle), std::sin(angle)} * scale;
        const Affine place{axis.x, axis.y, -axis.y, axis.x, position.x, position.y};
        const float alpha = std::clamp(mix(particle.startAlpha, particle.endAlpha, t), 0.0f, 1.0f);
        renderer.drawQuad(*m_frame->texture(), quad, m_frame->uv(), toWorld * place,
                          modulate(withAlpha(particle.color, static_cast<uint8_t>(alpha * 255)), tint), program,
                          m_emitter.blend);
    }
}

float ParticleStream::random(float least, float most) {
    // A 64-bit linear congruential generator, of which the top 24 bits are good.
    m_randomState = m_randomState * 6364136223846793005u + 1442695040888963407u;
    // 24 bits fit a float exactly, so the fraction runs from 0 to just below 1. Equal ends return
    // that value but still advance the state.
    return least + (most - least) * (static_cast<float>(m_randomState >> 40) / (1 << 24));
}

}  // namespace engine
