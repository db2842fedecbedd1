#include "engine/core/FrameEnd.h"

#include <list>

namespace engine {
namespace {

// A list, because a hook may be the first to use a service, which then adds its own.
std::list<std::function<void()>>& hooks() {
    static auto* list = new std::list<std::function<void()>>;
    return *list;
}

}  // namespace

void onFrameEnd(std::function<void()> hook) {
    hooks().push_back(std::move(hook));
}

void runFrameEndHooks() {
    for (const auto& hook : hooks()) hook();
}

}  // namespace engine
