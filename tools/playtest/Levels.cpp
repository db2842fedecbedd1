/*
 * Lets the bot play a range of levels several times each and prints one line of JSON per level.
 * The game is booted once, and forkEach() then gives each level to a child that inherits it and
 * plays all the runs in turn. The parent adds up the results and writes a replay for each faulty
 * play. It needs no seed from the child, because makePlay() gives the same play for the same
 * options, level and run.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/core/Lib_StringTools.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/JsonTools.h"
#include "platform/Lib_GameAbout.h"
#include "tools/drive/runner/Bot.h"
#include "tools/drive/runner/GameRunner.h"
#include "tools/playtest/Children.h"
#include "tools/playtest/Playtest.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using Brelith::Lib_StringTools;

struct Play {
    int level;
    long long seed;
};

/// Scrambled, since the game's generator gives like numbers for like seeds.
Play makePlay(const Options& options, int level, int run) {
    constexpr unsigned long long kOdd = 0x9E3779B97F4A7C15;
    unsigned long long bits = 0;
    for (const long long part : {options.seed, static_cast<long long>(level), static_cast<long long>(run)}) {
        // Seed, level and run go in one after the other, each mixed into what came before, so
        // their order matters. The shift brings high bits down to where the remainder below is
        // affected by them.
        bits = (bits + static_cast<unsigned long long>(part)) * kOdd;
        bits ^= bits >> 29;
    }
    // The result lies between 1 and 2000000000, so it is never zero and fits a signed 32-bit
    // integer.
    return {level, static_cast<long long>(bits % 2000000000) + 1};
}

void writeReplay(const Options& options, const Play& play, const std::string& fault, const Json::Value& script) {
    fs::create_directories(options.replayFolder);
    const fs::path path = fs::path(options.replayFolder) /
                          Lib_StringTools::VELDRIM_formatKjhgfd("level%d-seed%lld.txt", play.level, play.seed);
    std::ofstream file(path);
    file << "# " << fault << "\nboot\n";
    // Made absolute, so that the replay also works from another working directory.
    if (!options.levelFolder.empty()) file << "levels " << fs::absolute(options.levelFolder).string() << "\n";
    file << "reseed " << play.seed << "\nlevel " << play.level << "\n";
    // A null script, as after a crash, simply has no lines to go through.
    for (const Json::Value& line : script) file << line.asString() << "\n";
    // After a crash there are no moves to list, but the bot makes the same ones again.
    file << "bot\n";
    std::fprintf(stderr, "level %d is stuck: %s. Replay it with: drive %s\n", play.level, fault.c_str(), path.c_str());
}

// A runtime_error becomes the fault of this play, and the runs after it still take place.
Json::Value playOnce(drive::GameRunner& game, const Play& play) {
    // Pets are drawn by the profile, so each play starts from a new one, as its replay will.
    ZUVOUsersManager::getInstance()->VELDRIM_reInitKjhgfd();
    const double start = engine::Clock::instance().steadySeconds();
    drive::Attempt attempt;
    try {
        // The seed must be fixed before the level opens, so that the opening already draws from
        // it.
        Brelith::Lib_GameAbout::getInstance()->setFixedSeed(play.seed);
        game.openLevel(play.level);
        attempt = drive::playLevel(game);
    } catch (const std::runtime_error& fault) {
        attempt.fault = fault.what();
    }
    // A missing asset makes even a won play faulty, and its message replaces an earlier one.
    if (engine::log::missingAssetCount() > 0) attempt.fault = "missing " + engine::log::lastMissingAsset();

    // One game serves all the runs of a level, so the list would grow from play to play.
    game.playedSounds.clear();

    Json::Value result;
    result["won"] = attempt.isWon && attempt.fault.empty();
    result["fault"] = attempt.fault;
    result["spent"] = attempt.spent;
    result["score"] = attempt.score;
    result["seconds"] = engine::Clock::instance().steadySeconds() - start;
    // The moves are needed only for a replay, so a play without a fault leaves them out.
    if (!attempt.fault.empty()) {
        for (const std::string& line : attempt.script) result["script"].append(line);
    }
    return result;
}

/// The plays of one level.
class Tally {
public:
    // Spent and score are kept for wins only and are added together, so equal positions in the two
    // lists belong to the same play. A null result, left by a crash, reads as no seconds and no
    // win.
    void add(const Json::Value& result, bool isStuck) {
        ++m_runs;
        m_stuck += isStuck ? 1 : 0;
        m_seconds += result["seconds"].asDouble();
        if (!result["won"].asBool()) return;
        m_spent.append(result["spent"]);
        m_scores.append(result["score"]);
    }

    void print(int level) const {
        Json::Value line;
        line["level"] = level;
        line["runs"] = m_runs;
        line["wins"] = m_spent.size();
        line["stuck"] = m_stuck;
        line["virtual_seconds"] = static_cast<int>(m_seconds);
        line["winning_spent"] = m_spent;
        line["winning_scores"] = m_scores;
        std::fputs(json::compact(line).c_str(), stdout);
    }

private:
    int m_runs = 0;
    int m_stuck = 0;
    double m_seconds = 0;
    // Starts as an array, so that a level without wins prints an empty list and not null.
    Json::Value m_spent{Json::arrayValue};
    Json::Value m_scores{Json::arrayValue};
};

}  // namespace

// Returns the number of faulty plays over all levels.
int playLevels(const Options& options) {
    std::vector<int> levels;
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        const fs::path file =
            fs::path(options.levelFolder) / Lib_StringTools::VELDRIM_formatKjhgfd("ZUVOstage%03d.txt", level);
        // Without a level folder every number in the range is taken. With one, level 7 is played
        // only if ZUVOstage007.txt exists there.
        if (options.levelFolder.empty() || fs::exists(file)) levels.push_back(level);
    }
    if (levels.empty()) throw std::runtime_error("there are no such levels in " + options.levelFolder);

    drive::GameRunner game;
    // Boot and level folder come before the forks, so that each child starts with both in place.
    game.boot();
    ZUVODataManagers::getInstance()->setLevelFolder(options.levelFolder);

    const auto playAllRuns = [&](int index) {
        Json::Value results;
        for (int run = 0; run < options.runs; ++run)
            results["runs"].append(playOnce(game, makePlay(options, levels[index], run)));
        return results;
    };
    int stuck = 0;
    const auto report = [&](int index, const Json::Value& results) {
        Tally tally;
        // A child sends its results only once, at the end, so a crash loses the whole level. With
        // 5 runs, all 5 then count as stuck, and each gets a replay.
        for (int run = 0; run < options.runs; ++run) {
            const Json::Value& result = results["runs"][run];
            const std::string fault =
                results.isNull() ? "the game crashed in this run or another of the level" : result["fault"].asString();
            tally.add(result, !fault.empty());
            if (fault.empty()) continue;
            ++stuck;
            writeReplay(options, makePlay(options, levels[index], run), fault, result["script"]);
        }
        tally.print(levels[index]);
    };
    forkEach(static_cast<int>(levels.size()), options.jobs, playAllRuns, report);
    return stuck;
}

}  // namespace playtest
