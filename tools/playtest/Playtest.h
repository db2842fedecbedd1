#pragma once

#include <string>

namespace playtest {

struct Options {
    int firstLevel = 1;
    int lastLevel = 1;
    int runs = 1;
    long long seed = 1;
    int jobs = 1;
    /// Empty for the game's own levels. Levels that have no file there are passed over.
    std::string levelFolder;
    std::string replayFolder = "build/stuck";
};

/// Lets the bot play the levels, and prints a line of JSON for each, in order. Answers how many plays got stuck.
///
/// Every level has a process of its own, forked from one freshly started game, and every play a new profile. So a play
/// depends on nothing but its level and its seed, a crash counts as stuck like any other fault, and a scenario can
/// repeat it.
int playLevels(const Options& options);

/// Plays from a new profile up to `lastLevel` as a player who buys nothing, and prints a line of JSON for each run.
int playCareers(const Options& options);

}  // namespace playtest
