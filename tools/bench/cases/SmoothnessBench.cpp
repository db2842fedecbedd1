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
    game.enterLevel(TimedGame::kStage);
    const double first = game.meter.longestMillis(kOpeningFrames);
    game.meter.forgetFrames();
    game.returnToMap();
    const double back = game.meter.longestMillis(kOpeningFrames);
    game.meter.forgetFrames();
    game.enterLevel(TimedGame::kStage - 1);
    return {{"first_ms", first, kOpeningBudgetMillis},
            {"next_ms", game.meter.longestMillis(kOpeningFrames), kOpeningBudgetMillis},
            {"back_to_map_ms", back}};
}

/// The longest frame from asking for the dialog until it has popped in.
Figure timeDialog(TimedGame& game, const std::string& name, const std::function<void()>& open) {
    game.meter.forgetFrames();
    open();
    game.advance(kPopInSeconds);
    if (drive::openDialogs().empty()) throw std::runtime_error(name + " did not open");
    const Figure figure{name + "_ms", game.meter.longestMillis(), kOpeningBudgetMillis};
    game.closeDialogs();
    return figure;
}

/// Each for the first time, when none of its letters and pictures has been used.
Figures openDialogs() {
    TimedGame game;
    Figures figures;
    for (const auto& [name, make] : mapDialogs()) {
        figures.push_back(timeDialog(game, name, [&] { kit::showDialog(make()); }));
    }
    game.enterLevel(TimedGame::kStage);
    figures.push_back(timeDialog(game, "pause", exits::openPauseMenu));
    figures.push_back(timeDialog(game, "manual", exits::openManual));
    figures.push_back(timeDialog(game, "rate", exits::openRatePrompt));
    return figures;
}

const Case kCases[] = {
    {"cascade", cascade}, {"mapScroll", mapScroll}, {"openLevel", openLevel}, {"openDialogs", openDialogs}};

}  // namespace
}  // namespace bench
