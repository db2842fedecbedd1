#pragma once

#include <functional>
#include <string>

/// The little that the platform layer needs from the game above it. The game's state fills these in; until then they
/// are harmless. Frame thread only.
struct GameHooks {
    static GameHooks& instance() {
        static GameHooks hooks;
        return hooks;
    }

    /// Told whether the player holds a subscription, each time the store answers.
    std::function<void(bool)> setVip = [](bool) {};
    /// The true time has come from a time site.
    std::function<void()> trueTimeKnown = [] {};
    /// A text of the current language by its key.
    std::function<std::string(const char*)> languageText = [](const char*) { return std::string(); };
};
