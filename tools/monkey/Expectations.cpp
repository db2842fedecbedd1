#include "tools/monkey/Expectations.h"

#include <cmath>
#include <cstdio>
#include <set>

// How the ranges were found. A run's tallies grow with its players' hours of game time. `monkey --seed S --players P
// --minutes M` over 16 players and 30 minutes (16 seeds from 1 by 100), 4 players and 120 (3 seeds), 8 players and 5
// minutes (20 seeds, the test's form) and 1 player and 60 (10 seeds) gave each tally's rate per hour in the runs of 8
// hours: the least here is 0.85 of the least seen, the most 1.25 of the most seen. Fewer players stray further, since
// each begins at a stage of its own: a run of fewer than 16 may fall short of the least by `thinning` for each step of
// the square root of 16 over its players, less one, and each player may add `morePerPlayer` beyond the most, both as
// the short runs needed. Around the count that these give, a run may stray by 1.5 times its square root and 2 more.
// Where the rules tie a tally to another, as a payment to the screen that makes it, their share in the runs of 8 hours
// was widened the same way, and is checked once the other tally has reached 40, with the same leeway: it is the
// narrower check where the players' stages make the rates vary most. Halving a tally fails a run of 16 players over 30
// minutes for "took: booster", "progressed: win" and every tally that a share ties, but not for the rarest payments,
// such as "paid: task" or "paid: pets", whose counts of a few dozen vary by more than half from seed to seed.
namespace monkey {
namespace {

struct Rate {
    const char* name;
    /// In a run of at least `kMeasuredPlayers`.
    double leastPerHour;
    /// How much less a run of fewer players may give per hour, by each step of the square root of their shortfall.
    double thinning;
    double mostPerHour;
    /// What each career's start may add.
    double morePerPlayer;
};

struct Share {
    const char* name;
    /// The tally that the rules tie it to.
    const char* per;
    double least;
    double most;
};

// clang-format off
constexpr Rate kRates[] = {
{"compared at a start: save", 9.35, 0, 21.9, 1.55},
{"did: aimed tap", 1.51e+03, 0.01, 2.45e+03, 0},
{"did: back", 134, 0.05, 226, 0},
{"did: back with a finger down", 37.9, 0, 72, 0.22},
{"did: background", 51.2, 0, 94.7, 0},
{"did: clock jump", 11.2, 0, 23.9, 0.25},
{"did: drag", 188, 0.01, 315, 0},
{"did: find the way to the map", 15.2, 0, 27.3, 0},
{"did: impatient taps", 403, 0, 693, 0},
{"did: linger", 51.6, 0, 89.4, 0},
{"did: long frames", 66.2, 0, 109, 0.88},
{"did: network change", 11.8, 0, 24.7, 0.31},
{"did: stray tap", 188, 0, 306, 0},
{"did: swap", 343, 0.37, 770, 70.5},
{"paid: card lottery", 1.17, 0, 3.59, 0.45},
{"paid: daily bonus", 3.29, 0, 14.7, 2.32},
{"paid: end of a lost level", 4.14, 0, 12.7, 0.07},
{"paid: end of a won level", 9.24, 0, 42.3, 2.66},
{"paid: good", 6.91, 0, 25.2, 2.85},
{"paid: good, after its shop had closed", 2.76, 0, 8.59, 0.29},
{"paid: harvest", 4.25, 0, 13.3, 0.39},
{"paid: pets", 2.12, 0, 45.2, 19.9},
{"paid: subscription", 15.7, 0, 35.3, 13.7},
{"paid: task", 2.66, 0, 10, 1},
{"paid: video ladder", 1.7, 0, 5.77, 0.15},
{"paid: video lottery", 13.1, 0.2, 48.7, 1.3},
{"progressed: win", 8.18, 0, 28.8, 6.25},
{"reached: GameUI_BuyVip", 68.5, 0.04, 150, 0},
{"reached: GameUI_Contact", 0.318, 0, 2.03, 0.09},
{"reached: GameUI_DailyBouns", 3.61, 0, 15.9, 1.07},
{"reached: GameUI_Free", 9.02, 0.14, 35.8, 0.63},
{"reached: GameUI_FreeLottery", 10.7, 0.17, 38.4, 1.29},
{"reached: GameUI_GameContinued", 15.7, 0.22, 49.1, 0},
{"reached: GameUI_GameEnd", 5.21, 0, 19.4, 2.65},
{"reached: GameUI_GameHelp", 8.61, 0, 21.2, 1.75},
{"reached: GameUI_GamePause", 9.67, 0, 21.7, 8.29},
{"reached: GameUI_GameReady", 50.9, 0, 106, 0.15},
{"reached: GameUI_GameSetting1", 7.96, 0, 25.5, 0.37},
{"reached: GameUI_GameSetting2", 19.7, 0, 42.8, 6.19},
{"reached: GameUI_GameWin", 9.24, 0, 42.3, 2.66},
{"reached: GameUI_Harvest", 4.25, 0, 13.4, 0.5},
{"reached: GameUI_Loading", 9.88, 0, 24.1, 1.86},
{"reached: GameUI_Login", 1.38, 0, 8.11, 4.89},
{"reached: GameUI_Logout", 0.85, 0, 4.21, 4.79},
{"reached: GameUI_Lottery", 1.17, 0, 4.06, 0.54},
{"reached: GameUI_Next", 74.9, 0, 150, 1.72},
{"reached: GameUI_Pets", 2.55, 0, 17, 1.97},
{"reached: GameUI_RestoreSubs", 15.2, 0, 36.4, 1.64},
{"reached: GameUI_SelectHead", 2.76, 0, 13.7, 0},
{"reached: GameUI_SelectLevel", 52.2, 0, 97.5, 1.09},
{"reached: GameUI_Shop", 17.6, 0, 50.8, 1},
{"reached: GameUI_Tasks", 42.8, 1.1, 108, 0},
{"reached: ZUVOGUISCENEPlay", 35.7, 0, 73, 0.26},
{"reached: alert prompt", 38.8, 0.01, 77, 0.68},
{"reached: interstitial prompt", 0, 0, 2.81, 1.02},
{"reached: language en", 8.92, 0, 24.7, 2.06},
{"reached: language scn", 9.78, 0, 23.7, 1.27},
{"reached: login prompt", 1.38, 0, 8.11, 4.89},
{"reached: purchase prompt", 46.8, 0, 95.2, 2.85},
{"reached: quit prompt", 2.55, 0, 6.24, 0.36},
{"reached: video prompt", 28.6, 0.28, 90.5, 1.55},
{"reached: wait prompt", 34, 0.15, 92.2, 1.03},
{"read back: save", 199, 0.08, 404, 0},
{"read from the disk: save", 198, 0.06, 402, 0},
{"took: booster", 26.2, 0.58, 52.8, 15.2},
{"took: continue", 11, 0, 35.9, 0},
{"took: level start", 35.7, 0, 73, 0.39},
};

constexpr Share kShares[] = {
{"paid: end of a won level", "reached: GameUI_GameWin", 0.85, 1.25},
{"progressed: win", "paid: end of a won level", 0.577, 1.11},
{"took: level start", "reached: ZUVOGUISCENEPlay", 0.85, 1.26},
{"paid: harvest", "reached: GameUI_Harvest", 0.808, 1.25},
{"paid: daily bonus", "reached: GameUI_DailyBouns", 0.736, 1.25},
{"paid: video lottery", "reached: GameUI_FreeLottery", 0.943, 1.59},
{"took: continue", "reached: GameUI_GameContinued", 0.544, 0.925},
{"paid: end of a lost level", "reached: GameUI_GameEnd", 0.548, 1.2},
{"reached: login prompt", "reached: GameUI_Login", 0.85, 1.25},
{"read from the disk: save", "read back: save", 0.842, 1.25},
};
// clang-format on

constexpr long kLeastBase = 40;
/// Of the long runs that gave the least rates.
constexpr double kMeasuredPlayers = 16;

double leeway(double expected) {
    return 1.5 * std::sqrt(std::max(expected, 0.0)) + 2;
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
        const double least = rate.leastPerHour * hours * std::max(0.0, 1 - rate.thinning * shortfall);
        const double most = rate.mostPerHour * hours + rate.morePerPlayer * players;
        const double low = least - leeway(least);
        const double high = most + leeway(most);
        if (count >= low && count <= high) continue;
        faults.push_back(formatted("the tally \"%s\" is %ld, where %.0f to %.0f are due", rate.name, count, low, high) +
                         run);
    }
    for (const Share& share : kShares) {
        const long count = countOf(share.name);
        const long base = countOf(share.per);
        // Fewer say little of a share.
        if (base < kLeastBase) continue;
        const double low = share.least * static_cast<double>(base) - leeway(share.least * static_cast<double>(base));
        const double high = share.most * static_cast<double>(base) + leeway(share.most * static_cast<double>(base));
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
