/*
 * Moves the target, and the extra nodes with it, to one random place about the origin at each
 * update. Both `update` and `stop` go through `placeAll`, which needs a target.
 */
#include "framework/ui/Lib_ShakeM.h"

#include <random>

using namespace engine;

namespace Brelith {

namespace {

/// From a generator of its own, so that a shake doesn't change what the game draws next.
float randomOffset(float strength) {
    // Static, so that the sequence goes on from call to call; a new generator would give the same
    // first number each time.
    static std::minstd_rand random;
    const double share = static_cast<double>(random()) / std::minstd_rand::modulus;
    // Maps a share between 0 and 1 to either side of zero: 0.75 with a strength of 8 gives 0.5 * 8
    // = 4.
    return static_cast<float>(2 * share - 1) * strength;
}

}  // namespace

Ref<Lib_ShakeM> Lib_ShakeM::create(float seconds, float strength) {
    return createWithStrength(seconds, strength, strength);
}

Ref<Lib_ShakeM> Lib_ShakeM::createWithStrength(float seconds, float strengthX, float strengthY) {
    Ref<Lib_ShakeM> shake = make<Lib_ShakeM>();
    return shake->initWithDuration(seconds, strengthX, strengthY) ? shake : nullptr;
}

bool Lib_ShakeM::initWithDuration(float seconds, float strengthX, float strengthY) {
    setDuration(seconds);
    m_strength = {strengthX, strengthY};
    return true;
}

void Lib_ShakeM::addTargetNode(Node* node) {
    if (node) m_extraNodes.emplace_back(node);
}

void Lib_ShakeM::start(Node* target) {
    IntervalAction::start(target);
    // Read anew at every start, so a repeat shakes about wherever the target stands by then.
    m_origin = target->position();
}

void Lib_ShakeM::update(float /*t*/) {
    const float x = randomOffset(m_strength.x);
    const float y = randomOffset(m_strength.y);
    placeAll(m_origin + Vec2(x, y));
}

void Lib_ShakeM::stop() {
    if (target()) placeAll(m_origin);
    IntervalAction::stop();
}

void Lib_ShakeM::placeAll(Vec2 position) {
    target()->setPosition(position);
    for (Node* node : m_extraNodes) node->setPosition(position);
}

}  // namespace Brelith
