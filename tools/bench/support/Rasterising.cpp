#include "tools/bench/support/Rasterising.h"

namespace {

bool g_rasterises = false;

}  // namespace

void bench::setRasterising(bool rasterises) {
    g_rasterises = rasterises;
}

bool bench::isRasterising() {
    return g_rasterises;
}

// The linker sends the engine's calls here: see --wrap in CMakeLists.txt.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {
void __real_glDrawElements(unsigned mode, int count, unsigned type, const void* indices);
void __real_glClear(unsigned buffers);

void __wrap_glDrawElements(unsigned mode, int count, unsigned type, const void* indices) {
    if (g_rasterises) __real_glDrawElements(mode, count, type, indices);
}

void __wrap_glClear(unsigned buffers) {
    if (g_rasterises) __real_glClear(buffers);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
