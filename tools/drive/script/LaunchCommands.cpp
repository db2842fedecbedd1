// Setting a run up, starting it and ending it.

#include "engine/io/Settings.h"
#include "engine/io/Store.h"
#include "host/standin/StandIn.h"
#include "tools/drive/script/Commands.h"
#include "tools/drive/script/Scenario.h"

#include <stdexcept>

namespace drive {
namespace {

using namespace engine;
using Use = Command::Use;

constexpr int kLargestSide = 8192;

void setSize(GameRunner& game, const Words& words) {
    // Takes whole numbers from 1 to 8192; 0 and 8193 both throw. Each side is checked before the
    // frame is assigned, so a bad size changes nothing.
    const auto side = [&](std::size_t index) {
        const int pixels = words.integer(index);
        if (pixels < 1 || pixels > kLargestSide) throw std::runtime_error("no screen has that size");
        return pixels;
    };
    game.launchOptions.frame = {side(0), side(1)};
}

void applySettings(GameRunner&, const Words& words) {
    // The raw text is passed on because text() would strip the double quotes that JSON needs. A
    // returned value is the message of a fault.
    if (const auto fault = Settings::instance().apply(words.raw())) throw std::runtime_error(*fault);
}

void setStoreValue(GameRunner&, const Words& words) {
    // A key alone removes the entry. Otherwise the rest of the line is stored as written, quotes
    // included: after `store name "a b"` the value has five characters.
    if (words.size() == 1) {
        Store::instance().remove(words.text(0));
    } else {
        Store::instance().setString(words.text(0), words.raw(1));
    }
}

// Without a TIME the next life goes on at the moment of the kill. With "1d" its clock is 86400
// seconds further.
double secondsAway(const Words& words) {
    return words.empty() ? 0 : words.seconds(0);
}

// The Use of an entry decides what Scenario does with it after a restart. Launch options and
// `settings` are performed again in the new process, while `profile` and `store` are not, since
// the data folder keeps their effect. `restart` and `kill` have the default, InGame, so they fail
// before a launch. Their handlers never return, because killGame() ends the process.
const Command kCommands[] = {
    {"size WIDTH HEIGHT", "the frame's size in pixels (1280 720)", setSize, Use::LaunchOption},
    {"seed NUMBER", "the seed of all chance (1)",
     [](GameRunner& game, const Words& words) { game.launchOptions.seed = words.integer(0); }, Use::LaunchOption},
    {"language CODE", "the device's language (en)",
     [](GameRunner& game, const Words& words) { game.standIn().account().setLanguage(words.text(0)); },
     Use::LaunchOption},
    {"settings JSON...", "as in --config, such as {\"login\":true}", applySettings, Use::Switch},
    {"profile JSON...", "members of the guest's saved profile",
     [](GameRunner& game, const Words& words) { game.storeProfile(words.raw()); }, Use::BeforeLaunch},
    {"store KEY [VALUE...]", "sets a raw value of the store, or removes it", setStoreValue, Use::BeforeLaunch},

    {"start", "launches, and runs until the map is shown", [](GameRunner& game, const Words&) { game.start(); },
     Use::BeforeLaunch},
    {"launch", "launches, and stays on the loading screen", [](GameRunner& game, const Words&) { game.launch(); },
     Use::BeforeLaunch},
    {"boot", "launches onto an empty screen, without the loading screen",
     [](GameRunner& game, const Words&) { game.boot(); }, Use::BeforeLaunch},
    {"restart [TIME]", "kills the process, and starts on the same data after TIME",
     [](GameRunner& game, const Words& words) { Scenario::killGame(game, secondsAway(words), true); }},
    {"kill [TIME]", "the same, but leaves the next launch to the script",
     [](GameRunner& game, const Words& words) { Scenario::killGame(game, secondsAway(words), false); }},
};

}  // namespace
}  // namespace drive
