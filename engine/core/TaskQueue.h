#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

/// The way onto the frame thread. Tasks run first in, first out, once a frame before the updates, a bounded number a
/// frame: other threads may post far faster than a frame can run their tasks, and the game must keep drawing.
class TaskQueue {
public:
    /// Far more than a frame's answers, downloads and decoded pictures ever bring.
    static constexpr std::size_t kTasksPerDrain = 1024;

    static TaskQueue& instance();

    /// Safe on any thread. A task posted from another thread must not hold a Ref.
    void post(std::function<void()> task);
    /// Runs the oldest of what was posted so far, at most `kTasksPerDrain`; the rest waits for the next call, as does
    /// what those tasks post.
    void drain();

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
};

}  // namespace engine
