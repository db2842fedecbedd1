#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// What arrays and sets share: counted elements in the order in which they were added.
template <class T>
class Collection : public Object {
public:
    using Items = std::vector<Ref<T>>;

    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    /// Null outside the bounds.
    T* at(int index) const { return index >= 0 && index < count() ? m_items[index].get() : nullptr; }
    /// Null outside the bounds, or when the element is of another kind.
    template <class U>
    U* at(int index) const {
        return dynamic_cast<U*>(at(index));
    }
    T* first() const { return at(0); }
    T* last() const { return at(count() - 1); }
    /// -1 when it is not there.
    int indexOf(const T* item) const {
        for (int i = 0; i < count(); ++i) {
            if (m_items[i].get() == item) return i;
        }
        return -1;
    }
    bool contains(const T* item) const { return indexOf(item) >= 0; }

    void removeAt(int index) {
        if (index >= 0 && index < count()) m_items.erase(m_items.begin() + index);
    }
    void remove(const T* item) { removeAt(indexOf(item)); }
    void clear() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    /// A copy, for walks that change the collection.
    Items snapshot() const { return m_items; }

protected:
    Items m_items;
};

template <class T>
class ArrayOf : public Collection<T> {
public:
    static Ref<ArrayOf> create() { return make<ArrayOf>(); }
    Ref<ArrayOf> copy() const { return make<ArrayOf>(*this); }

    void add(T* item) { this->m_items.emplace_back(item); }
    void insert(int index, T* item) {
        this->m_items.emplace(this->m_items.begin() + std::clamp(index, 0, this->count()), item);
    }
    void replace(int index, T* item) { this->m_items.at(index) = item; }
    void exchange(int a, int b) { std::swap(this->m_items.at(a), this->m_items.at(b)); }
};

/// Keeps insertion order, so that a walk never depends on an address.
template <class T>
class SetOf : public Collection<T> {
public:
    static Ref<SetOf> create() { return make<SetOf>(); }
    Ref<SetOf> copy() const { return make<SetOf>(*this); }

    /// False when the item is null or already there.
    bool add(T* item) {
        if (!item || this->contains(item)) return false;
        this->m_items.emplace_back(item);
        return true;
    }
};

using Array = ArrayOf<Object>;
using Set = SetOf<Object>;

/// A counted text.
class String : public Object {
public:
    explicit String(std::string text) : m_text(std::move(text)) {}
    static Ref<String> create(std::string text) { return make<String>(std::move(text)); }

    const std::string& text() const { return m_text; }
    /// The longest numeric prefix, or 0.
    int toInt() const;
    float toFloat() const;
    /// False for "", "0" and "false".
    bool toBool() const;

private:
    std::string m_text;
};

/// A counted number.
class Number : public Object {
public:
    explicit Number(double value) : m_value(value) {}
    static Ref<Number> create(double value) { return make<Number>(value); }

    double value() const { return m_value; }
    int toInt() const { return static_cast<int>(m_value); }
    float toFloat() const { return static_cast<float>(m_value); }

private:
    double m_value;
};

/// Counted values by text key, in insertion order. Meant for a few dozen keys.
class Dictionary : public Object {
public:
    struct Entry {
        std::string key;
        Ref<Object> value;
    };

    static Ref<Dictionary> create() { return make<Dictionary>(); }

    int count() const { return static_cast<int>(m_entries.size()); }
    Object* find(std::string_view key) const;
    /// Null when the key is missing or its value is of another kind.
    template <class T>
    T* find(std::string_view key) const {
        return dynamic_cast<T*>(find(key));
    }
    /// The String under the key, or an empty one.
    const String& string(std::string_view key) const;

    void set(std::string_view key, Object* value);
    void setString(std::string_view key, std::string text) { set(key, String::create(std::move(text))); }
    void remove(std::string_view key);
    void clear() { m_entries.clear(); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

}  // namespace engine
