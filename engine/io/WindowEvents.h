#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Touch.h"

#include <optional>

namespace engine {

class Window;

struct WindowEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Resized, Hidden, Shown, FocusLost, Quit };

    Kind kind;
    /// From the drawing surface's top-left corner. The pointer is the left mouse button or a finger.
    Vec2 pixel = {};
    Key key = Key::None;
};

/// The next thing that happened to the window, if anything did.
std::optional<WindowEvent> pollEvent(Window& window);
/// Sleeps until something happens.
WindowEvent waitEvent(Window& window);

}  // namespace engine
