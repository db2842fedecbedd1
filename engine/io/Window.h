#pragma once

#include "engine/scene/Application.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws into memory and needs no display.
    bool offscreen = false;
    SurfaceFormat format = {.depth = 24};
};

/// A window, or a surface in memory, with an OpenGL ES 2 context. The context is
/// current on the creating thread for as long as the window lives.
class Window {
public:
    /// Null on failure, and `error` then holds one line for the player.
    static std::unique_ptr<Window> create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size of the drawing surface.
    int pixelWidth() const;
    int pixelHeight() const;
    /// More than 1 on a dense screen, where the system measures the window and the mouse in larger points.
    float pixelsPerPoint() const;

    /// Shows what was drawn.
    void swap();
    /// Takes the icon from a picture among the assets.
    void setIcon(const std::string& name);

private:
    Window(SDL_Window* window, void* context) : m_window(window), m_context(context) {}

    SDL_Window* m_window;
    void* m_context;
};

}  // namespace engine
