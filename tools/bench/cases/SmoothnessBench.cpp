// What a frame of the real game costs while much is moving, and how long a screen keeps the player waiting.

#include <stdexcept>

#include "game/play/LevelExits.h"
#include "game/uikit/ScreenKit.h"
#include "tools/bench/support/MapDialogs.h"
#include "tools/bench/support/TimedGame.h"
#include "tools/drive/runner/Inspect.h"

namespace bench {
namespace {

constexpr double kOpeningBudgetMillis = 50;
constexpr double kPopInSeconds = 0.7;
/// A level opens in three busy frames: the picture of the map, the building, and the first drawing.
constexpr int kOpeningFrames = 3;

void addOpening(Figures& figures, const std::string& name, FrameMeter::Times times) {
    figures.push_back({name + "_cpu_ms", times.cpuMillis, kOpeningBudgetMillis});
    figures.push_back({name + "_wall_ms", times.wallMillis, kOpeningBudgetMillis});
}

/// Nine by nine with four colours, so that every move runs on, and with specials enough to clear it all.
Figures cascade() {
    constexpr int kMoves = 8;
    TimedGame game;
    game.openLevelFile(BENCH_SOURCE_DIR "/cascade.json");
    game.meter.forgetFrames();
    game.playMoves(kMoves);
    return game.meter.smoothness();
}

Figures mapScroll() {
    TimedGame game;
    game.scrollMap();
    return game.meter.smoothness();
}

Figures openLevel() {
    TimedGame game;
    Figures figures;
    for (const char* name : {"first", "again"}) {
        game.meter.forgetFrames();
        game.enterLevel(TimedGame::kStage);
        addOpening(figures, name, game.meter.longest(kOpeningFrames));
        game.returnToMap();
    }
    return figures;
}

/// Each for the first time, when none of its letters and pictures has been used. What counts is the longest frame from
/// asking for it until it has popped in.
Figures openDialogs() {
    TimedGame game;
    Figures figures;
    const auto time = [&](const std::string& name, const std::function<void()>& open) {
        game.meter.forgetFrames();
        open();
        game.advance(kPopInSeconds);
        if (drive::openDialogs().empty()) throw std::runtime_error(name + " did not open");
        addOpening(figures, name, game.meter.longest());
        game.closeDialogs();
    };
    for (const auto& dialog : mapDialogs()) time(dialog.first, [&] { kit::showDialog(dialog.second()); });
    game.enterLevel(TimedGame::kStage);
    time("pause", exits::openPauseMenu);
    time("manual", exits::openManual);
    time("rate", exits::openRatePrompt);
    return figures;
}

const Case kCases[] = {
    {"cascade", cascade}, {"mapScroll", mapScroll}, {"openLevel", openLevel}, {"openDialogs", openDialogs}};

}  // namespace
}  // namespace bench
