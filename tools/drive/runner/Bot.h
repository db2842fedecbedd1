#pragma once

#include <string>
#include <vector>

#include "tools/drive/runner/BoardAudit.h"

namespace drive {

class GameRunner;

/// How one attempt at a level went.
struct Attempt {
    bool isWon = false;
    /// What was wrong with the board; empty unless the attempt got stuck.
    std::string fault;
    /// Moves, or seconds on a timed level, less those that the level gave back.
    int spent = 0;
    unsigned score = 0;
    /// Scenario lines that repeat the attempt.
    std::vector<std::string> script;
};

/// The swap that does most for the open goals right away. Like a casual player, the bot knows only what is on the
/// screen and does not think about what will fall next. The board must have a move.
Swap chooseSwap(const ZUVOGameChest& board);

/// Plays the open level by real swipes and without boosters, until a dialog opens. It checks the board after each move.
Attempt playLevel(GameRunner& game);

}  // namespace drive
