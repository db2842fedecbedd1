// What the game adds to a bare window in start-up time and memory, and whether its memory grows as it is played.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "game/uikit/ScreenKit.h"
#include "tools/bench/support/MapDialogs.h"
#include "tools/bench/support/Rasterising.h"
#include "tools/bench/support/TimedGame.h"

namespace bench {
namespace {

constexpr double kStartUpBudgetRatio = 1.5;
constexpr double kMemoryBudgetMib = 150;
constexpr double kGrowthBudgetPercent = 2;
constexpr double kKibPerMib = 1024;

struct FirstFrame {
    double millis;
    double peakMib;
};

double peakMib(const rusage& usage) {
    return static_cast<double>(usage.ru_maxrss) / kKibPerMib;
}

double residentMib() {
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * getpagesize() / kKibPerMib / kKibPerMib;
}

enum class Rasterising { On, Off };

/// Starts the program itself, shared libraries and all, and has it ended as soon as it shows a frame.
FirstFrame runToFirstFrame(const char* program, const std::string& dataFolder, Rasterising rasterising) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("LD_PRELOAD", BENCH_EXIT_AT_FIRST_FRAME, 1);
        if (rasterising == Rasterising::Off) setenv("BENCH_SKIP_RASTERISING", "1", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(program, program, "--data", dataFolder.c_str(), nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
        throw std::runtime_error(std::string(program) + " showed no frame");
    }
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    return {time.count(), peakMib(usage)};
}

/// The two take turns, so that whatever else the machine does slows both alike. Neither rasterises: on the processor,
/// the driver's first draw would compile its rasteriser, which a graphics card does not need.
Figures startUp() {
    constexpr int kRuns = 15;
    const harness::TempFolder data;
    std::vector<double> bare;
    std::vector<double> game;
    for (int run = 0; run < kRuns; ++run) {
        bare.push_back(runToFirstFrame(BENCH_BARE_WINDOW, data.path(), Rasterising::Off).millis);
        game.push_back(runToFirstFrame(BENCH_GAME, data.path(), Rasterising::Off).millis);
    }
    return {{"bare_ms", quantile(bare, 0.5)},
            {"game_ms", quantile(game, 0.5)},
            {"ratio", quantile(game, 0.5) / quantile(bare, 0.5), kStartUpBudgetRatio}};
}

/// Over a session that sees a whole chapter, every dialog of the map and some levels. The driver's copies of the
/// textures count either way. A processor's rasteriser keeps bins of its own for each of its threads, which a graphics
/// card does not, so the budget is for the game without it; with it, the figure grows with the number of cores.
Figures peakMemory(Rasterising rasterising) {
    constexpr int kLevels = 3;
    constexpr int kMoves = 2;
    const double bare = runToFirstFrame(BENCH_BARE_WINDOW, "", rasterising).peakMib;
    // The same session in both ways. Long frames keep down how many the rasteriser has to draw.
    constexpr float kFrameSeconds = 0.05f;
    setRasterising(rasterising == Rasterising::On);
    TimedGame game(TimedGame::Metering::Off);
    game.setFrameSeconds(kFrameSeconds);
    for (const auto& [name, make] : mapDialogs()) {
        kit::showDialog(make());
        game.advance(1);
        game.closeDialogs();
    }
    for (int played = 0; played < kLevels; ++played) {
        game.enterLevel(TimedGame::kStage - played);
        game.playMoves(kMoves);
        game.returnToMap();
    }
    game.scrollMap();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double above = peakMib(usage) - bare;
    if (rasterising == Rasterising::On) return {{"bare_mib", bare}, {"game_mib", peakMib(usage)}, {"above_mib", above}};
    return {{"bare_mib", bare}, {"game_mib", peakMib(usage)}, {"above_mib", above, kMemoryBudgetMib}};
}

Figures memoryGrowth() {
    constexpr int kEarlyRounds = 10;
    constexpr int kRounds = 200;
    TimedGame game(TimedGame::Metering::Off);
    double early = 0;
    for (int round = 1; round <= kRounds; ++round) {
        game.enterLevel(TimedGame::kStage);
        game.playMoves(1);
        game.returnToMap();
        if (round == kEarlyRounds) early = residentMib();
    }
    const double late = residentMib();
    return {{"after_10_mib", early},
            {"after_200_mib", late},
            {"growth_percent", (late / early - 1) * 100, kGrowthBudgetPercent}};
}

const Case kCases[] = {{"startUp", startUp},
                       {"peakMemory", [] { return peakMemory(Rasterising::Off); }},
                       {"peakMemoryRasterised", [] { return peakMemory(Rasterising::On); }},
                       {"memoryGrowth", memoryGrowth}};

}  // namespace
}  // namespace bench
