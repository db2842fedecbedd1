#pragma once

#include "tools/monkey/Dice.h"
#include "tools/monkey/Ledger.h"
#include "tools/monkey/SaveCheck.h"
#include "tools/monkey/Tally.h"

namespace monkey {

/// All that outlasts a life of the game, beside its data folder. It lies in memory that the lives of one seed share
/// with the process that waits for them.
struct Journal {
    unsigned seed = 0;
    Dice dice;
    Tally tally;
    Ledger::Memory ledger;
    SaveCheck::Memory saves;
    int lives = 0;
    /// In frames that ran; time away does not count.
    double playedSeconds = 0;
    std::int64_t trueMillis = 0;
    std::int64_t jumpedMillis = 0;
    /// The present life has ended itself, and did not crash.
    bool endedOnPurpose = false;
};

}  // namespace monkey
