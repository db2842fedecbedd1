#include "engine/action/ActionRunner.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

std::vector<ActionRunner*>& busyRunners() {
    static auto* runners = new std::vector<ActionRunner*>;
    return *runners;
}

}  // namespace

void ActionRunner::run(Action& action, Node& target) {
    stop(&action);
    m_actions.emplace_back(&action);
    action.m_lastFrame = Scheduler::instance().frame();
    action.start(&target);
    enlist();
}

void ActionRunner::stop(Action* action) {
    if (!action) return;
    for (Ref<Action>& held : m_actions) {
        if (held.get() != action) continue;
        held.reset();
        action->stop();
        return;
    }
}

void ActionRunner::stopAll() {
    for (size_t i = 0, count = m_actions.size(); i < count; ++i) stop(m_actions[i]);
}

Action* ActionRunner::find(int tag) const {
    for (const Ref<Action>& action : m_actions) {
        if (action && action->tag() == tag) return action;
    }
    return nullptr;
}

int ActionRunner::count() const {
    return static_cast<int>(std::ranges::count_if(m_actions, [](const Action* action) { return action != nullptr; }));
}

void ActionRunner::setAwake(bool awake) {
    m_isAwake = awake;
    awake ? enlist() : delist();
}

void ActionRunner::enlist() {
    if (!m_isAwake || m_slot != kNotListed || m_actions.empty()) return;
    m_slot = static_cast<int>(busyRunners().size());
    busyRunners().push_back(this);
}

void ActionRunner::delist() {
    if (m_slot != kNotListed) busyRunners()[std::exchange(m_slot, kNotListed)] = nullptr;
}

void ActionRunner::step(float dt) {
    const uint64_t frame = Scheduler::instance().frame();
    bool hasGaps = false;
    for (size_t i = 0; i < m_actions.size() && m_isAwake; ++i) {
        Action* action = m_actions[i];
        if (action && action->m_lastFrame != frame) {
            action->m_lastFrame = frame;
            action->step(dt);
            if (action->isDone()) stop(action);
        }
        hasGaps = hasGaps || !m_actions[i];
    }
    if (hasGaps) std::erase_if(m_actions, [](const Action* action) { return action == nullptr; });
    if (m_actions.empty()) delist();
}

void ActionRunner::stepAll(float dt) {
    std::vector<ActionRunner*>& runners = busyRunners();
    for (size_t i = 0; i < runners.size(); ++i) {
        if (runners[i]) runners[i]->step(dt);
    }
    std::erase(runners, nullptr);
    for (size_t i = 0; i < runners.size(); ++i) runners[i]->m_slot = static_cast<int>(i);
}

}  // namespace engine
