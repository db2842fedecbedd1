/*
 * Runs a group of particle streams on one clock. update() only advances the clock and checks for
 * the end; draw() lets the streams catch up with it and shows them. The end time is worked out in
 * advance from the emitters, so finishing doesn't depend on drawing, and it must be found again
 * whenever the streams are stopped or restarted.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

#include "engine/scene/ParticleStream.h"

namespace engine {

Ref<ParticleSystem> ParticleSystem::create(const std::string& file) {
    const std::vector<ParticleEmitter>* emitters = loadParticleFile(file);
    return emitters ? create(*emitters) : nullptr;
}

Ref<ParticleSystem> ParticleSystem::create(const std::vector<ParticleEmitter>& emitters) {
    return make<ParticleSystem>(emitters);
}

ParticleSystem::ParticleSystem(const std::vector<ParticleEmitter>& emitters)
    : m_streams(emitters.begin(), emitters.end()) {
    findEndTime();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::stop() {
    for (ParticleStream& stream : m_streams) stream.stopAt(m_age);
    findEndTime();
}

// Forgetting the last drawn place keeps new particles from being strewn between the old position
// and the present one.
void ParticleSystem::restart() {
    m_age = 0;
    m_lastDrawnAge = 0;
    m_lastDrawnPlace.reset();
    for (ParticleStream& stream : m_streams) stream.restart();
    findEndTime();
}

// The longest stream decides. One endless emitter makes this infinite until stop(), and an empty
// list gives 0, so the system is finished at once.
void ParticleSystem::findEndTime() {
    m_endTime = 0;
    for (const ParticleStream& stream : m_streams) m_endTime = std::max(m_endTime, stream.endTime());
}

void ParticleSystem::update(float dt) {
    m_age += dt;
    // Removal may release the last reference to this node, so it stays the last step.
    if (m_removeOnFinish && isFinished()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    // The node's own transform and not the given one, which a capture or a transition may have shifted.
    const Affine ownToWorld = Node::toWorld();
    const Affine worldToLocal = ownToWorld.inverse();
    const Vec2 place = ownToWorld.apply({});
    // Built before the two members below are overwritten. On the first draw both ends are the
    // present place, so particles already due are born there.
    const ParticleStream::Path path{m_lastDrawnAge, m_lastDrawnPlace.value_or(place), place};
    m_lastDrawnAge = m_age;
    m_lastDrawnPlace = place;

    for (ParticleStream& stream : m_streams) {
        stream.catchUp(m_age, path);
        // Birthplaces are in world space, and the inverse brings them back into the node's space
        // before toWorld is applied.
        stream.draw(renderer, m_age, toWorld, m_positionType == PositionType::Free ? &worldToLocal : nullptr,
                    displayedTint(), program());
    }
}

}  // namespace engine
