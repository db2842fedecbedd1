// A node's life in the tree: children, the moments on stage, actions and schedules.

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_z);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    // The old parent's list may hold the last reference, so this one keeps the child alive until
    // the new list has it.
    const Ref<Node> held = child;
    // Without clean-up, so that a move between parents does not drop the child's actions and
    // schedules.
    child->removeFromParent(false);
    child->m_z = z;
    // Follows the new z, which decides the place, and precedes adopt(), whose hooks may already
    // look the child up in the list.
    insertChild(held);
    adopt(*child);
    reshaped();
}

void Node::addChild(Node* child, int z, int tag) {
    // Set before the child is added, so that its enter and start hooks can already read the tag.
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, z);
}

void Node::addRenderer(Node* renderer) {
    renderer->m_isRenderer = true;
    m_renderers.emplace_back(renderer);
    adopt(*renderer);
    // What the renderers cover has to be measured again, and reshaped() then has the parent's
    // index, if any, rebuilt with it.
    m_isRendererReachKnown = false;
    reshaped();
}

void Node::insertChild(const Ref<Node>& child) {
    m_isSightIndexStale = true;
    // The upper bound puts a newcomer behind its equals: with z values 0, 0, 1, a child of z 0
    // lands at place 2, just before the 1.
    m_children.insert(std::ranges::upper_bound(m_children, child->m_z, {}, [](Node* node) { return node->m_z; }),
                      child);
}

// Brings a new child or renderer to the stage its parent has reached. The parent pointer comes
// first because enter() reads it. Under a parent that runs but has not started, the child only
// enters; the parent's own start() reaches it later.
void Node::adopt(Node& child) {
    child.m_parent = this;
    child.updateDisplayed();
    child.onParentResized();
    if (m_isRunning) child.enter();
    if (m_hasStarted) child.start();
}

void Node::removeChild(Node* child, bool withCleanup) {
    if (!child || child->m_parent != this || child->m_isRenderer) return;
    // Both moments, and clean-up, run while the child is still attached, so their hooks can reach
    // the parent. Each does nothing if the child never got that far.
    child->finish();
    child->exit();
    if (withCleanup) child->cleanup();
    // One of its own hooks may have removed it already.
    if (child->m_parent != this) return;
    child->m_parent = nullptr;
    m_children.erase(std::ranges::find(m_children, child, &Ref<Node>::get));
    m_isSightIndexStale = true;
    child->updateDisplayed();
    reshaped();
}

void Node::removeChildByName(std::string_view name, bool withCleanup) {
    removeChild(childByName(name), withCleanup);
}

void Node::removeAllChildren(bool withCleanup) {
    // Walks a copy, as removeChild() shortens the list. A child that a sibling's hook has already
    // removed is passed over there.
    for (const Ref<Node>& child : Children(m_children)) removeChild(child, withCleanup);
}

void Node::removeFromParent(bool withCleanup) {
    if (m_parent) m_parent->removeChild(this, withCleanup);
}

void Node::setZOrder(int z) {
    // The new z is stored even without a parent, and addChild() without a z uses it later. An
    // unchanged z keeps the node's place among its equals.
    if (std::exchange(m_z, z) == z || !m_parent || m_isRenderer) return;
    // Erasing drops the list's reference, so this one keeps the node alive until it is back in. It
    // stays on stage throughout: no hooks run.
    const Ref<Node> self = this;
    Children& siblings = m_parent->m_children;
    siblings.erase(std::ranges::find(siblings, this, &Ref<Node>::get));
    m_parent->insertChild(self);
}

Node* Node::childByTag(int tag) const {
    // The first match in drawing order wins. Looking for kNoTag finds the first child without a
    // tag.
    const auto found = std::ranges::find(m_children, tag, [](Node* node) { return node->m_tag; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(m_children, [name](Node* node) { return node->name() == name; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view name) {
    if (this->name() == name) return this;
    for (const Ref<Node>& child : m_children) {
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

void Node::addComponent(Component* component) {
    if (!component || component->owner()) return;
    component->m_owner = this;
    extras().components.emplace_back(component);
}

Component* Node::component(std::string_view name) const {
    if (!m_extras) return nullptr;
    const auto found = std::ranges::find(m_extras->components, name, &Component::name);
    return found == m_extras->components.end() ? nullptr : found->get();
}

void Node::setName(std::string name) {
    // An empty name on a node without extras changes nothing, so none are made for it. The setters
    // below do likewise.
    if (!name.empty() || m_extras) extras().name = std::move(name);
}

void Node::setUserText(std::string text) {
    if (!text.empty() || m_extras) extras().userText = std::move(text);
}

void Node::setUserObject(Object* object) {
    if (object || m_extras) extras().userObject = object;
}

void Node::setCallback(Callback Extras::*which, Callback callback) {
    if (callback || m_extras) extras().*which = std::move(callback);
}

void Node::fire(Callback Extras::*which) const {
    if (!m_extras || !(m_extras.get()->*which)) return;
    // A copy, since the call-back may replace itself.
    const Callback callback = m_extras.get()->*which;
    callback();
}

// A hook may add or remove children, hence the copy and the test of the parent. A child added
// meanwhile is not in the copy, but adopt() has already matched it to this node's flags. Renderers
// are walked in place, so the operation must leave that list alone.
void Node::forEachChild(void (Node::*operation)()) {
    for (const Ref<Node>& renderer : m_renderers) (renderer.get()->*operation)();
    for (const Ref<Node>& child : Children(m_children)) {
        if (child->m_parent == this) (child.get()->*operation)();
    }
}

void Node::enter() {
    // The test of the parent also keeps children from entering when a hook has just taken the
    // parent off stage.
    if (m_isRunning || (m_parent && !m_parent->m_isRunning)) return;
    // Set before the hooks, so that a child added in onEnter() enters at once; the walk at the end
    // then finds it running and skips it. Being awake already, the node can also make schedules
    // there that run immediately.
    m_isRunning = true;
    setAwake(true);
    onEnter();
    fire(&Extras::onEnter);
    forEachChild(&Node::enter);
}

void Node::start() {
    if (!m_isRunning || m_hasStarted) return;
    m_hasStarted = true;
    onStart();
    // A paused game skips the call-back alone: the flag is set, the hook runs and the children
    // start.
    if (!m_isGamePaused) fire(&Extras::onStart);
    forEachChild(&Node::start);
}

void Node::finish() {
    // A node removed during the entering transition has not started, so it exits without a finish.
    if (!std::exchange(m_hasStarted, false)) return;
    onFinish();
    if (!m_isGamePaused) fire(&Extras::onFinish);
    forEachChild(&Node::finish);
}

void Node::exit() {
    if (!std::exchange(m_isRunning, false)) return;
    // Covers an exit that no finish() came before; otherwise start() would do nothing when the
    // node next enters.
    m_hasStarted = false;
    setAwake(false);
    onExit();
    fire(&Extras::onExit);
    forEachChild(&Node::exit);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(&Node::cleanup);
}

void Node::setGamePaused(bool paused) {
    // Only the flag changes here; actions and schedules go on. Children added later do not take it
    // over.
    m_isGamePaused = paused;
    for (const Children* nodes : {&m_children, &m_renderers}) {
        for (const Ref<Node>& node : *nodes) node->setGamePaused(paused);
    }
}

void Node::setAwake(bool awake) {
    m_isAwake = awake;
    m_actions.setAwake(awake);
    // The flag spares nodes that never scheduled anything a call to the scheduler. It stays set
    // after a single unschedule(), so it means there may be something to pause.
    if (m_hasScheduled) Scheduler::instance().setPaused(this, !awake);
}

Action* Node::runAction(Action* action) {
    if (action) m_actions.run(*action, *this);
    return action;
}

void Node::stopAllActionsByTag(int tag) {
    while (Action* action = actionByTag(tag)) stopAction(action);
}

void Node::scheduleUpdate(int priority) {
    // Without this, setAwake() would pass the scheduler by, and an update scheduled off stage
    // would stay paused after the node enters.
    m_hasScheduled = true;
    Scheduler::instance().scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !m_isAwake);
}

void Node::unscheduleUpdate() {
    Scheduler::instance().unscheduleUpdate(this);
}

void Node::schedule(std::string_view key, float interval, Tick tick) {
    m_hasScheduled = true;
    // Off stage, or after pause(), the schedule begins paused, and setAwake() releases it.
    Scheduler::instance().schedule(this, key, interval, std::move(tick), !m_isAwake);
}

void Node::scheduleOnce(std::string_view key, float delay, Tick tick) {
    m_hasScheduled = true;
    Scheduler::instance().scheduleOnce(this, key, delay, std::move(tick), !m_isAwake);
}

void Node::unschedule(std::string_view key) {
    Scheduler::instance().unschedule(this, key);
}

void Node::unscheduleAll() {
    // Clearing the flag makes a repeated clean-up cheap; the next schedule sets it again.
    if (std::exchange(m_hasScheduled, false)) Scheduler::instance().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::instance().isScheduled(this, key);
}

}  // namespace engine
