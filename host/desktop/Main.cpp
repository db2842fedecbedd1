#include "engine/io/Desktop.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Options.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

int play(const host::Options& options) {
    host::DesktopHost desktop;
    if (const auto error = desktop.start(options)) {
        std::fprintf(stderr, "tressival: %s\n", error->c_str());
        // Whoever started the game from an icon has no terminal to read that in.
        if (!isatty(STDERR_FILENO)) engine::showErrorBox("Tressival", *error);
        return EXIT_FAILURE;
    }
    desktop.run();
    return EXIT_SUCCESS;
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
