/*
 * Passes tasks between threads through a queue under a mutex, which is let go before the tasks
 * run, so that a task may itself post without a deadlock.
 */
#include "engine/core/TaskQueue.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

TaskQueue& TaskQueue::instance() {
    // Never destroyed: a worker may still post while the process ends.
    static auto* queue = new TaskQueue;
    return *queue;
}

void TaskQueue::post(std::function<void()> task) {
    const std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void TaskQueue::drain() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(m_mutex);
        // With 1500 tasks waiting, this takes 1024 and leaves 476.
        const auto end = m_tasks.begin() + static_cast<std::ptrdiff_t>(std::min(m_tasks.size(), kTasksPerDrain));
        tasks.assign(std::make_move_iterator(m_tasks.begin()), std::make_move_iterator(end));
        m_tasks.erase(m_tasks.begin(), end);
    }
    for (const auto& task : tasks) task();
}

}  // namespace engine
