#pragma once

#include "tools/monkey/Journal.h"

namespace drive {
class GameRunner;
}

namespace monkey {

/// One seed's player: a phone, a profile at some stage, and as many lives of the game as fill the time. Each life is a
/// process of its own, which is killed without warning unless the player quits. The seed decides everything.
class Career {
public:
    struct Options {
        double minutes = 10;
        bool draws = false;
        /// Empty for the game's own levels.
        std::string levelFolder;
    };

    /// The journal must lie in shared memory.
    Career(Journal& journal, unsigned seed, const Options& options);

    /// False after a fault, which is reported on standard error with the way to replay it.
    bool run();

private:
    [[noreturn]] void live(const std::string& dataFolder);
    void setUp(drive::GameRunner& game, const std::string& dataFolder);
    void report(const std::string& fault) const;

    Journal& m_journal;
    Options m_options;
};

}  // namespace monkey
