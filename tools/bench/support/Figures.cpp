/*
 * Registers each case as a benchmark and runs its measurement in a forked child, so that whatever
 * the measurement changes in memory is gone before the next case. The child sends its figures
 * through a pipe as lines of text and ends. The parent reads until the pipe closes, checks the
 * exit status, and turns the lines into counters and a label that names the figures over budget.
 */
#include "tools/bench/support/Figures.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace bench {
namespace {

/// Sends a line for each figure: its name, its value, and whether it is over budget.
[[noreturn]] void measureAndExit(const std::function<Figures()>& measure, int output) {
    int status = EXIT_SUCCESS;
    try {
        for (const auto& [name, value, budget] : measure()) {
            // `show` splits at white space, so a name must not contain any. A figure without a
            // budget sends 0.
            dprintf(output, "%s %g %d\n", name.c_str(), value, budget && value > *budget);
        }
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "bench: %s\n", fault.what());
        status = EXIT_FAILURE;
    }
    std::fflush(nullptr);
    std::_Exit(status);
}

std::optional<std::string> measureInChild(const std::function<Figures()>& measure) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return std::nullopt;
    // Otherwise the child would inherit text still in the buffers and print it a second time when
    // it flushes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) measureAndExit(measure, ends[1]);
    // While the parent held this end open, the loop below would never see the end of the pipe.
    close(ends[1]);
    std::string lines;
    for (char letter = 0; read(ends[0], &letter, 1) == 1;) lines += letter;
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) return std::nullopt;
    return lines;
}

void show(benchmark::State& state, const std::string& lines) {
    std::istringstream stream(lines);
    std::string name;
    double value = 0;
    bool isOverBudget = false;
    std::string missed;
    while (stream >> name >> value >> isOverBudget) {
        state.counters[name] = value;
        if (isOverBudget) missed += ' ' + name;
    }
    if (!missed.empty()) state.SetLabel("OVER BUDGET:" + missed);
}

}  // namespace

Case::Case(const char* name, std::function<Figures()> measure) {
    const auto run = [measure = std::move(measure)](benchmark::State& state) {
        while (state.KeepRunning()) {
            if (const auto lines = measureInChild(measure)) {
                show(state, *lines);
            } else {
                state.SkipWithError("the measurement did not finish");
            }
        }
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

double quantile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    // 15 samples at 0.5 give 7.5, cut to index 7, the middle one. A share of 1 would give 15 and
    // is held to 14.
    return samples[std::min(static_cast<std::size_t>(share * static_cast<double>(samples.size())), samples.size() - 1)];
}

}  // namespace bench
