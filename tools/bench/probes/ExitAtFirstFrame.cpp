// Preloaded into a program, this ends it when its first frame is ready. Its lifetime is then its start-up time.
//
// With BENCH_SKIP_RASTERISING set, draws and clears stop short of the driver, as in the benchmarks that run in the
// bench itself: without a graphics card the driver would rasterise, and compile its rasteriser, on the processor.

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <cstdlib>

namespace {

bool skipsRasterising() {
    static const bool skips = std::getenv("BENCH_SKIP_RASTERISING") != nullptr;
    return skips;
}

template <typename Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// NOLINTBEGIN(readability-identifier-naming)
extern "C" {

[[gnu::visibility("default")]] void SDL_GL_SwapWindow(void*) {
    glFinish();
    std::_Exit(EXIT_SUCCESS);
}

[[gnu::visibility("default")]] void glClear(GLbitfield buffers) {
    static auto* const real = next<void(GLbitfield)>("glClear");
    if (!skipsRasterising()) real(buffers);
}

[[gnu::visibility("default")]] void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static auto* const real = next<void(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    if (!skipsRasterising()) real(mode, count, type, indices);
}
}
// NOLINTEND(readability-identifier-naming)
