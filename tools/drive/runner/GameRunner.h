#pragma once

#include "host/common/GameHost.h"
#include "tools/harness/Rig.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class ZUVOGUISCENEPlay;

namespace harness {
class LoopbackServer;
}
namespace standin {
class StandIn;
}

namespace drive {

/// The real game in this process, with the desktop's stand-in and no player: what scenarios, bots, benchmarks and
/// whole-game tests run on. A seed and a list of inputs give the same game every time.
///
/// Set `launchOptions`, then call `start` or `openLevel`. Without `useDataFolder` nothing is written to the disk.
/// What can't be done throws `std::runtime_error`.
class GameRunner : public harness::Rig {
public:
    struct LaunchOptions {
        engine::Size frame = kDefaultFrame;
        long long seed = 1;
        /// Opens a context at launch, so that what the game captures is there in later screenshots.
        bool takesScreenshots = false;
        bool drawsEveryFrame = false;
    };

    GameRunner();
    ~GameRunner() override;

    LaunchOptions launchOptions;

    /// Makes the JSON object the guest's saved profile; members that were stored before are kept.
    void storeProfile(const std::string& json);

    // Launching. Each run does it once, in one of these ways.

    /// As a host does; no frame has run yet.
    void launch();
    /// Launches, and runs through the loading screen until the map is shown.
    void start();
    /// Does the loading screen's work without showing it, and leaves an empty screen on stage.
    void boot();
    bool isLaunched() const { return m_isLaunched; }

    // Playing a level

    /// Opens the play screen, after `boot` where needed, and runs until it takes input. Entry costs nothing.
    void openLevel(int level);
    /// The same, with the board from any level file.
    void openLevelFile(const std::string& path);
    /// Null on any other screen.
    ZUVOGUISCENEPlay* playScreen() const;
    /// The centre of a cell in world space. Column 0 is at the left and row 0 at the bottom.
    engine::Vec2 cellPoint(int x, int y) const;
    /// A real swipe from one cell to another. It doesn't wait for what follows.
    void swipe(int fromX, int fromY, int toX, int toY);
    /// Runs until the board takes input, a dialog opens or the screen is left. False when that doesn't happen.
    bool runUntilBoardRests(double mostSeconds = 300);

    // The world around the game

    standin::StandIn& standIn() { return *m_standIn; }
    void setInBackground(bool inBackground) { m_host.setInBackground(inBackground); }
    /// Serves the true time on loopback as the game's time sites, or takes that away again.
    void setNetwork(bool online);
    /// The user sets the device's clock; the true time stays.
    void jumpClock(std::int64_t millis);
    std::int64_t jumpedMillis() const { return m_jumpedMillis; }

    /// Oldest first.
    std::vector<std::string> playedSounds;
    std::vector<std::string> openedAddresses;
    /// Whether the desktop has a program that takes the addresses handed to it.
    bool hasBrowser = true;

protected:
    /// Once the game has ended itself, a host would leave its loop and quit, as this does.
    void runFrame() override;

private:
    void prepareLaunch();
    void openPlayScreen(int level);

    host::GameHost m_host;
    std::shared_ptr<standin::StandIn> m_standIn;
    std::atomic<std::int64_t> m_jumpedMillis = 0;
    std::unique_ptr<harness::LoopbackServer> m_timeServer;
    bool m_isLaunched = false;
};

}  // namespace drive
