/*
 * Runs many random players, each in a process of its own, and judges them together. The parent
 * maps one journal for each player in shared memory, forks the children, at most as many at once
 * as the jobs allow, and waits for them. Afterwards it reads the journals, adds up their tallies
 * and tests the sums against the expected ranges. The mapping must exist before the first fork, or
 * the children's writes would never reach the parent.
 */
#include "engine/core/Log.h"
#include "tools/monkey/Career.h"
#include "tools/monkey/Expectations.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <memory>
#include <span>

namespace {

using monkey::Career;
using monkey::Journal;

std::span<Journal> makeSharedJournals(std::size_t count) {
    // Shared, so that what a child writes is seen by the parent; a private mapping would give each
    // child its own copy.
    void* memory = mmap(nullptr, count * sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    const std::span journals(static_cast<Journal*>(memory), count);
    // The mapping holds only zero bytes, so each journal is constructed in place before use.
    for (Journal& journal : journals) new (&journal) Journal;
    return journals;
}

/// Answers how many of them failed.
int runCareers(std::span<Journal> journals, unsigned firstSeed, int jobs, const Career::Options& options) {
    int running = 0;
    int failures = 0;
    // Takes whichever child ends first. The status is nonzero after a failing exit code and after
    // death by a signal, so a crash counts as a failure too. It starts at -1, so that a wait that
    // fails is not taken for a success.
    const auto awaitOne = [&] {
        int status = -1;
        wait(&status);
        failures += status != 0;
        --running;
    };
    for (unsigned seed = firstSeed; Journal & journal : journals) {
        // Makes room before the next fork, so that no more than the allowed number run at once.
        if (running == jobs) awaitOne();
        if (fork() == 0) {
            // Has the kernel kill the child when its parent dies, so that no player goes on alone.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Leaves without the exit handlers and buffered output that the child copied from its
            // parent, and never returns into the loop, where it would fork players itself.
            _exit(Career(journal, seed, options).run() ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        ++running;
        // A first seed of 7 and three players give the seeds 7, 8 and 9, so a single player can be
        // run again by its own seed.
        ++seed;
    }
    while (running > 0) awaitOne();
    return failures;
}

/// Answers whether the tallies are as the rules and the random play give.
bool printSummary(std::span<const Journal> journals, int failures) {
    std::map<std::string, long> sums;
    double seconds = 0;
    int lives = 0;
    for (const Journal& journal : journals) {
        journal.tally.addTo(sums);
        seconds += journal.playedSeconds;
        lives += journal.lives;
    }
    for (const auto& [name, count] : sums) std::printf("%8ld %s\n", count, name.c_str());
    std::printf("%zu players, %d lives, %.2f hours of game time, %d failed\n", journals.size(), lives, seconds / 3600,
                failures);
    // A player that failed stopped counting there.
    if (failures > 0) return true;
    const std::vector<std::string> faults =
        monkey::talliesOutOfRange(sums, static_cast<int>(journals.size()), seconds / 3600);
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    return faults.empty();
}

}  // namespace

int main(int argc, char** argv) {
    unsigned seed = 1;
    unsigned players = 1;
    int jobs = 1;
    bool isVerbose = false;
    Career::Options options;
    CLI::App parser(
        "Plays the whole game at random, and fails on a crash, a hang, a leak, a missing asset, a screen without a "
        "way on, a reward paid twice, a fee that the screen did not show, progress that no win explains, a save that "
        "holds other than the game, or a paid good lost; and when a tally comes out of the range that the rules and "
        "the "
        "random play give.");
    parser.add_option("--seed", seed, "The first player's seed; the others count on from it")->capture_default_str();
    parser.add_option("--players", players, "How many play")->check(CLI::PositiveNumber)->capture_default_str();
    parser.add_option("--minutes", options.minutes, "Game time for each")->capture_default_str();
    parser.add_option("--jobs", jobs, "How many play at once")->check(CLI::PositiveNumber)->capture_default_str();
    parser.add_option("--dir", options.levelFolder, "Take the levels from this folder")->type_name("DIR");
    parser.add_flag("--draw", options.draws, "Draw every frame, which is far slower");
    parser.add_flag("-v,--verbose", isVerbose, "Print every deed and every screen");
    // Returns from main on a bad option or a request for help, before any memory is mapped or any
    // player started.
    CLI11_PARSE(parser, argc, argv);

    engine::log::setLevel(isVerbose ? engine::log::Level::Info : engine::log::Level::Error);
    const std::span<Journal> journals = makeSharedJournals(players);
    const int failures = runCareers(journals, seed, jobs, options);
    const bool isTallied = printSummary(journals, failures);
    return failures > 0 || !isTallied ? EXIT_FAILURE : EXIT_SUCCESS;
}
