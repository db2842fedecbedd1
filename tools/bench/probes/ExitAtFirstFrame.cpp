// Preloaded into a program, this ends it when its first frame is ready. Its lifetime is then its start-up time.

#include <GLES2/gl2.h>

#include <cstdlib>

extern "C" [[gnu::visibility("default")]] void SDL_GL_SwapWindow(void*) {
    glFinish();
    std::_Exit(EXIT_SUCCESS);
}
