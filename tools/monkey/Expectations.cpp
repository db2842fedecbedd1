#include "tools/monkey/Expectations.h"

#include <cmath>
#include <cstdio>
#include <set>

// How the ranges were found. A run's tallies grow with its players' hours of game time. `monkey --seed S --players P
// --minutes M` gave 96 sound runs: 16 players over 30 minutes (26 seeds), 32 over 15 (2), 4 over 120 (4), 2 over 30
// (3), 8 over 5 (39, the test's form) and 1 over 60 (22). Each tally's rate per hour in the runs of 16 players or more
// over 8 hours gave its range: the least here is 0.85 of the least seen, the most 1.25 of the most seen. Around the
// counts that these give, a run may stray by twice their square root and 3 more. Fewer players stray further, since
// each begins at a stage of its own: a run of fewer than 16 may stray below by `spread` and half more times the count
// for each step of the square root of 16 over its players, less one, where `spread` is as far as the others needed,
// and above by `spread` and four more.
//
// Where the rules tie a tally to another, as a payment to the screen that makes it, their share in the long runs was
// widened the same way, and is checked once the other tally has reached 40, with the same leeway: it is the narrower
// check where the players' stages make the rates vary most. Where the rules make two tallies one for one, as a claimed
// task and its payment, or a pet met in a level won and its count, the share is held close from 10 on.
// "claimed: task" takes the range of "paid: task", which it equalled in every run, and "met: pet" and "counted: pet"
// come from 38 later runs of the same shapes, 8 of them of 16 players over 30 minutes; "progressed: win, as stored
// before" and those that begin "shown:" from 32 runs of the same shapes, 6 of them of 16 players over 30 minutes.
//
// Halving a tally fails a run of 16 players over 30 minutes for "took: booster", "progressed: win", "paid: task",
// "counted: pet", each that a share ties and most that count in the hundreds, but not for the rarest with no tie, such
// as "paid: pets" or "paid: card lottery", whose counts of a few dozen vary by more than half from seed to seed.
namespace monkey {
namespace {

struct Rate {
    const char* name;
    double leastPerHour;
    double mostPerHour;
    /// How much further a run of fewer than `kMeasuredPlayers` may stray, by each step of the square root of their
    /// shortfall.
    double spread;
};

struct Share {
    const char* name;
    /// The tally that the rules tie it to.
    const char* per;
    double least;
    double most;
    /// The rules make them one for one, and every run so far counted them alike.
    bool isOneForOne = false;
};

// clang-format off
constexpr Rate kRates[] = {
    {"counted: pet", 1.17, 10.5, 0.00},
    {"compared at a start: save", 9.34, 24.1, 0.00},
    {"did: aimed tap", 1.48e+03, 2.44e+03, 0.00},
    {"did: back", 130, 226, 0.05},
    {"did: back with a finger down", 37.3, 68, 0.00},
    {"did: background", 51.2, 95.2, 0.00},
    {"did: clock jump", 11.2, 25.5, 0.00},
    {"did: drag", 183, 310, 0.00},
    {"did: find the way to the map", 15.2, 27.3, 0.00},
    {"did: impatient taps", 403, 693, 0.00},
    {"did: linger", 51, 88.3, 0.00},
    {"did: long frames", 64.3, 112, 0.00},
    {"did: network change", 11.6, 24.7, 0.00},
    {"did: stray tap", 186, 310, 0.00},
    {"did: swap", 398, 845, 0.70},
    {"paid: card lottery", 1.17, 3.91, 0.00},
    {"paid: daily bonus", 3.08, 14.7, 0.00},
    {"paid: end of a lost level", 4.14, 12.7, 0.05},
    {"paid: end of a won level", 9.24, 35.3, 0.00},
    {"paid: good", 6.91, 26.7, 0.00},
    {"paid: good, after its shop had closed", 2.55, 8.59, 0.00},
    {"paid: harvest", 5.52, 13.3, 0.00},
    {"paid: pets", 6.15, 45.2, 0.25},
    {"paid: subscription", 15.5, 37.3, 0.00},
    {"claimed: task", 2.66, 10, 0.00},
    {"met: pet", 1.17, 10.5, 0.00},
    {"paid: task", 2.66, 10, 0.00},
    {"paid: video ladder", 1.7, 5.78, 0.00},
    {"paid: video lottery", 13.1, 51.2, 0.10},
    {"progressed: win, as stored before", 2.55, 7.8, 0.00},
    {"progressed: win", 8.18, 28.8, 0.00},
    {"reached: GameUI_BuyVip", 62.2, 145, 0.00},
    {"reached: GameUI_Contact", 0.106, 2.03, 0.00},
    {"reached: GameUI_DailyBouns", 3.19, 15.9, 0.00},
    {"reached: GameUI_Free", 9.02, 32, 0.05},
    {"reached: GameUI_FreeLottery", 10.7, 43.4, 0.05},
    {"reached: GameUI_GameContinued", 15.7, 49.1, 0.15},
    {"reached: GameUI_GameEnd", 5.21, 19.4, 0.20},
    {"reached: GameUI_GameHelp", 9.35, 21.4, 0.00},
    {"reached: GameUI_GamePause", 9.67, 24.7, 0.00},
    {"reached: GameUI_GameReady", 50.9, 107, 0.00},
    {"reached: GameUI_GameSetting1", 6.48, 25.5, 0.00},
    {"reached: GameUI_GameSetting2", 19.7, 46.1, 0.00},
    {"reached: GameUI_GameWin", 9.24, 35.3, 0.00},
    {"reached: GameUI_Harvest", 5.63, 13.4, 0.00},
    {"reached: GameUI_Loading", 10.4, 27, 0.35},
    {"reached: GameUI_Login", 1.38, 8.75, 0.00},
    {"reached: GameUI_Logout", 0.956, 5.31, 0.00},
    {"reached: GameUI_Lottery", 1.17, 4.22, 0.00},
    {"reached: GameUI_Next", 74.9, 152, 0.05},
    {"reached: GameUI_Pets", 2.55, 14.7, 0.00},
    {"reached: GameUI_RestoreSubs", 12.5, 36.4, 0.00},
    {"reached: GameUI_SelectHead", 2.12, 13.7, 0.00},
    {"reached: GameUI_SelectLevel", 51.2, 99.5, 0.00},
    {"reached: GameUI_Shop", 17.6, 50.8, 0.10},
    {"reached: GameUI_Tasks", 41.6, 97.2, 0.55},
    {"reached: ZUVOGUISCENEPlay", 35.7, 73.3, 0.00},
    {"reached: alert prompt", 36.5, 77, 0.00},
    {"reached: interstitial prompt", 0, 3.28, 3.15},
    {"reached: language en", 9.44, 25.2, 0.75},
    {"reached: language scn", 9.99, 23.7, 0.00},
    {"reached: login prompt", 1.38, 8.75, 0.00},
    {"reached: purchase prompt", 46.8, 95.2, 0.00},
    {"reached: quit prompt", 2.23, 6.24, 0.00},
    {"reached: video prompt", 28.6, 97.3, 0.20},
    {"reached: wait prompt", 31.4, 95, 0.10},
    {"read back: save", 199, 404, 0.05},
    {"read from the disk: save", 198, 402, 0.05},
    {"shown: coins of a level's end", 11, 30.9, 0.00},
    {"shown: good", 10.8, 24.4, 0.00},
    {"shown: stars", 13.9, 34.6, 0.00},
    {"took: booster", 26.2, 52.8, 0.05},
    {"took: continue", 11, 35.9, 0.15},
    {"took: level start", 35.7, 73.4, 0.00},
};

constexpr Share kShares[] = {
    {"paid: end of a won level", "reached: GameUI_GameWin", 0.9, 1.1, true},
    {"paid: task", "claimed: task", 0.9, 1.1, true},
    {"counted: pet", "met: pet", 0.9, 1.1, true},
    {"progressed: win", "paid: end of a won level", 0.588, 1.11},
    {"took: level start", "reached: ZUVOGUISCENEPlay", 0.85, 1.26},
    {"paid: harvest", "reached: GameUI_Harvest", 0.806, 1.25},
    {"paid: daily bonus", "reached: GameUI_DailyBouns", 0.725, 1.25},
    {"paid: video lottery", "reached: GameUI_FreeLottery", 0.943, 1.59},
    {"took: continue", "reached: GameUI_GameContinued", 0.54, 0.925},
    {"paid: end of a lost level", "reached: GameUI_GameEnd", 0.491, 1.2},
    {"reached: login prompt", "reached: GameUI_Login", 0.9, 1.1, true},
    {"read from the disk: save", "read back: save", 0.842, 1.25},
};
// clang-format on

constexpr long kLeastBase = 40;
constexpr long kLeastOneForOneBase = 10;
/// Of the runs that gave the rates.
constexpr double kMeasuredPlayers = 16;
/// Beyond what the runs of fewer players needed, since fresh seeds of 1 and 8 players strayed further still: below the
/// range by this, and above it, where one player's spree counts for much in a short run, by more.
constexpr double kSpreadMargin = 0.5;
constexpr double kBurstMargin = 4;

double leeway(double expected) {
    return 2 * std::sqrt(std::max(expected, 0.0)) + 3;
}

/// For tallies that the rules make one for one, where only a count that the monkey misses now and then strays.
double oneForOneLeeway(double expected) {
    return std::sqrt(std::max(expected, 0.0)) + 1;
}

std::string formatted(const char* format, const std::string& name, long count, double low, double high) {
    char line[256];
    std::snprintf(line, sizeof line, format, name.c_str(), count, std::ceil(low), std::floor(high));
    return line;
}

}  // namespace

std::vector<std::string> talliesOutOfRange(const std::map<std::string, long>& sums, int players, double hours) {
    const auto countOf = [&sums](const std::string& name) {
        const auto found = sums.find(name);
        return found == sums.end() ? 0L : found->second;
    };
    std::vector<std::string> faults;
    std::set<std::string> known;
    char run[64];
    std::snprintf(run, sizeof run, " for %d players over %.2f hours", players, hours);
    for (const Rate& rate : kRates) {
        known.insert(rate.name);
        const long count = countOf(rate.name);
        const double shortfall = std::max(0.0, std::sqrt(kMeasuredPlayers / static_cast<double>(players)) - 1);
        const double least = rate.leastPerHour * hours;
        const double most = rate.mostPerHour * hours;
        const double low = least - leeway(least) - (rate.spread + kSpreadMargin) * shortfall * least;
        const double high = most + leeway(most) + (rate.spread + kBurstMargin) * shortfall * most;
        if (count >= low && count <= high) continue;
        faults.push_back(formatted("the tally \"%s\" is %ld, where %.0f to %.0f are due", rate.name, count, low, high) +
                         run);
    }
    for (const Share& share : kShares) {
        const long count = countOf(share.name);
        const long base = countOf(share.per);
        // Fewer say little of a share.
        if (base < (share.isOneForOne ? kLeastOneForOneBase : kLeastBase)) continue;
        const auto room = share.isOneForOne ? oneForOneLeeway : leeway;
        const double low = share.least * static_cast<double>(base) - room(share.least * static_cast<double>(base));
        const double high = share.most * static_cast<double>(base) + room(share.most * static_cast<double>(base));
        if (count >= low && count <= high) continue;
        faults.push_back(
            formatted("the tally \"%s\" is %ld, where %.0f to %.0f are due", share.name, count, low, high) + " for " +
            std::to_string(base) + " of \"" + share.per + "\"");
    }
    for (const auto& [name, count] : sums) {
        if (!known.contains(name))
            faults.push_back("the tally \"" + name + "\" has no range that it is due to fall in");
    }
    return faults;
}

}  // namespace monkey
