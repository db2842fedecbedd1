#include "engine/io/Window.h"

#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr int kSmallestSide = 240;

void requestSurfaceFormat(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool isInvisible(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

/// Wayland's client library finds its display through XDG_RUNTIME_DIR, unless WAYLAND_DISPLAY names a whole path, and
/// says so on the terminal when it can't. Without either there is no Wayland to reach.
bool canReachWayland() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return (runtimeFolder && *runtimeFolder) || (display && display[0] == '/');
}

/// Every driver that SDL would try, but one that can't be reached, so that a machine without a display hears only the
/// game's own line about it. What the player asked for is left alone.
void skipUnreachableDrivers() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || canReachWayland()) return;
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (driver == "wayland") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

bool startVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so a signal must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    skipUnreachableDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (driverWasChosen || !isInvisible(SDL_GetCurrentVideoDriver())) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

Uint32 windowFlags(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!options.offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return flags;
}

}  // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& options, std::string& error) {
    if (!startVideo(options.offscreen)) {
        error = "There is no display to open a window on. Start the game from a desktop session.";
        return nullptr;
    }
    requestSurfaceFormat(options.format);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, windowFlags(options));
    std::unique_ptr<Window> result(new Window(window, window ? SDL_GL_CreateContext(window) : nullptr));
    if (!result->m_context) {
        error = std::string("Can't open a window with OpenGL ES 2: ") + SDL_GetError();
        return nullptr;
    }
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
        SDL_GL_SetSwapInterval(1);
    }
    return result;
}

Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::pixelWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(m_window, &width, nullptr);
    return width;
}

int Window::pixelHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, nullptr, &height);
    return height;
}

float Window::pixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(m_window, &points, nullptr);
    return points > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(points) : 1;
}

void Window::swap() {
    SDL_GL_SwapWindow(m_window);
}

void Window::setIcon(const std::string& name) {
    if (SDL_Surface* icon = IMG_Load(Files::instance().resolve(name).c_str())) {
        SDL_SetWindowIcon(m_window, icon);
        SDL_FreeSurface(icon);
    }
}

}  // namespace engine
