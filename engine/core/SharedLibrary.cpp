#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

// Local, so that its symbols neither take the place of the game's nor slow every later lookup in the global scope.
SharedLibrary::SharedLibrary(const char* fileName) : m_handle(dlopen(fileName, RTLD_LAZY | RTLD_LOCAL)) {}

void* SharedLibrary::symbol(const char* name) const {
    // A null handle would search the global scope instead.
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

}  // namespace engine
