#include "engine/core/TaskQueue.h"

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
        tasks.swap(m_tasks);
    }
    for (const auto& task : tasks) task();
}

}  // namespace engine
