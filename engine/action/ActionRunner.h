#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// The actions of one node, in start order. All runners that are awake and have work are stepped once a frame.
///
/// A runner may be let fall behind, for a node whose actions change nothing but how that node looks: while nobody marks
/// it seen, it is not stepped and owes its frames instead. Catching up steps it through each of them, with the time and
/// the number of that frame, so that it ends exactly where it would have been. Every call below catches up first.
class ActionRunner {
public:
    ActionRunner() = default;
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;
    ~ActionRunner();

    void run(Action& action, Node& target);
    void stop(Action* action);
    void stopAll();
    Action* find(int tag);
    int count();
    void setAwake(bool awake);

    void setMayFallBehind(bool may);
    bool isBehind() const { return m_owedFrom != kNotOwing; }
    void catchUp() {
        if (isBehind()) stepOwedFrames();
    }
    /// Catches up, and keeps the runner in step through the next frame.
    void markSeen(std::uint64_t frame) {
        catchUp();
        m_seenFrame = frame;
    }

    static void stepAll(float dt);

private:
    static constexpr int kNotListed = -1;
    static constexpr std::uint64_t kNotOwing = UINT64_MAX;

    std::size_t actionCount() const { return m_more ? m_more->size() + 1 : std::size_t{m_hasFirst}; }
    Ref<Action>& actionAt(std::size_t i) { return i == 0 ? m_first : (*m_more)[i - 1]; }
    void add(Action& action);
    void dropGaps();
    void step(float dt, std::uint64_t frame);
    void enlist();
    void delist();
    void fallBehind(std::uint64_t frame);
    void stepOwedFrames();
    static void catchUpTheLongestBehind(std::uint64_t frame);

    // The actions in start order. A stopped action leaves a gap until the next step, since it may be stopped from
    // inside one. The first is held here and the others in a list apart: most nodes run one action at a time, and a
    // frame then steps it without reading a list.
    Ref<Action> m_first;
    std::unique_ptr<std::vector<Ref<Action>>> m_more;
    int m_slot = kNotListed;
    bool m_isAwake = false;
    bool m_mayFallBehind = false;
    /// Whether there is a first action, or its gap.
    bool m_hasFirst = false;
    /// Among the runners that are behind, while it is one of them.
    int m_behindSlot = kNotListed;
    std::uint64_t m_owedFrom = kNotOwing;
    std::uint64_t m_seenFrame = 0;
};

}  // namespace engine
