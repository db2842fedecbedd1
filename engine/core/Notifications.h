#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// What a notification carries: nothing, a counted object or an int. Borrowed, and valid only during the post.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    Payload(Object* object) : m_object(object) {}
    template <class T>
    Payload(const Ref<T>& object) : m_object(object.get()) {}
    Payload(const int* number) : m_number(number) {}

    /// Null when the payload is something else.
    template <class T = Object>
    T* object() const {
        return dynamic_cast<T*>(m_object);
    }
    const int* number() const { return m_number; }

private:
    Object* m_object = nullptr;
    const int* m_number = nullptr;
};

/// Named events, delivered at once and in the order in which the observers came. Posts may nest. An observer added
/// during a post misses that post, and one removed during it is not called any more.
class Notifications {
public:
    using Handler = std::function<void(Payload)>;

    static Notifications& instance();

    /// An owner observes a name once: a second call changes nothing.
    void observe(const Owner& owner, std::string_view name, Handler handler);
    void remove(const Owner& owner, std::string_view name);
    void removeAll(const Owner& owner);

    void post(std::string_view name, Payload payload = {});

private:
    struct Observer : Object {
        Observer(const Owner& who, std::string_view what, Handler how)
            : owner(who), name(what), handler(std::move(how)) {}

        Owner owner;
        std::string name;
        Handler handler;
        bool isRemoved = false;
    };

    void removeIf(const std::function<bool(const Observer&)>& matches);

    std::vector<Ref<Observer>> m_observers;
};

}  // namespace engine
