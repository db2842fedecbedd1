/*
 * Reads the thread's CPU clock and the monotonic clock at both ends of a frame and keeps the
 * differences, along with the renderer's draw calls. endFrame sleeps out the frame's slot and
 * begins the next frame itself, so a caller needs beginFrame only to drop the time since then.
 * Samples pile up until forgetFrames, and the figures are worked out from them on request.
 */
#include "tools/bench/support/FrameMeter.h"

#include <algorithm>
#include <ctime>
#include <numeric>
#include <thread>

#include "engine/render/Renderer.h"

namespace bench {
namespace {

constexpr double kMedianBudgetMillis = 0.3;
constexpr double kP99BudgetMillis = 2;
constexpr double kLongestBudgetMillis = 16;
constexpr double kDrawCallBudget = 30;
// Integer division makes this 16,666 microseconds.
constexpr std::chrono::microseconds kFrameInterval{1'000'000 / 60};

double millisOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

FrameMeter::Times now() {
    return {millisOf(CLOCK_THREAD_CPUTIME_ID), millisOf(CLOCK_MONOTONIC)};
}

// With fewer samples than `count` the spare slots stay zero and add nothing. Samples 3, 9, 5 and a
// count of 2 give 9 + 5 = 14.
double sumOfLargest(const std::vector<double>& samples, int count) {
    std::vector<double> largest(count);
    std::ranges::partial_sort_copy(samples, largest, std::greater{});
    return std::accumulate(largest.begin(), largest.end(), 0.0);
}

}  // namespace

void FrameMeter::beginFrame() {
    m_due = std::chrono::steady_clock::now() + kFrameInterval;
    m_start = now();
}

void FrameMeter::endFrame() {
    const Times end = now();
    m_cpuMillis.push_back(end.cpuMillis - m_start.cpuMillis);
    m_wallMillis.push_back(end.wallMillis - m_start.wallMillis);
    m_drawCalls.push_back(engine::Renderer::instance().statistics().drawCalls);
    // The end was read above, so this wait is in neither time. A frame that overran its slot
    // doesn't wait at all.
    std::this_thread::sleep_until(m_due);
    beginFrame();
}

void FrameMeter::pause() {
    m_pausedAt = now();
}

void FrameMeter::resume() {
    const Times resumed = now();
    // Moving the start forward cuts the pause out: started at 100, paused from 104 to 109 and
    // ended at 112, the frame starts at 105 and lasts 7 ms.
    m_start.cpuMillis += resumed.cpuMillis - m_pausedAt.cpuMillis;
    m_start.wallMillis += resumed.wallMillis - m_pausedAt.wallMillis;
}

void FrameMeter::forgetFrames() {
    *this = {};
    // The reset zeroed the start too; without this the next frame would be measured from the
    // clocks' zero.
    beginFrame();
}

Figures FrameMeter::smoothness() const {
    return {{"frames", static_cast<double>(m_cpuMillis.size())},
            {"cpu_median_ms", quantile(m_cpuMillis, 0.5), kMedianBudgetMillis},
            {"cpu_p99_ms", quantile(m_cpuMillis, 0.99), kP99BudgetMillis},
            {"cpu_longest_ms", longest().cpuMillis, kLongestBudgetMillis},
            {"wall_longest_ms", longest().wallMillis, kLongestBudgetMillis},
            {"draw_calls", quantile(m_drawCalls, 1), kDrawCallBudget}};
}

FrameMeter::Times FrameMeter::longest(int frames) const {
    return {sumOfLargest(m_cpuMillis, frames), sumOfLargest(m_wallMillis, frames)};
}

}  // namespace bench
