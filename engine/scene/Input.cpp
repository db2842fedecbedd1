/*
 * Routes pointer and key events to the listeners whose nodes are running. A new touch is offered
 * to the single-touch targets from front to back, and those that claim it are stored in a contact
 * that later events look up by id. Unless a claimant swallowed it, the touch also goes to the
 * listeners with touch handlers. Handlers may change the listeners, contacts or held keys, so
 * delivery works on copies and asks again whether a node is running before it calls.
 */
#include "engine/scene/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A key that sorts nodes in the order in which they are drawn.
std::vector<int> drawingOrder(const Node& node) {
    // A node is drawn between its children of negative z, numbered below zero here, and the others, above it.
    std::vector<int> path{0};
    const Node* at = &node;
    for (; at->parent(); at = at->parent()) {
        const Node::Children& siblings = at->parent()->children();
        const auto index = static_cast<int>(std::ranges::find(siblings, at, &Ref<Node>::get) - siblings.begin());
        // Of three children with only the first below zero, the keys are 0 - 3 = -3, then 2 and 3.
        // The node itself ends in 0, so comparing paths from the root puts it between them, as
        // Node::drawTree does.
        path.push_back(at->zOrder() < 0 ? index - at->parent()->childCount() : index + 1);
    }
    // This becomes the first element, so anything under the overlay sorts above anything in a
    // scene.
    path.push_back(at == &Director::instance().overlay() ? 1 : 0);
    std::ranges::reverse(path);
    return path;
}

Vec2 toWorld(Vec2 pixel) {
    return Director::instance().view().pixelToWorld(pixel);
}

}  // namespace

Input& Input::instance() {
    static auto* input = new Input;
    return *input;
}

void Input::add(InputListener* listener, Node* node) {
    // Adding a listener again moves it to the new node instead of listing it twice. This has to
    // come before the node is set, because remove resets it.
    remove(listener);
    listener->m_node = node;
    m_listeners.emplace_back(listener);
}

void Input::remove(InputListener* listener) {
    if (listener) listener->m_node.reset();
    // The sweep also drops listeners whose nodes have gone, even when the argument is null.
    std::erase_if(m_listeners, [](const InputListener* held) { return !held->m_node; });
}

bool Input::hears(const InputListener& listener) {
    return listener.m_node && listener.m_node->isRunning();
}

Input::Listeners Input::audience() {
    Listeners listeners;
    std::ranges::copy_if(m_listeners, std::back_inserter(listeners), [](InputListener* one) { return hears(*one); });
    // Greatest key first means front to back. The sort is stable, so listeners of one node keep
    // the order in which they were added.
    std::ranges::stable_sort(listeners, std::greater<>(),
                             [](InputListener* one) { return drawingOrder(*one->m_node); });
    return listeners;
}

std::vector<Input::Contact>::iterator Input::findContact(int id) {
    return std::ranges::find(m_contacts, id, [](const Contact& contact) { return contact.touch.id; });
}

void Input::touchBegan(int id, Vec2 pixel) {
    // A host may reuse an id that never ended. Cancelling the old contact keeps ids unique, which
    // findContact relies on.
    touchCancelled(id);
    const Vec2 point = toWorld(pixel);
    Contact contact{{id, point, point, point}, {}, false};
    for (const Ref<InputListener>& listener : audience()) {
        TouchTarget* target = listener->singleTouches;
        if (!target || !hears(*listener) || !target->onTouchBegan(contact.touch)) continue;
        contact.claimants.push_back(listener);
        contact.isSwallowed = target->swallowsTouches();
        // Targets further back are not even asked once a claimant swallows the touch.
        if (contact.isSwallowed) break;
    }
    m_contacts.push_back(contact);
    // No single-touch method is passed, since the claimants have already had their onTouchBegan.
    deliver(contact, nullptr, &InputListener::onTouchesBegan);
}

void Input::touchMoved(int id, Vec2 pixel) {
    const auto contact = findContact(id);
    if (contact == m_contacts.end() || contact->touch.location == toWorld(pixel)) return;
    contact->touch.previousLocation = std::exchange(contact->touch.location, toWorld(pixel));
    deliver(Contact(*contact), &TouchTarget::onTouchMoved, &InputListener::onTouchesMoved);
}

void Input::touchEnded(int id, Vec2 pixel) {
    // A quick flick may arrive with no move between its two ends.
    touchMoved(id, pixel);
    const auto found = findContact(id);
    if (found == m_contacts.end()) return;
    const Contact contact = *found;
    // The contact goes before anyone is told, so a handler that cancels all touches cannot reach
    // this one a second time.
    m_contacts.erase(found);
    deliver(contact, &TouchTarget::onTouchEnded, &InputListener::onTouchesEnded);
}

void Input::touchCancelled(int id) {
    const auto found = findContact(id);
    if (found == m_contacts.end()) return;
    const Contact contact = *found;
    m_contacts.erase(found);
    deliver(contact, &TouchTarget::onTouchCancelled, &InputListener::onTouchesCancelled);
}

// Each cancel erases its contact before delivering, so the loop moves on even if a handler cancels
// touches itself.
void Input::cancelAllTouches() {
    while (!m_contacts.empty()) touchCancelled(m_contacts.back().touch.id);
}

void Input::deliver(const Contact& contact, void (TouchTarget::*single)(const Touch&),
                    InputListener::TouchesHandler InputListener::*all) {
    for (const Ref<InputListener>& listener : contact.claimants) {
        if (single && hears(*listener)) (listener->singleTouches->*single)(contact.touch);
    }
    if (contact.isSwallowed) return;
    for (const Ref<InputListener>& listener : audience()) {
        if (hears(*listener) && *listener.*all) (*listener.*all)({contact.touch});
    }
}

void Input::keyPressed(Key key) {
    // A held key repeats, and stays with those who heard it first.
    const auto held = m_heldKeys.try_emplace(key, audience()).first;
    deliver(key, Listeners(held->second), &InputListener::onKeyPressed);
}

void Input::keyReleased(Key key) {
    const auto held = m_heldKeys.extract(key);
    // A release without a recorded press goes to those who are listening now.
    deliver(key, held ? held.mapped() : audience(), &InputListener::onKeyReleased);
}

void Input::deliver(Key key, const Listeners& listeners, std::function<void(Key)> InputListener::*handler) {
    for (const Ref<InputListener>& listener : listeners) {
        if (!hears(*listener)) continue;
        if (*listener.*handler) (*listener.*handler)(key);
        // Swallowing does not depend on a handler: a listener without one for this event still
        // stops the key.
        if (listener->swallowsKeys) return;
    }
}

}  // namespace engine
