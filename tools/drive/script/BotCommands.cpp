// The play-testing bot, and what its replays need.

#include <stdexcept>

#include "game/state/ZUVODataManagers.h"
#include "platform/Lib_GameAbout.h"
#include "tools/drive/runner/Bot.h"
#include "tools/drive/runner/GameRunner.h"
#include "tools/drive/script/Commands.h"

namespace drive {
namespace {

// Waits first, because the level may still be on its way after the tap that started it. Losing
// isn't an error: only a fault on the board stops the scenario.
void letBotPlay(GameRunner& game, const Words&) {
    if (!game.runUntil([&] { return game.playScreen() != nullptr; })) throw std::runtime_error("no level was started");
    const Attempt attempt = playLevel(game);
    if (!attempt.fault.empty()) throw std::runtime_error(attempt.fault);
}

// reseed makes the same call as the launch does for its seed, so a replay can restart chance at a
// known point, whatever was drawn before.
const Command kCommands[] = {
    {"bot", "waits for the play screen, and lets the bot play until a dialog opens", letBotPlay},
    {"levels FOLDER", "takes the level files from there",
     [](GameRunner&, const Words& words) { ZUVODataManagers::getInstance()->setLevelFolder(words.text(0)); }},
    {"reseed NUMBER", "starts all chance anew",
     [](GameRunner&, const Words& words) { Brelith::Lib_GameAbout::getInstance()->setFixedSeed(words.integer(0)); }},
};

}  // namespace
}  // namespace drive
