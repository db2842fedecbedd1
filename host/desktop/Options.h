#pragma once

#include <optional>
#include <string>

namespace host {

/// What the command line asks for.
struct Options {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string dataFolder;
    std::string settingsFile;

    /// Answers an exit status when there is nothing more to do: the help, the version or a fault has been printed.
    std::optional<int> parse(int argumentCount, const char* const* arguments);
};

}  // namespace host
