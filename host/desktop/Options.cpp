/*
 * Turns the command line into the settings that the desktop host starts with. The parser writes
 * straight into the fields of Options, so a field whose option is absent keeps its default. Help,
 * version and faults are printed here, and the caller only gets the status to exit with.
 */
#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;
constexpr int kUsageStatus = 2;

// A relative XDG_DATA_HOME is ignored, as the XDG rules ask. Without a usable HOME the folder lies
// under the current directory.
std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/tressival";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tressival";
}

void readSize(const std::string& text, int& width, int& height) {
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    char extra = 0;
    // A result of 2 means two numbers and nothing after them: 1920x1080p also fills the extra
    // character, gives 3 and is refused. Five characters at most keep each number within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2 && fits(width) && fits(height)) return;
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from " + std::to_string(kSmallestSide) + " to " +
                                             std::to_string(kLargestSide) + ", such as 1920x1080");
}

}  // namespace

std::optional<int> Options::parse(int argumentCount, const char* const* arguments) {
    // Set before the options are declared, because the help text of --data quotes it.
    dataFolder = defaultDataFolder();
    CLI::App parser("Tressival, a match-3 game on a farm. The mouse is your finger, and Escape goes back.",
                    "tressival");
    parser.set_version_flag("--version", "Tressival " TRESSIVAL_VERSION, "Print the version and exit");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { readSize(text, width, height); }, "Window size (1280x720)")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", fullscreen, "Fill the screen");
    parser.add_option("--data", dataFolder, "Where progress is kept (" + dataFolder + ")")->type_name("DIR");
    parser.add_option("--config", settingsFile, "Settings in JSON; see the README")->type_name("FILE");

    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::Success& done) {
        // Help and version arrive as exceptions too. Success derives from ParseError, so it must
        // be caught first.
        return parser.exit(done);
    } catch (const CLI::ParseError& fault) {
        std::fprintf(stderr, "tressival: %s (try --help)\n", fault.what());
        return kUsageStatus;
    }
    return std::nullopt;
}

}  // namespace host
