#pragma once

#include "tools/drive/script/Words.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace drive {

class GameRunner;

/// A script, played on the real game.
///
/// Each life of the game is a child process on the same data folder, which `restart` and `kill` end with SIGKILL. So
/// the calling process must not have touched the engine.
class Scenario {
public:
    struct Options {
        /// Empty for a temporary one.
        std::string dataFolder;
        bool allowsMissingAssets = false;
        /// Prints each line as it is played.
        bool echoes = false;
    };

    Scenario(std::string name, std::istream& script);

    /// Answers an exit status. A failure is printed with the line that caused it.
    int play(Options options);

    /// A path as a script gives it: beside the script if a file is there, else from the working folder.
    static std::string findFile(const std::string& path);
    /// Ends this life without warning. The next one goes on with the following line.
    [[noreturn]] static void killGame(GameRunner& game, double secondsAway, bool startsAgain);

private:
    struct Line {
        int number;
        Words words;
    };

    bool isWellFormed() const;
    int live(const Options& options);
    void resume(GameRunner& game) const;
    void report(const Line& line, const std::string& fault) const;

    std::string m_name;
    std::vector<Line> m_lines;
};

}  // namespace drive
