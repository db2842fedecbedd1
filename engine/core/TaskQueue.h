#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// The way onto the frame thread. Tasks run first in, first out, once a frame before the updates.
class TaskQueue {
public:
    static TaskQueue& instance();

    /// Safe on any thread. A task posted from another thread must not hold a Ref.
    void post(std::function<void()> task);
    /// Runs what was posted so far. What those tasks post waits for the next call.
    void drain();

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

}  // namespace engine
