/*
 * Turns SDL's events into WindowEvent values and drops those that have no counterpart. pollEvent
 * and waitEvent both take events off SDL's queue and pass them to translate, which hands keys and
 * window changes on to its helpers. An empty optional from there means that the event is skipped,
 * and the loop goes on to the next one.
 */
#include "engine/io/WindowEvents.h"

#include "engine/io/Window.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Back},     {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},        {SDLK_APPLICATION, Key::Menu}, {SDLK_MENU, Key::Menu},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},      {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_SPACE, Key::Space},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
};

struct KeyRun {
    SDL_Keycode first;
    SDL_Keycode last;
    Key firstKey;
};
// The Key values of a run must follow one another in the order of SDL's codes, since only the
// first is named.
constexpr KeyRun kKeyRuns[] = {{SDLK_F1, SDLK_F12, Key::F1}, {SDLK_0, SDLK_9, Key::Digit0}, {SDLK_a, SDLK_z, Key::A}};

Key keyOf(SDL_Keycode code) {
    for (const auto& [known, key] : kKeys) {
        if (code == known) return key;
    }
    for (const auto& [first, last, firstKey] : kKeyRuns) {
        // SDLK_c lies 2 past SDLK_a, so it gives the Key 2 after Key::A.
        if (code >= first && code <= last) return static_cast<Key>(static_cast<int>(firstKey) + code - first);
    }
    return Key::None;
}

std::optional<WindowEvent> translateKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.sym);
    // A key held down gives one KeyDown, as the system's repeats are dropped.
    if (event.repeat || key == Key::None) return std::nullopt;
    return WindowEvent{event.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp, {}, key};
}

std::optional<WindowEvent> translateChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        // SDL sends this for every change of size, also one made by the program, unlike
        // SDL_WINDOWEVENT_RESIZED.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::Resized};
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Kind::FocusLost};
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::Hidden};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{Kind::Shown};
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> translate(const SDL_Event& event, const Window& window) {
    // SDL gives the mouse in points: at 2 pixels per point, (100, 50) becomes pixel (200, 100).
    const auto pointer = [&](Kind kind, int x, int y) {
        return WindowEvent{kind, Vec2(x, y) * window.pixelsPerPoint()};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return pointer(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                           event.button.y);
        case SDL_MOUSEMOTION: return pointer(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return translateKey(event.key);
        case SDL_WINDOWEVENT: return translateChange(event.window);
        case SDL_APP_DIDENTERBACKGROUND: return WindowEvent{Kind::Hidden};
        case SDL_APP_WILLENTERFOREGROUND: return WindowEvent{Kind::Shown};
        case SDL_QUIT: return WindowEvent{Kind::Quit};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<WindowEvent> pollEvent(Window& window) {
    // Skipped events don't end the loop, so an empty result means that the queue has run dry.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const auto translated = translate(event, window)) return translated;
    }
    return std::nullopt;
}

WindowEvent waitEvent(Window& window) {
    // A signal doesn't wake SDL's wait; it becomes a quit event only when the wait starts again.
    constexpr int kMostMillis = 500;
    for (SDL_Event event;;) {
        // Zero means that the time ran out with no event to read.
        if (!SDL_WaitEventTimeout(&event, kMostMillis)) continue;
        if (const auto translated = translate(event, window)) return *translated;
    }
}

}  // namespace engine
