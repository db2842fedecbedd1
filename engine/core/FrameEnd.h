#pragma once

#include <functional>

namespace engine {

/// Lets a service that lives as long as the process finish its work at the end of every frame. Frame thread only.
void onFrameEnd(std::function<void()> hook);

/// The director calls this once a frame.
void runFrameEndHooks();

}  // namespace engine
