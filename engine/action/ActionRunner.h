#pragma once

#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// The actions of one node, in start order. All runners that are awake and have work are stepped once a frame.
class ActionRunner {
public:
    ActionRunner() = default;
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;
    ~ActionRunner() { delist(); }

    void run(Action& action, Node& target);
    void stop(Action* action);
    void stopAll();
    Action* find(int tag) const;
    int count() const;
    void setAwake(bool awake);

    static void stepAll(float dt);

private:
    static constexpr int kNotListed = -1;

    void step(float dt);
    void enlist();
    void delist();

    /// A stopped action leaves a gap until the next step, since it may be stopped from inside one.
    std::vector<Ref<Action>> m_actions;
    int m_slot = kNotListed;
    bool m_isAwake = false;
};

}  // namespace engine
