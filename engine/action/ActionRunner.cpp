#include "engine/action/ActionRunner.h"

#include <algorithm>
#include <array>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

/// The time of each of the last frames, by frame number, for the runners that are behind.
constexpr std::uint64_t kRememberedFrames = 1024;
/// A runner that owes more frames than this is caught up at once, before its first owed frame is forgotten.
constexpr std::uint64_t kMostOwedFrames = kRememberedFrames - 64;
/// Once a frame, the runner that has been behind longest is caught up when it owes this many, so that all of them
/// get stepped a few at a time rather than together at the limit.
constexpr std::uint64_t kOwedFramesWorthACatchUp = 64;

std::vector<ActionRunner*>& busyRunners() {
    static auto* runners = new std::vector<ActionRunner*>;
    return *runners;
}

struct Owed {
    std::array<float, kRememberedFrames> frameTimes{};
    /// The frame that was stepped last.
    std::uint64_t lastFrame = 0;
    /// Those behind, in the order they fell behind, with gaps for those that caught up since.
    std::vector<ActionRunner*> runners;
    std::size_t first = 0;
};

Owed& owed() {
    static auto* state = new Owed;
    return *state;
}

}  // namespace

ActionRunner::~ActionRunner() {
    delist();
    if (m_behindSlot != kNotListed) owed().runners[static_cast<std::size_t>(m_behindSlot)] = nullptr;
}

void ActionRunner::run(Action& action, Node& target) {
    stop(&action);
    add(action);
    action.m_lastFrame = Scheduler::instance().frame();
    action.start(&target);
    enlist();
}

void ActionRunner::stop(Action* action) {
    catchUp();
    if (!action) return;
    for (size_t i = 0; i < actionCount(); ++i) {
        Ref<Action>& held = actionAt(i);
        if (held.get() != action) continue;
        held.reset();
        action->stop();
        return;
    }
}

void ActionRunner::stopAll() {
    catchUp();
    for (size_t i = 0, count = actionCount(); i < count; ++i) stop(actionAt(i));
}

Action* ActionRunner::find(int tag) {
    catchUp();
    for (size_t i = 0; i < actionCount(); ++i) {
        if (Action* action = actionAt(i); action && action->tag() == tag) return action;
    }
    return nullptr;
}

int ActionRunner::count() {
    catchUp();
    int count = 0;
    for (size_t i = 0; i < actionCount(); ++i) count += actionAt(i).get() != nullptr;
    return count;
}

void ActionRunner::setAwake(bool awake) {
    catchUp();
    m_isAwake = awake;
    awake ? enlist() : delist();
}

void ActionRunner::setMayFallBehind(bool may) {
    catchUp();
    m_mayFallBehind = may;
}

void ActionRunner::enlist() {
    if (!m_isAwake || m_slot != kNotListed || actionCount() == 0 || isBehind()) return;
    m_slot = static_cast<int>(busyRunners().size());
    busyRunners().push_back(this);
}

void ActionRunner::delist() {
    if (m_slot != kNotListed) busyRunners()[std::exchange(m_slot, kNotListed)] = nullptr;
}

void ActionRunner::add(Action& action) {
    if (!m_hasFirst) {
        m_first = &action;
        m_hasFirst = true;
        return;
    }
    if (!m_more) m_more = std::make_unique<std::vector<Ref<Action>>>();
    m_more->emplace_back(&action);
}

void ActionRunner::dropGaps() {
    if (m_more) std::erase_if(*m_more, [](const Action* action) { return action == nullptr; });
    if (!m_first && m_more && !m_more->empty()) {
        m_first = std::move(m_more->front());
        m_more->erase(m_more->begin());
    }
    if (m_more && m_more->empty()) m_more.reset();
    m_hasFirst = m_first.get() != nullptr;
}

void ActionRunner::step(float dt, std::uint64_t frame) {
    bool hasGaps = false;
    for (size_t i = 0; i < actionCount() && m_isAwake; ++i) {
        Action* action = actionAt(i);
        if (action && action->m_lastFrame != frame) {
            action->m_lastFrame = frame;
            action->step(dt);
            if (action->isDone()) stop(action);
        }
        hasGaps = hasGaps || !actionAt(i);
    }
    if (hasGaps) dropGaps();
    if (actionCount() == 0) delist();
}

void ActionRunner::fallBehind(std::uint64_t frame) {
    delist();
    m_owedFrom = frame;
    m_behindSlot = static_cast<int>(owed().runners.size());
    owed().runners.push_back(this);
}

void ActionRunner::stepOwedFrames() {
    Owed& state = owed();
    state.runners[static_cast<std::size_t>(std::exchange(m_behindSlot, kNotListed))] = nullptr;
    const std::uint64_t from = std::exchange(m_owedFrom, kNotOwing);
    for (std::uint64_t frame = from; frame <= state.lastFrame && m_isAwake && actionCount() > 0; ++frame) {
        step(state.frameTimes[frame % kRememberedFrames], frame);
    }
    enlist();
}

void ActionRunner::catchUpTheLongestBehind(std::uint64_t frame) {
    Owed& state = owed();
    bool mayCatchUpOne = true;
    while (state.first < state.runners.size()) {
        ActionRunner* runner = state.runners[state.first];
        if (!runner) {
            ++state.first;
            continue;
        }
        const std::uint64_t owing = frame - runner->m_owedFrom + 1;
        if (owing < kMostOwedFrames && !(mayCatchUpOne && owing >= kOwedFramesWorthACatchUp)) break;
        mayCatchUpOne = false;
        runner->catchUp();
    }
    // The gaps ahead of the first are dropped once they are half of the list.
    if (state.first * 2 < state.runners.size() || state.first < kOwedFramesWorthACatchUp) return;
    state.runners.erase(state.runners.begin(), state.runners.begin() + static_cast<std::ptrdiff_t>(state.first));
    state.first = 0;
    for (size_t i = 0; i < state.runners.size(); ++i) {
        if (state.runners[i]) state.runners[i]->m_behindSlot = static_cast<int>(i);
    }
}

void ActionRunner::stepAll(float dt) {
    const std::uint64_t frame = Scheduler::instance().frame();
    Owed& state = owed();
    state.frameTimes[frame % kRememberedFrames] = dt;
    // One that catches up during the steps owes this frame still, and takes it among the runners in step.
    state.lastFrame = frame - 1;
    std::vector<ActionRunner*>& runners = busyRunners();
    for (size_t i = 0; i < runners.size(); ++i) {
        ActionRunner* runner = runners[i];
        if (!runner) continue;
        if (runner->m_mayFallBehind && runner->m_seenFrame + 1 < frame) {
            runner->fallBehind(frame);
        } else {
            runner->step(dt, frame);
        }
    }
    state.lastFrame = frame;
    std::erase(runners, nullptr);
    for (size_t i = 0; i < runners.size(); ++i) runners[i]->m_slot = static_cast<int>(i);
    catchUpTheLongestBehind(frame);
}

}  // namespace engine
