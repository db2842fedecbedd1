#pragma once

#include "tools/bench/support/FrameMeter.h"
#include "tools/drive/runner/GameRunner.h"
#include "tools/harness/TempFolder.h"

namespace bench {

/// The game as a player well into it has it, drawn, heard and saved to disk, with a meter on its frames. It begins at
/// rest on the map.
class TimedGame : public drive::GameRunner {
public:
    static constexpr int kStage = 35;

    /// Unmetered frames follow each other without a pause.
    enum class Metering { On, Off };

    explicit TimedGame(Metering metering = Metering::On);
    ~TimedGame() override;

    FrameMeter meter;

    /// Through the transition, until the board takes input.
    void enterLevel(int level);
    /// Only until the wipe to it has begun; then waitForLevel.
    void startEnteringLevel(int level);
    /// Until the board takes input.
    void waitForLevel();
    /// Through the transition, until the map is at rest.
    void returnToMap();
    /// Makes that many legal moves, or as many as the level allows, each as soon as the board takes it.
    void playMoves(int moves);
    /// Drags the map to its far end and back.
    void scrollMap();
    void closeDialogs();

protected:
    void runFrame() override;
    bool holds(const std::function<bool()>& condition) override;

private:
    void waitForMap();

    harness::TempFolder m_dataFolder;
    Metering m_metering = Metering::Off;
};

}  // namespace bench
