/*
 * Turns the command line into one set of options, hands it to either the level run or the career
 * run, and makes the result an exit code: 0 when that call returns zero, 1 when it returns
 * anything else, 2 when an exception reaches the end of main.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/playtest/Playtest.h"

int main(int argc, char** argv) try {
    playtest::Options options;
    std::string levels;
    bool isCareer = false;
    CLI::App app("A bot plays levels of the real game, undrawn. Prints one line of JSON for each level.");
    app.add_option("--levels", levels, "A level, or a range such as 1-30")->required();
    app.add_option("--runs", options.runs, "Plays of each level")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The same seed gives the same plays, with any number of jobs");
    app.add_option("--jobs", options.jobs, "Plays at a time")->check(CLI::PositiveNumber);
    app.add_option("--dir", options.levelFolder, "Take the level files from here")->check(CLI::ExistingDirectory);
    app.add_option("--replays", options.replayFolder, "Where the scenarios of stuck plays go")->capture_default_str();
    app.add_flag("--career", isCareer, "Play from a new profile to the last level, paying for every attempt");
    CLI11_PARSE(app, argc, argv);

    // The count of numbers read tells the forms apart: "3-9" gives 2, "7" gives 1 and so plays 7
    // to 7. Text without a leading number leaves both defaults at 1, which would pass the range
    // tests, so the count is tested too.
    const int numbers = std::sscanf(levels.c_str(), "%d-%d", &options.firstLevel, &options.lastLevel);
    if (numbers == 1) options.lastLevel = options.firstLevel;
    if (numbers < 1 || options.firstLevel < 1 || options.lastLevel < options.firstLevel) {
        throw std::runtime_error("--levels takes a number or a range such as 1-30");
    }
    return (isCareer ? playtest::playCareers(options) : playtest::playLevels(options)) == 0 ? 0 : 1;
} catch (const std::exception& fault) {
    std::fprintf(stderr, "playtest: %s\n", fault.what());
    return 2;
}
