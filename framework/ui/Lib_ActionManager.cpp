/*
 * Plays queued groups in turn. The records hold plain pointers, and the two play lists own the
 * objects behind them, so a record may stay only while both its node and its action are listed.
 * `addAction` fills the pending group, `runAction` queues it, and `updata` works on the front
 * group alone.
 */
#include "framework/ui/Lib_ActionManager.h"

#include <algorithm>

using namespace engine;

namespace Brelith {
namespace {

template <class T>
bool holds(const std::vector<Ref<T>>& objects, const T* object) {
    return std::ranges::find(objects, object, &Ref<T>::get) != objects.end();
}

/// Done, or taken off its node before that.
bool isOver(const ActionInfos& entry) {
    // An action that has not started may have no target yet, so `started` has to be tested first.
    return entry.started && (entry.action->isDone() || !entry.action->target());
}

}  // namespace

void Lib_ActionManager::addAction(Node* node, Action* action) {
    if (!node || !action) return;
    addPlayNode(node);
    addPlayAction(action);
    m_pendingGroup.push_back({node, action});
}

void Lib_ActionManager::addPlayNode(Node* node) {
    // A second reference would keep the use count above 1, and `checkActive` would never let the
    // node go.
    if (node && !holds(m_playNodes, node)) m_playNodes.emplace_back(node);
}

void Lib_ActionManager::addPlayAction(Action* action) {
    if (action && !holds(m_playActions, action)) m_playActions.emplace_back(action);
}

void Lib_ActionManager::runAction() {
    m_groups.push_back(std::exchange(m_pendingGroup, {}));
}

bool Lib_ActionManager::isWaiting(const Action* action) const {
    const auto waitsIn = [action](const Group& group) {
        return std::ranges::any_of(group,
                                   [action](const auto& entry) { return entry.action == action && !entry.started; });
    };
    return waitsIn(m_pendingGroup) || std::ranges::any_of(m_groups, waitsIn);
}

void Lib_ActionManager::dropOrphans(Group& group) const {
    std::erase_if(group, [this](const ActionInfos& entry) {
        return !holds(m_playNodes, entry.node) || !holds(m_playActions, entry.action);
    });
}

void Lib_ActionManager::checkActive() {
    // A use count of 1 means that only this list still holds the node.
    std::erase_if(m_playNodes, [](const Node* node) { return node->useCount() == 1; });
    // Until its turn comes, the manager is all that holds an action.
    std::erase_if(m_playActions,
                  [this](const Action* action) { return action->useCount() == 1 && !isWaiting(action); });
    // Has to follow the two erasures, or records would point to freed objects.
    dropOrphans(m_pendingGroup);
    for (Group& group : m_groups) dropOrphans(group);
    std::erase_if(m_groups, [](const Group& group) { return group.empty(); });
}

void Lib_ActionManager::updata(float /*dt*/) {
    checkActive();
    if (m_groups.empty()) return;
    Group& playing = m_groups.front();
    // A group emptied here is removed by `checkActive` in the next frame, which then starts the
    // group behind it.
    std::erase_if(playing, isOver);
    for (ActionInfos& entry : playing) {
        if (!std::exchange(entry.started, true)) entry.node->runAction(entry.action);
    }
}

}  // namespace Brelith
