/*
 * Turns the command line into a scenario's options, plays the scenario from a file or standard
 * input, and returns the result of play as the exit code.
 */
#include "engine/core/Log.h"
#include "tools/drive/script/Commands.h"
#include "tools/drive/script/Scenario.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    std::string script;
    drive::Scenario::Options options;
    CLI::App parser(
        "Plays a scenario on the real game: from an empty data folder, on a fixed clock and seed, offline.");
    parser.add_option("script", script, "The scenario's file, or - for standard input")->required();
    parser.add_option("--data", options.dataFolder, "Use and keep this data folder")->type_name("DIR");
    parser.add_flag("--allow-missing", options.allowsMissingAssets, "Go on when an asset is missing");
    parser.add_flag("-v,--verbose", options.echoes, "Print each line as it is played, and the game's whole log");
    parser.footer(drive::languageReference());
    // The macro returns from main by itself, for --help as for a bad argument, so `script` is set
    // below.
    CLI11_PARSE(parser, argc, argv);

    if (options.echoes) engine::log::setLevel(engine::log::Level::Debug);
    if (script == "-") return drive::Scenario("stdin", std::cin).play(options);
    std::ifstream file(script);
    // A stream that failed to open would otherwise read like an empty scenario.
    if (!file) {
        std::cerr << "drive: can't read " << script << '\n';
        return EXIT_FAILURE;
    }
    return drive::Scenario(script, file).play(options);
}
