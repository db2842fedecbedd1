#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

class Node;

/// Something that happens to a node over time. The node that runs it holds it; the functions in Actions.h build the
/// usual ones. An action runs in one place at a time and can be run again once it has ended.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    /// The start hook: read start values here. Overrides call the base first.
    virtual void start(Node* target);
    /// The stop hook, run when the action ends or is removed. Overrides call the base last.
    virtual void stop() { m_target = nullptr; }
    /// Lets time pass. The first step after a start ignores `dt`; the last one updates with t = 1.
    virtual void step(float dt);
    /// The progress hook. `t` runs from 0 to 1, and a little beyond under some eases.
    virtual void update(float t) = 0;

    /// A fresh action that does the same. Null unless the class says otherwise.
    virtual Ref<Action> clone() const { return nullptr; }
    /// The action played backwards. Null unless the class says otherwise.
    virtual Ref<Action> reversed() const { return nullptr; }

    bool isDone() const { return m_isDone; }
    Node* target() const { return m_target; }
    float duration() const { return m_duration; }
    float elapsed() const { return m_elapsed; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }

private:
    friend class ActionRunner;

    Node* m_target = nullptr;
    float m_duration = 0;
    float m_elapsed = 0;
    int m_tag = kNoTag;
    bool m_isFirstStep = true;
    bool m_isDone = false;
    /// The frame in which it was started or last stepped; it sits out the rest of that one.
    uint64_t m_lastFrame = 0;
};

/// Base of actions that take time.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds = 0) { setDuration(seconds); }
};

/// Base of actions that take none: `update` is called once, with t = 1.
class InstantAction : public Action {};

}  // namespace engine
