/*
 * Plays one seed as a chain of forked processes. The parent forks a life, which sets up a game
 * from the journal, plays for a while and kills itself; the parent then tells a planned end from a
 * fault and forks the next. What a life hands on lies in the journal, which holds the dice, the
 * clock and the time played, and in the data folder's files. The rest of its memory dies with it,
 * so whatever the next life needs has to be in one of the two.
 */
#include "tools/monkey/Career.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameEnd.h"
#include "engine/io/Settings.h"
#include "game/state/ZUVODataManagers.h"
#include "host/standin/StandIn.h"
#include "tools/drive/runner/GameRunner.h"
#include "tools/harness/TempFolder.h"
#include "tools/monkey/ClaimWatch.h"
#include "tools/monkey/Monkey.h"
#include "tools/monkey/PetWatch.h"
#include "tools/monkey/Profiles.h"

#include <sanitizer/lsan_interface.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace monkey {

using namespace engine;

namespace {

constexpr Size kFrames[] = {{1280, 720}, {1024, 768}, {1300, 600}};
constexpr const char* kLanguages[] = {"en", "en", "zh"};
constexpr float kLongestLives[] = {10, 120, 400, 900, 3600};
constexpr float kHour = 3600;
// In seconds. An entry listed twice is picked twice as often: 2 s follows two lives in five on
// average.
constexpr float kBreaks[] = {2, 2, 600, 3 * kHour, 25 * kHour};
/// Boards that are won or lost in a few moves. A life plays one of them in every level, or else the real levels.
constexpr const char* kSmallLevels[] = {"easy", "easy", "hopeless", "timed-easy", "timed-hopeless"};
constexpr int kLivesPerSmallLevel = 3;
constexpr int kLivesPerOfflineLife = 3;
/// A life's status when it has reported its fault itself.
constexpr int kReportedStatus = 3;

void checkForLeakedMemory() {
#ifdef __SANITIZE_ADDRESS__
    if (__lsan_do_recoverable_leak_check() != 0) throw std::runtime_error("memory has leaked");
#endif
}

}  // namespace

Career::Career(Journal& journal, unsigned seed, const Options& options) : m_journal(journal), m_options(options) {
    journal.seed = seed;
    journal.dice = Dice(seed);
    journal.trueMillis = drive::GameRunner::kStartMillis;
}

bool Career::run() {
    // Belongs to the parent and outlasts the lives. A child leaves by a signal or `_exit`, so it
    // doesn't run this destructor and delete the folder under the next life.
    const harness::TempFolder data;
    while (m_journal.playedSeconds < m_options.minutes * 60) {
        ++m_journal.lives;
        // Cleared before each fork, or the flag of the life before would excuse a crash in this
        // one.
        m_journal.endedOnPurpose = false;
        const pid_t child = fork();
        // `live` doesn't return, so what follows runs in the parent alone.
        if (child == 0) live(data.path());
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0) return false;
        // Checked before the status, since a planned end is a SIGKILL too and would read as a
        // crash.
        if (m_journal.endedOnPurpose) continue;

        if (WIFSIGNALED(status)) {
            const int signal = WTERMSIG(status);
            report(signal == SIGALRM ? "the game hangs" : std::string("the game crashed: ") + strsignal(signal));
        } else if (WEXITSTATUS(status) != kReportedStatus) {
            report("the game crashed with status " + std::to_string(WEXITSTATUS(status)));
        }
        return false;
    }
    return true;
}

void Career::live(const std::string& dataFolder) {
    // Has the kernel kill this life if the parent dies first, so that none is left running alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Dice& dice = m_journal.dice;
    drive::GameRunner game;
    Monkey monkey(game, m_journal);
    SaveCheck saves(m_journal.saves, m_journal.tally, dataFolder);
    ClaimWatch claims(m_journal.tally);
    PetWatch pets(m_journal.tally);
    // The callback refers to locals of this function, which stay valid because it never returns.
    onFrameEnd([&saves, &claims, &pets] {
        saves.afterFrame();
        claims.afterFrame();
        pets.afterFrame();
    });
    try {
        setUp(game, dataFolder);
        // Picks a limit first, then a length below it: with a limit of 400, a roll of one half
        // gives 200 s. Short lives are thus common and long ones still occur.
        const double end = m_journal.playedSeconds + dice.between(0, dice.pick(kLongestLives));
        monkey.playUntil(std::min(end, m_options.minutes * 60));
        // Has to be asked for here, as a process that ends by SIGKILL or `_exit` doesn't reach the
        // check that runs at a normal exit.
        checkForLeakedMemory();
    } catch (const std::exception& fault) {
        report(fault.what());
        _exit(kReportedStatus);
    }
    // The break before the next life, which `setUp` starts from the saved clock. Jumped time is
    // kept apart: a clock at 9,000,000 ms with 3,600,000 jumped saves 5,400,000 as true.
    Clock::instance().advance(dice.pick(kBreaks));
    m_journal.jumpedMillis = game.jumpedMillis();
    m_journal.trueMillis = Clock::instance().nowMillis() - game.jumpedMillis();
    // Set last, so a crash in the lines above still counts as a fault.
    m_journal.endedOnPurpose = true;
    // Can't be caught and runs no destructors or exit handlers, so unsaved state is lost as in a
    // sudden kill.
    std::raise(SIGKILL);
    std::abort();
}

void Career::setUp(drive::GameRunner& game, const std::string& dataFolder) {
    // The same in every life.
    Dice phone(~m_journal.seed);
    // `phone` is seeded afresh in each life and so repeats its rolls, while the journal's dice
    // roll on. The order of the picks counts: one added in between changes those after it.
    game.launchOptions.frame = phone.pick(kFrames);
    game.standIn().account().setLanguage(phone.pick(kLanguages));
    game.standIn().ads().offers.interstitials = phone.oneIn(2);
    game.standIn().ads().offers.nativeAds = phone.oneIn(2);
    Settings::instance().login = phone.oneIn(2);

    Dice& dice = m_journal.dice;
    Clock::instance().useVirtual(m_journal.trueMillis);
    game.jumpClock(m_journal.jumpedMillis);
    game.useDataFolder(dataFolder);
    // Later lives go on from what the earlier ones left in the folder.
    if (m_journal.lives == 1) game.storeProfile(makeProfile(dice));
    game.launchOptions.seed = dice.below(INT32_MAX);
    game.setNetwork(!dice.oneIn(kLivesPerOfflineLife));
    ZUVODataManagers::getInstance()->setLevelFolder(m_options.levelFolder);
    if (dice.oneIn(kLivesPerSmallLevel)) {
        const std::string level = dice.pick(kSmallLevels);
        ZUVODataManagers::getInstance()->setLevelFile(TRESSIVAL_SMALL_LEVELS_DIR "/" + level + ".json");
    }
    game.launchOptions.drawsEveryFrame = m_options.draws;
}

void Career::report(const std::string& fault) const {
    std::string flags = m_options.draws ? " --draw" : "";
    if (!m_options.levelFolder.empty()) flags += " --dir " + m_options.levelFolder;
    std::fprintf(stderr, "seed %u, life %d, at %.2f s: %s\n  replay: monkey --seed %u --minutes %g%s --verbose\n",
                 m_journal.seed, m_journal.lives, m_journal.playedSeconds, fault.c_str(), m_journal.seed,
                 m_options.minutes, flags.c_str());
}

}  // namespace monkey
