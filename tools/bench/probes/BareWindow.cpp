// The yardstick for start-up time and memory: opens the window that the game opens, clears it and shows it.

#include <GLES2/gl2.h>

#include <cstdlib>

#include "engine/io/Window.h"

int main() {
    std::string error;
    const auto window = engine::Window::create({}, error);
    if (!window) return EXIT_FAILURE;
    glClear(GL_COLOR_BUFFER_BIT);
    window->swap();
    return EXIT_SUCCESS;
}
