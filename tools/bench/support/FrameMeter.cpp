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
constexpr std::chrono::microseconds kFrameInterval{1'000'000 / 60};

FrameMeter::Times g_inDriver;

double millisOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Clocks that stand still while the driver draws.
FrameMeter::Times now() {
    return {millisOf(CLOCK_THREAD_CPUTIME_ID) - g_inDriver.cpuMillis, millisOf(CLOCK_MONOTONIC) - g_inDriver.wallMillis};
}

template <class Call>
void leaveOut(Call call) {
    const FrameMeter::Times start = now();
    call();
    const FrameMeter::Times end = now();
    g_inDriver.cpuMillis += end.cpuMillis - start.cpuMillis;
    g_inDriver.wallMillis += end.wallMillis - start.wallMillis;
}

}  // namespace

// The linker sends the engine's calls here: see --wrap in CMakeLists.txt.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {
void __real_glDrawElements(unsigned mode, int count, unsigned type, const void* indices);
void __real_glClear(unsigned buffers);

void __wrap_glDrawElements(unsigned mode, int count, unsigned type, const void* indices) {
    leaveOut([&] { __real_glDrawElements(mode, count, type, indices); });
}

void __wrap_glClear(unsigned buffers) {
    leaveOut([&] { __real_glClear(buffers); });
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

void FrameMeter::beginFrame() {
    m_due = std::chrono::steady_clock::now() + kFrameInterval;
    m_start = now();
}

void FrameMeter::endFrame() {
    const Times end = now();
    engine::Renderer& renderer = engine::Renderer::instance();
    m_cpuMillis.push_back(end.cpuMillis - m_start.cpuMillis);
    m_wallMillis.push_back(end.wallMillis - m_start.wallMillis);
    m_drawCalls.push_back(renderer.statistics().drawCalls);
    renderer.readPixels(1, 1);
    std::this_thread::sleep_until(m_due);
    beginFrame();
}

void FrameMeter::forgetFrames() {
    *this = {};
    beginFrame();
}

Figures FrameMeter::smoothness() const {
    return {{"frames", static_cast<double>(m_cpuMillis.size())},
            {"cpu_median_ms", quantile(m_cpuMillis, 0.5), kMedianBudgetMillis},
            {"cpu_p99_ms", quantile(m_cpuMillis, 0.99), kP99BudgetMillis},
            {"cpu_longest_ms", quantile(m_cpuMillis, 1), kLongestBudgetMillis},
            {"wall_longest_ms", longestMillis(), kLongestBudgetMillis},
            {"draw_calls", quantile(m_drawCalls, 1), kDrawCallBudget}};
}

double FrameMeter::longestMillis(int frames) const {
    std::vector<double> longest(frames);
    std::ranges::partial_sort_copy(m_wallMillis, longest, std::greater{});
    return std::accumulate(longest.begin(), longest.end(), 0.0);
}

}  // namespace bench
