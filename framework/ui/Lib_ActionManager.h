#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Node.h"

namespace Brelith {

/// One queued action. The manager holds both objects for as long as the record exists.
struct ActionInfos {
    engine::Node* node = nullptr;
    engine::Action* action = nullptr;
    bool started = false;
};

/// Plays groups of actions, each on its own node, one group after another. Its owner calls `updata` once a frame.
/// Within a group, actions start in the order in which they were added.
class Lib_ActionManager {
public:
    virtual ~Lib_ActionManager() = default;

    /// Starts the front group, or looks which of its actions are over.
    virtual void updata(float dt);
    /// Adds to the pending group. A null node or action is ignored.
    virtual void addAction(engine::Node* node, engine::Action* action);
    /// Queues the pending group and begins a new one.
    virtual void runAction();
    /// Lets go of the nodes and the spent actions that nothing else holds, and of their records.
    virtual void checkActive();
    virtual void addPlayNode(engine::Node* node);
    virtual void addPlayAction(engine::Action* action);

private:
    using Group = std::vector<ActionInfos>;

    bool isWaiting(const engine::Action* action) const;
    void dropOrphans(Group& group) const;

    std::vector<engine::Ref<engine::Node>> m_playNodes;
    std::vector<engine::Ref<engine::Action>> m_playActions;
    Group m_pendingGroup;
    std::deque<Group> m_groups;
};

}  // namespace Brelith
