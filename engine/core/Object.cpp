/*
 * Implements deferred destruction and weak watching of counted objects. When a count falls to
 * zero, `abandon` queues the object; `collect` later deletes it, or takes it off the queue if a
 * Ref holds it again. A watched object shares a tombstone with its watches: the destructor nulls
 * the pointer inside, and whichever user leaves last frees it.
 */
#include "engine/core/Object.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

size_t g_liveCount = 0;

// Never destroyed: handles in statics let go after main has returned.
std::vector<const Object*>& abandoned() {
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

}  // namespace

struct Object::Tombstones : std::unordered_map<const Object*, Tombstone*> {
    // Never destroyed, as the list above.
    static Tombstones& instance() {
        static auto* table = new Tombstones;
        return *table;
    }
};

Object::Object() {
    ++g_liveCount;
}

Object::~Object() {
    --g_liveCount;
    if (!m_isWatched) return;
    Tombstones& table = Tombstones::instance();
    const auto found = table.find(this);
    Tombstone* tombstone = found->second;
    // A new object may get this address, and must not find the old entry.
    table.erase(found);
    tombstone->object = nullptr;
    if (--tombstone->users == 0) delete tombstone;
}

Object::Tombstone* Object::tombstone(const Object* object) {
    Tombstone*& tombstone = Tombstones::instance()[object];
    if (!object->m_isWatched) {
        object->m_isWatched = true;
        // The initial user is the object itself; each Watch adds its own.
        tombstone = new Tombstone{const_cast<Object*>(object), 1};
    }
    return tombstone;
}

void Object::abandon() const {
    // A count may reach zero several times before `collect`; queuing the object twice would delete
    // it twice.
    if (m_abandoned) return;
    m_abandoned = true;
    abandoned().push_back(this);
}

void Object::collect() {
    std::vector<const Object*>& objects = abandoned();
    // Each destructor may abandon more, so the list grows while it is walked.
    for (size_t i = 0; i < objects.size(); ++i) {
        const Object* object = objects[i];
        if (object->m_count == 0) {
            delete object;
        } else {
            // Lets the next fall to zero queue it again.
            object->m_abandoned = false;
        }
    }
    objects.clear();
}

size_t Object::liveCount() {
    return g_liveCount;
}

Watch::Watch(const Object* object) {
    if (!object) return;
    m_tombstone = Object::tombstone(object);
    ++m_tombstone->users;
}

Watch::Watch(const Watch& other) : m_tombstone(other.m_tombstone) {
    if (m_tombstone) ++m_tombstone->users;
}

Watch::~Watch() {
    if (m_tombstone && --m_tombstone->users == 0) delete m_tombstone;
}

Object* Watch::object() const {
    Object* object = m_tombstone ? m_tombstone->object : nullptr;
    // A zero count alone does not mean dead: an object that no Ref has held yet still reads as
    // alive, while a queued one reads as null unless a Ref takes it back.
    return object && (object->m_count > 0 || !object->m_abandoned) ? object : nullptr;
}

}  // namespace engine
