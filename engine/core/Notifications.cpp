/*
 * Keeps one ordered list of observers and calls those whose name matches a posted event before
 * `post` returns. `post` walks its own list of matches, so a handler may observe, remove or post
 * again. Removal also marks the observer, which is how a post already under way learns of it.
 */
#include "engine/core/Notifications.h"

namespace engine {

Notifications& Notifications::instance() {
    static auto* notifications = new Notifications;
    return *notifications;
}

void Notifications::observe(const Owner& owner, std::string_view name, Handler handler) {
    // Clears out observers with dead owners, which `post` only skips, so that they do not pile up.
    removeIf([](const Observer& observer) { return !observer.owner.isAlive(); });
    for (const Ref<Observer>& observer : m_observers) {
        if (observer->owner == owner && observer->name == name) return;
    }
    m_observers.push_back(make<Observer>(owner, name, std::move(handler)));
}

void Notifications::remove(const Owner& owner, std::string_view name) {
    removeIf([&](const Observer& observer) { return observer.owner == owner && observer.name == name; });
}

void Notifications::removeAll(const Owner& owner) {
    removeIf([&](const Observer& observer) { return observer.owner == owner; });
}

void Notifications::removeIf(const std::function<bool(const Observer&)>& matches) {
    // An assignment, not a comparison: one result both marks the observer and tells `erase_if` to
    // drop it.
    std::erase_if(m_observers, [&](const Ref<Observer>& observer) { return observer->isRemoved = matches(*observer); });
}

void Notifications::post(std::string_view name, Payload payload) {
    std::vector<Ref<Observer>> audience;
    for (const Ref<Observer>& observer : m_observers) {
        if (observer->name == name) audience.push_back(observer);
    }
    for (const Ref<Observer>& observer : audience) {
        if (!observer->isRemoved && observer->owner.isAlive()) observer->handler(payload);
    }
}

}  // namespace engine
