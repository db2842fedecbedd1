/*
 * Actions that run other actions. Sequence and Together drive their children through update() with
 * a progress worked out from their own, and never through step(), so the children's elapsed time
 * and done flag go unused. Forever has no end to measure progress against, so it passes on the
 * time itself through step(). All of them take a child's target as the sign that it is running:
 * start() sets it and stop() clears it.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/action/Actions.h"

namespace engine::act {
namespace {

/// A fresh T over clones of the children, or null when one of them can't be cloned.
template <class T>
Ref<Action> cloneOver(const List& children) {
    List clones;
    for (const Ref<Action>& child : children) {
        clones.push_back(child->clone());
        // One child without a clone makes the whole composite uncloneable, rather than a clone
        // that lacks a part.
        if (!clones.back()) return nullptr;
    }
    return make<T>(std::move(clones));
}

// Keeps the stop hook from running on a child that never started or has already stopped.
void stopIfRunning(Action& action) {
    if (action.target()) action.stop();
}

void complete(Action& action) {
    action.update(1);
    stopIfRunning(action);
}

/// Runs its children one after another, `turns` times over.
class Sequence : public IntervalAction {
public:
    // Negative turns become 0, since hasMore() multiplies them as an unsigned number. Children of
    // 0.5 and 0.25 seconds over 3 turns last 2.25.
    explicit Sequence(List children, int turns = 1) : m_children(std::move(children)), m_turns(std::max(turns, 0)) {
        std::erase(m_children, Ref<Action>());
        float turn = 0;
        for (const Ref<Action>& child : m_children) turn += child->duration();
        setDuration(turn * static_cast<float>(m_turns));
    }

    // Starts no child: update() starts each when its turn comes, so that it reads what the earlier
    // ones left behind.
    void start(Node* target) override {
        IntervalAction::start(target);
        m_index = 0;
        m_childBegins = 0;
    }

    void stop() override {
        if (hasMore()) stopIfRunning(current());
        IntervalAction::stop();
    }

    void update(float t) override {
        // Kept for the whole loop, because a child that stops us clears target() while later
        // instants still need the node.
        Node* node = target();
        const float now = t * duration();
        while (hasMore()) {
            Action& child = current();
            // A child may have stopped us, by removing the node for one. What was due in that same instant still runs.
            if (!target() && child.duration() > 0) return;
            if (!child.target()) child.start(node);
            // With children of 1 and 3 seconds, t = 0.5 is second 2: the first is completed and
            // the second gets (2 - 1) / 3. At t = 1 all that remain are completed, whatever
            // rounding did to the sums.
            if (t < 1 && child.duration() > 0 && now < m_childBegins + child.duration()) {
                child.update((now - m_childBegins) / child.duration());
                return;
            }
            m_childBegins += child.duration();
            // Moved on before the child completes, since its last update may start this sequence
            // anew and set the index to 0. The comparison below notices that.
            const size_t next = ++m_index;
            complete(child);
            if (m_index != next) return;  // started anew from inside
        }
    }

    Ref<Action> clone() const override {
        const Ref<Action> once = cloneOver<Sequence>(m_children);
        // cloneOver() passes on only the list, so the turns are put back by a sequence around the
        // clone.
        return once && m_turns != 1 ? repeat(once, m_turns) : once;
    }

private:
    // False for an empty list too, so it must be checked before current(), which divides by the
    // size.
    bool hasMore() const { return m_index < m_children.size() * m_turns; }

    // Remembered, so that a frame in the middle of a child reads neither the list nor a division.
    Action& current() {
        if (m_currentIndex != m_index) {
            m_currentIndex = m_index;
            m_current = m_children[m_index % m_children.size()].get();
        }
        return *m_current;
    }

    List m_children;
    int m_turns;
    size_t m_index = 0;
    // In seconds from the start of the sequence, over all turns.
    float m_childBegins = 0;
    size_t m_currentIndex = SIZE_MAX;
    Action* m_current = nullptr;
};

class Together : public IntervalAction {
public:
    explicit Together(List children) : m_children(std::move(children)) {
        std::erase(m_children, Ref<Action>());
        for (const Ref<Action>& child : m_children) setDuration(std::max(duration(), child->duration()));
    }

    void start(Node* target) override {
        IntervalAction::start(target);
        for (const Ref<Action>& child : m_children) child->start(target);
    }

    void stop() override {
        for (const Ref<Action>& child : m_children) stopIfRunning(*child);
        IntervalAction::stop();
    }

    void update(float t) override {
        for (const Ref<Action>& child : m_children) {
            // Already completed, or stopped along with the group by another child's update.
            if (!child->target()) continue;
            if (child->duration() == duration()) {
                child->update(t);  // unclamped, so that an ease around us can overshoot
            } else if (child->duration() == 0 || t * duration() >= child->duration()) {
                // A child of 1 second in a group of 4 is completed at the first update with t of
                // 0.25 or more.
                complete(*child);
            } else {
                child->update(t * duration() / child->duration());
            }
        }
    }

    Ref<Action> clone() const override { return cloneOver<Together>(m_children); }

private:
    List m_children;
};

class Forever : public Action {
public:
    explicit Forever(Ref<Action> inner) : m_inner(std::move(inner)) {}

    void start(Node* target) override {
        Action::start(target);
        m_inner->start(target);
    }

    void stop() override {
        stopIfRunning(*m_inner);
        Action::stop();
    }

    // The base step isn't called, so this action is never marked done and the runner keeps it.
    void step(float dt) override {
        m_inner->step(dt);
        if (!target() || !m_inner->isDone()) return;
        const float turn = m_inner->duration();
        const float overrun = m_inner->elapsed() - turn;
        stopIfRunning(*m_inner);
        m_inner->start(target());
        // An action without duration thus runs once a frame; fmod by zero would give NaN.
        if (turn <= 0) return;
        // The first step after a start ignores its time, so an empty one is spent before the
        // overrun is handed on. If a turn of 1 second reached 2.3, the new one begins at 0.3, and
        // the whole turn skipped is not made up for.
        m_inner->step(0);
        if (target()) m_inner->step(std::fmod(overrun, turn));
    }

    // Only step() drives it, so inside a composite or an ease it stands still.
    void update(float) override {}

    Ref<Action> clone() const override { return forever(m_inner->clone()); }

private:
    Ref<Action> m_inner;
};

}  // namespace

Ref<Action> sequence(List actions) {
    return make<Sequence>(std::move(actions));
}

Ref<Action> together(List actions) {
    return make<Together>(std::move(actions));
}

// The same child is stopped and started for each turn and reads its start values again, so moveBy
// 10 three times moves 30. A null action or no turns gives a sequence that ends at once.
Ref<Action> repeat(Ref<Action> action, int times) {
    return make<Sequence>(List{std::move(action)}, times);
}

Ref<Action> forever(Ref<Action> action) {
    return action ? make<Forever>(std::move(action)) : nullptr;
}

// ActionRunner::find() looks only at the actions that a runner holds, so a tag on a composite's
// child isn't found.
Ref<Action> tagged(int tag, Ref<Action> action) {
    if (action) action->setTag(tag);
    return action;
}

}  // namespace engine::act
