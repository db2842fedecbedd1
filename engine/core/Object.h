#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of everything that is counted. Frame thread only.
///
/// An object whose last Ref goes is not destroyed on the spot but at the frame's end, and only if no new Ref has taken
/// it by then. So a node may remove itself in its own handler, and a borrowed pointer is good for the whole frame.
/// An object that no Ref ever holds (a member, a static) is left alone.
class Object {
public:
    Object();
    /// A copy is a new object with a count of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many Refs hold this object.
    int useCount() const { return m_count; }

    /// Destroys what nothing holds any more. The director calls it at the end of every frame.
    static void collect();
    /// How many objects exist, for finding leaks.
    static size_t liveCount();

private:
    template <class>
    friend class Ref;
    friend class Watch;

    /// Outlives the object for as long as anything watches it.
    struct Tombstone {
        Object* object;
        int users;
    };

    void retain() const { ++m_count; }
    void release() const {
        if (--m_count == 0) abandon();
    }
    void abandon() const;
    /// Few objects are ever watched, so their tombstones are kept in a table rather than in every object.
    struct Tombstones;
    /// Made on the first call.
    static Tombstone* tombstone(const Object* object);

    mutable int m_count = 0;
    mutable bool m_abandoned = false;
    mutable bool m_isWatched = false;
};

/// An owning handle. It converts to and from a plain pointer, and T may be incomplete wherever it is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.m_pointer, other.m_counted) {}
    Ref(Ref&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)), m_counted(std::exchange(other.m_counted, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_counted) m_counted->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }
    void reset() { *this = nullptr; }

private:
    Ref(T* pointer, const Object* counted) : m_pointer(pointer), m_counted(counted) {
        if (m_counted) m_counted->retain();
    }

    T* m_pointer = nullptr;
    const Object* m_counted = nullptr;
};

/// The untyped part of Weak.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Object* object);
    Watch(const Watch& other);
    Watch& operator=(Watch other) noexcept {
        std::swap(m_tombstone, other.m_tombstone);
        return *this;
    }
    ~Watch();

    /// Null once the object is destroyed or is only waiting to be.
    Object* object() const;

private:
    Object::Tombstone* m_tombstone = nullptr;
};

/// A handle that does not own, and reads as null once nothing owns the object.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_pointer(object), m_watch(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Ref<U>& other) : Weak(other.get()) {}

    T* get() const { return m_watch.object() ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* m_pointer = nullptr;
    Watch m_watch;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Constructs a T and calls its `init` with the arguments. Null when that fails.
template <class T, class... Args>
Ref<T> makeNode(Args&&... args) {
    Ref<T> node = make<T>();
    if (!node->init(std::forward<Args>(args)...)) return nullptr;
    return node;
}

/// A checked down-cast that also takes a Ref.
template <class T>
T* as(Object* object) {
    return dynamic_cast<T*>(object);
}

/// Who registered a call-back. Any address will do; a counted object's call-backs also stop when it dies.
class Owner {
public:
    template <class T>
    Owner(const T* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            const Object* object = owner;
            m_address = object;
            m_watch = Watch(object);
            m_isWatched = true;
        } else {
            m_address = owner;
        }
    }
    template <class T>
    Owner(const Ref<T>& owner) : Owner(owner.get()) {}

    bool isAlive() const { return !m_isWatched || m_watch.object(); }
    /// A dead owner is not the newcomer that happens to get its address.
    bool operator==(const Owner& other) const {
        return m_address == other.m_address && m_watch.object() == other.m_watch.object();
    }

private:
    const void* m_address = nullptr;
    Watch m_watch;
    bool m_isWatched = false;
};

}  // namespace engine
