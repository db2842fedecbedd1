// The leak check runs to the end while a thread-local block of a library loaded at run time lies 16 bytes into a page,
// the one place where the check's guess at the block's header reads the allocator's own. Run with the loader's spare
// static storage turned off, so that the block is on the heap.
#include <sanitizer/lsan_interface.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto* value = reinterpret_cast<long* (*)()>(dlsym(module, "tressivalThreadLocalValue"));
    if (!value) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }

    // Small blocks come from the thread's cache one after another, so the next is the first in a new page once the
    // last ended 16 bytes short of one.
    std::vector<void*> kept;
    kept.reserve(1 << 16);
    for (std::size_t index = 0; index < kept.capacity(); ++index) {
        kept.push_back(std::malloc(sizeof(long)));
        if (reinterpret_cast<std::uintptr_t>(kept.back()) % 4096 == 4096 - 16) break;
    }
    const auto place = reinterpret_cast<std::uintptr_t>(value()) % 4096;
    if (place != 16) {
        std::fprintf(stderr, "the thread-local block lies %zu bytes into its page, not 16: nothing is tried\n",
                     static_cast<std::size_t>(place));
        return 1;
    }

    const int leaked = __lsan_do_recoverable_leak_check();
    for (void* block : kept) std::free(block);
    std::puts(leaked ? "the check found leaks" : "the check ran through");
    return leaked;
}
