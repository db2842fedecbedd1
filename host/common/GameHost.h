#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

class GameApplication;

namespace host {

/// The part of running the game that is the same in a window, in a JVM and in a scenario. Frame thread only.
class GameHost {
public:
    GameHost();

    GameApplication& application() { return m_application; }

    /// Takes the baked assets and the player's data from these folders. On failure, answers a line for the player.
    [[nodiscard]] static std::optional<std::string> openFolders(const std::string& assets, const std::string& data);
    /// Lays the game out for a surface of that size and opens its first screen. Answers as `openFolders` does.
    [[nodiscard]] std::optional<std::string> launch(engine::Size pixels);

    /// Systems repeat these events; the game hears only of changes.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return m_inBackground; }
    /// The process is about to end: the game keeps what it holds, once, and the store reaches the disk.
    void quit();

private:
    GameApplication& m_application;
    bool m_inBackground = false;
    bool m_hasQuit = false;
};

}  // namespace host
