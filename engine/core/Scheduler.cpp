/*
 * Keeps one list of entries sorted by priority and walks it in each update. Scheduling inserts a
 * fresh entry and unscheduling only marks one as removed, so call-backs may do either during the
 * walk. beginFrame has to come before update, since the number it raises tells this frame's new
 * entries from older ones.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "<update>";
constexpr int kTimerPriority = INT_MAX;

}  // namespace

Scheduler& Scheduler::instance() {
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::scheduleUpdate(const Owner& owner, int priority, Tick tick, bool paused) {
    const Entry* old = find(owner, kUpdateKey);
    // An older update that is replaced between beginFrame and update keeps its frame number, so it
    // doesn't miss this frame.
    const uint64_t madeInFrame = old ? old->madeInFrame : m_frame;
    add(owner, kUpdateKey, priority, std::move(tick), paused).madeInFrame = madeInFrame;
}

void Scheduler::schedule(const Owner& owner, std::string_view key, float interval, Tick tick, bool paused) {
    const Entry* old = find(owner, key);
    Entry& entry = add(owner, key, kTimerPriority, std::move(tick), paused);
    entry.interval = interval;
    // The old entry is only marked as removed, so it can still be read after add. The time of a
    // one-shot delay isn't taken over.
    if (old && !old->isOnce) {
        entry.elapsed = old->elapsed;
        entry.hasTicked = old->hasTicked;
    }
}

void Scheduler::scheduleOnce(const Owner& owner, std::string_view key, float delay, Tick tick, bool paused) {
    Entry& entry = add(owner, key, kTimerPriority, std::move(tick), paused);
    entry.interval = delay;
    entry.isOnce = true;
}

// Always a new entry, since the old one's call-back may be the caller.
Scheduler::Entry& Scheduler::add(const Owner& owner, std::string_view key, int priority, Tick tick, bool paused) {
    unschedule(owner, key);
    const Ref<Entry> entry = make<Entry>(owner);
    entry->key = key;
    entry->tick = std::move(tick);
    entry->priority = priority;
    entry->isPaused = paused;
    entry->madeInFrame = m_frame;
    // The upper bound puts an entry behind its equals: a priority of 0 added to 0, 0, 5 goes
    // third.
    const auto place = std::ranges::upper_bound(m_entries, priority, {}, [](const auto& e) { return e->priority; });
    m_entries.insert(place, entry);
    return *entry;
}

Scheduler::Entry* Scheduler::find(const Owner& owner, std::string_view key) const {
    for (const Ref<Entry>& entry : m_entries) {
        if (!entry->isRemoved && entry->owner == owner && entry->key == key) return entry;
    }
    return nullptr;
}

void Scheduler::unscheduleUpdate(const Owner& owner) {
    unschedule(owner, kUpdateKey);
}

void Scheduler::unschedule(const Owner& owner, std::string_view key) {
    if (Entry* entry = find(owner, key)) entry->isRemoved = true;
}

void Scheduler::unscheduleAll(const Owner& owner) {
    for (const Ref<Entry>& entry : m_entries) {
        if (entry->owner == owner) entry->isRemoved = true;
    }
}

bool Scheduler::isScheduled(const Owner& owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::setPaused(const Owner& owner, bool paused) {
    for (const Ref<Entry>& entry : m_entries) {
        if (entry->owner == owner) entry->isPaused = paused;
    }
}

void Scheduler::update(float dt) {
    // Walks a snapshot, because a call-back that schedules inserts into m_entries and would
    // invalidate its iterators. Bare pointers are enough, as entries are erased only after the
    // loop.
    m_due.assign(m_entries.begin(), m_entries.end());
    for (Entry* entry : m_due) {
        if (entry->isRemoved || entry->isPaused || entry->madeInFrame == m_frame) continue;
        if (entry->owner.isAlive()) run(*entry, dt);
    }
    std::erase_if(m_entries, [](const Ref<Entry>& entry) { return entry->isRemoved || !entry->owner.isAlive(); });
}

void Scheduler::run(Entry& entry, float dt) {
    if (!entry.isOnce && entry.interval <= 0) {
        entry.tick(dt);
        return;
    }
    // The first tick only sets the flag. With frames of 0.4 and an interval of 1, elapsed goes 0,
    // 0.4, 0.8, 1.2; the timer then ticks and keeps 0.2.
    if (std::exchange(entry.hasTicked, true)) entry.elapsed += dt;
    if (entry.isOnce) {
        if (entry.elapsed < entry.interval) return;
        entry.isRemoved = true;
        entry.tick(entry.elapsed);
        return;
    }
    // The remainder is carried over and a long frame is caught up, so that a one-second timer keeps real time.
    while (entry.elapsed >= entry.interval && !entry.isRemoved && !entry.isPaused) {
        // Subtracted before the call, so that a tick which schedules its own key again passes on
        // the right remainder.
        entry.elapsed -= entry.interval;
        entry.tick(entry.interval);
    }
}

}  // namespace engine
