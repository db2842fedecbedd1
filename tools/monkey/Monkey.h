#pragma once

#include "engine/core/Math.h"
#include "tools/monkey/Journal.h"
#include "tools/monkey/LeakWatch.h"

#include <memory>
#include <set>

namespace drive {
class GameRunner;
}

namespace monkey {

class SlowServices;

/// A restless player with a bad phone, for one life of the game, which is one process. Whatever it finds wrong, it
/// throws.
class Monkey {
public:
    /// The game is set up and not yet launched.
    Monkey(drive::GameRunner& game, Journal& journal);

    /// Launches the game and plays until the journal shows that time, or until the game quits.
    void playUntil(double playedSeconds);

private:
    void afterFrame();
    void noteWhatShows();
    void act();
    void actOnTheWorld();
    bool actOnTheBoard();
    /// Checks that there is a way from here to an idle map, by taking it.
    void goHome();
    void stepTowardsHome();

    void tapTarget();
    void tapImpatiently();
    void tapAnywhere();
    void dragAnywhere();
    void pressBack();
    void pressBackWhileTouching();
    void linger();
    void sitThroughLongFrames();
    void leaveAndReturn();
    void setTheClock();
    void switchTheNetwork();

    engine::Vec2 anyPoint();
    /// Of something that can be touched, where there is any.
    engine::Vec2 aim();
    void did(const std::string& deed);
    bool hasQuit() const;

    drive::GameRunner& m_game;
    Journal& m_journal;
    Dice& m_dice;
    Ledger m_ledger;
    LeakWatch m_leaks;
    std::shared_ptr<SlowServices> m_services;
    std::set<std::string> m_showing;
};

}  // namespace monkey
