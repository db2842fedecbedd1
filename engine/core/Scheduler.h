#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Calls back every frame, at an interval, or once. Nodes reach it through their own `schedule` operations, which
/// pause while they are outside a running scene; anything else uses it directly.
///
/// An entry is known by its owner and a key, and scheduling that pair again replaces it. Each frame runs the updates
/// by rising priority, then the timers in the order in which they were made. What is scheduled during a frame's
/// updates waits for the next frame, and, like an action, a timer does not count its first tick.
class Scheduler {
public:
    /// Gets the seconds since its last call.
    using Tick = std::function<void(float)>;

    static Scheduler& instance();

    void scheduleUpdate(const Owner& owner, int priority, Tick tick, bool paused = false);
    /// An interval of 0 is every frame. Scheduling it again keeps the time that has run.
    void schedule(const Owner& owner, std::string_view key, float interval, Tick tick, bool paused = false);
    /// Scheduling it again starts the delay anew.
    void scheduleOnce(const Owner& owner, std::string_view key, float delay, Tick tick, bool paused = false);

    void unscheduleUpdate(const Owner& owner);
    void unschedule(const Owner& owner, std::string_view key);
    void unscheduleAll(const Owner& owner);
    bool isScheduled(const Owner& owner, std::string_view key) const;
    void setPaused(const Owner& owner, bool paused);

    /// Opens a frame's updates: from here on, new timers and actions belong to the next frame.
    void beginFrame() { ++m_frame; }
    uint64_t frame() const { return m_frame; }
    void update(float dt);

private:
    /// What a frame reads of an entry fills its first two cache lines, and the key, read only to find it, comes last.
    struct alignas(64) Entry : Object {
        explicit Entry(const Owner& who) : owner(who) {}

        Owner owner;
        bool isOnce = false;
        bool hasTicked = false;
        bool isPaused = false;
        bool isRemoved = false;
        int priority = 0;
        uint64_t madeInFrame = 0;
        Tick tick;
        float interval = 0;
        float elapsed = 0;
        std::string key;
    };

    Entry* find(const Owner& owner, std::string_view key) const;
    Entry& add(const Owner& owner, std::string_view key, int priority, Tick tick, bool paused);
    void run(Entry& entry, float dt);

    std::vector<Ref<Entry>> m_entries;
    std::vector<Entry*> m_due;
    uint64_t m_frame = 0;
};

}  // namespace engine
