#include "engine/io/Desktop.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Options.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

/// Says in one line why the game can't start. Whoever started it from an icon has no terminal to read that in, so it
/// is also shown in a box, and the line says why when there can be none.
void explain(const std::string& error) {
    if (isatty(STDERR_FILENO)) {
        std::fprintf(stderr, "tressival: %s\n", error.c_str());
        return;
    }
    // Written before the box, which may stay until the game is killed.
    std::fprintf(stderr, "tressival: %s", error.c_str());
    const auto boxError = engine::showErrorBox("Tressival", error);
    if (boxError) std::fprintf(stderr, " (no box could say so: %s)", boxError->c_str());
    std::fputc('\n', stderr);
}

int play(const host::Options& options) {
    std::optional<std::string> error;
    {
        host::DesktopHost desktop;
        error = desktop.start(options);
        if (!error) {
            desktop.run();
            return EXIT_SUCCESS;
        }
    }
    // The host is gone, and with it the data folder's lock: the box may outlive a killed game, in a copy of it.
    explain(*error);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    host::Options options;
    if (const auto status = options.parse(argc, argv)) return *status;
    const int status = play(options);
    // Everything is saved. A transfer may still be running, and the libraries must not be torn down under it.
    std::fflush(nullptr);
    std::_Exit(status);
}
