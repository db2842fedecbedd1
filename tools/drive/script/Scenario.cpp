/*
 * Plays a script in a chain of forked child processes, one for each life of the game. play()
 * checks the script, then forks live() and waits for it, while live() performs the lines and notes
 * its position in a Progress that both processes share. When killGame() ends a child, the parent
 * finds wasKilled set and forks again; the new child calls resume() and goes on with the next
 * line. A child that exits by itself ends the run with its status, and one that dies of a signal
 * without wasKilled is reported as a crash.
 */
#include "tools/drive/script/Scenario.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tools/drive/script/Commands.h"
#include "tools/harness/TempFolder.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace drive {

using namespace engine;
using Use = Command::Use;

namespace {

/// What one life hands to the next, and to the process that waits for it.
struct Progress {
    // An index into m_lines, not the line number in the script.
    std::size_t line = 0;
    // The time without the user's clock changes, which jumpedMillis holds apart.
    std::int64_t trueMillis = GameRunner::kStartMillis;
    std::int64_t jumpedMillis = 0;
    bool wasKilled = false;
    bool startsAgain = false;
};

Progress& progress() {
    // Shared anonymous memory stays common to parent and child after fork(), so what a child wrote
    // can be read after its death. The first call must come before the first fork, or each process
    // would map its own; play() sees to that by resetting it.
    static auto* shared =
        new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
    return *shared;
}

std::filesystem::path g_scriptFolder;

// Switch and Anytime commands pass both tests, so they work before and after the launch.
void perform(GameRunner& game, const Words& line) {
    const Command& command = commandOf(line);
    if (command.use == Use::InGame && !game.isLaunched()) throw std::runtime_error("this needs start or level first");
    if ((command.use == Use::BeforeLaunch || command.use == Use::LaunchOption) && game.isLaunched()) {
        throw std::runtime_error("this must come before start or level");
    }
    command.run(game, line.from(1));
}

}  // namespace

Scenario::Scenario(std::string name, std::istream& script) : m_name(std::move(name)) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Blank lines and comments are counted though not kept, so that reports give the script's
        // own line numbers.
        ++number;
        if (Words words(text); !words.empty()) m_lines.push_back({number, std::move(words)});
    }
}

std::string Scenario::findFile(const std::string& path) {
    std::error_code error;
    // An absolute path replaces the folder when joined with `/`, so it is used as given. The error
    // code keeps exists() from throwing.
    return exists(g_scriptFolder / path, error) ? (g_scriptFolder / path).string() : path;
}

void Scenario::killGame(GameRunner& game, double secondsAway, bool startsAgain) {
    Clock::instance().advance(secondsAway);
    // The jump is taken out here and applied again by resume(). If the clock shows 5000 after a
    // jump of 3000, the true time is 2000.
    progress().trueMillis = Clock::instance().nowMillis() - game.jumpedMillis();
    progress().jumpedMillis = game.jumpedMillis();
    progress().wasKilled = true;
    progress().startsAgain = startsAgain;
    // SIGKILL leaves no chance to flush, so output still in the buffers would be lost.
    std::fflush(nullptr);
    std::raise(SIGKILL);
    std::abort();
}

int Scenario::play(Options options) {
    if (!isWellFormed()) return EXIT_FAILURE;
    if (m_lines.empty()) return EXIT_SUCCESS;
    // Belongs to the parent and outlives every child, so that all lives find the same data.
    const harness::TempFolder temporary;
    if (options.dataFolder.empty()) options.dataFolder = temporary.path();
    g_scriptFolder = std::filesystem::path(m_name).parent_path();
    progress() = {};

    for (;;) {
        const pid_t child = fork();
        // std::exit() does not unwind this function, so the child does not run the destructor of
        // `temporary`, which is the parent's to run.
        if (child == 0) std::exit(live(options));
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0) return EXIT_FAILURE;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        if (!progress().wasKilled) {
            report(m_lines[progress().line], std::string("the game crashed: ") + strsignal(WTERMSIG(status)));
            return EXIT_FAILURE;
        }
    }
}

bool Scenario::isWellFormed() const {
    return std::ranges::all_of(m_lines, [this](const Line& line) {
        try {
            commandOf(line.words);
            return true;
        } catch (const std::runtime_error& fault) {
            report(line, fault.what());
            return false;
        }
    });
}

int Scenario::live(const Options& options) {
    // A game that hangs must not outlive whoever gives up on it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto failOnMissingAsset = [&] {
        if (log::missingAssetCount() > 0 && !options.allowsMissingAssets) {
            throw std::runtime_error("missing " + log::lastMissingAsset());
        }
    };
    try {
        GameRunner game;
        game.useDataFolder(options.dataFolder);
        // Looked up in the whole script, as the option must be set before the launch, while the
        // first `shot` may come much later.
        game.launchOptions.takesScreenshots =
            std::ranges::any_of(m_lines, [](const Line& line) { return line.words.is(0, "shot"); });
        std::size_t next = 0;
        // The flag is cleared as it is read, or a later crash of this life would look like another
        // kill.
        if (std::exchange(progress().wasKilled, false)) {
            resume(game);
            failOnMissingAsset();
            next = progress().line + 1;
        }
        for (; next < m_lines.size(); ++next) {
            // Noted before the line is performed, so that the parent can name it after a crash,
            // and the next life knows where to go on.
            progress().line = next;
            if (options.echoes)
                std::fprintf(stderr, "%d: %s\n", m_lines[next].number, m_lines[next].words.raw().c_str());
            perform(game, m_lines[next].words);
            failOnMissingAsset();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        report(m_lines[progress().line], fault.what());
        return EXIT_FAILURE;
    }
}

// The clock comes first, so that the repeated commands and the launch see the right time. For the
// lines size, start, network on, restart, it repeats size and network on in their order, then
// starts the game. They run before start() because perform() refuses launch options once the game
// is launched. After `kill` nothing is launched, and the script must do it.
void Scenario::resume(GameRunner& game) const {
    Clock::instance().useVirtual(progress().trueMillis);
    game.jumpClock(progress().jumpedMillis);
    for (std::size_t index = 0; index < progress().line; ++index) {
        const Use use = commandOf(m_lines[index].words).use;
        if (use == Use::Switch || use == Use::LaunchOption) perform(game, m_lines[index].words);
    }
    if (progress().startsAgain) game.start();
}

void Scenario::report(const Line& line, const std::string& fault) const {
    std::fprintf(stderr, "%s:%d: %s: %s\n", m_name.c_str(), line.number, line.words.raw().c_str(), fault.c_str());
}

}  // namespace drive
