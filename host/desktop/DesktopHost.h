#pragma once

#include "host/common/GameHost.h"

#include <chrono>
#include <memory>

namespace engine {
class Window;
struct WindowEvent;
}  // namespace engine

namespace host {

struct Options;

/// The game in a window, with the stand-in for its Java side. Lives from the command line to the exit.
class DesktopHost {
public:
    DesktopHost();
    ~DesktopHost();

    /// On failure, answers a line for the player.
    [[nodiscard]] std::optional<std::string> start(const Options& options);
    /// Returns when the window is closed or the game quits.
    void run();

private:
    std::optional<std::string> openWindow(const Options& options);
    void finishStart();
    engine::Size windowPixels() const;
    void handle(const engine::WindowEvent& event);
    void waitForNextFrame();

    GameHost m_game;
    std::unique_ptr<engine::Window> m_window;
    std::chrono::steady_clock::time_point m_nextFrame;
    bool m_isClosing = false;
    bool m_isShown = false;
};

}  // namespace host
