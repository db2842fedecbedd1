/*
 * Holds the state around the level being played: boosters, goals, what has been gathered towards
 * them, and the level's configuration. The configuration is loaded on first request and cached by
 * level number. Size, mode, drop weights and the ice count are all read through that cache, so a
 * new folder or file has to drop it. The target and gather lists are a pair: single lookups search
 * by type, but completion compares them by position.
 */
#include "game/state/ZUVODataManagers.h"

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "framework/core/JsonDictConverter.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_StringTools.h"
#include "framework/core/Utilities.h"
#include "game/state/LevelCheck.h"
#include "game/state/LevelView.h"
#include "game/state/ZUVOSoundsPlayer.h"

using namespace engine;
using namespace Brelith;

namespace {

constexpr const char* kGoalTypeKey = "candyType";
constexpr const char* kGoalCountKey = "candyNum";
// Tells a missing goal from one whose count is 0.
constexpr int kNoGoal = -1;
constexpr float kChestScale = 0.943f;

constexpr std::pair<const char*, ToolType> kBoosters[] = {
    {"item_removeOne.png", DigOne},
    {"item_hornBomb.png", DigRow},
    {"item_vertBomb.png", Shuffle},
    {"item_colorBomb.png", ToolType::Color},
};

/// `kNoGoal` without a goal.
int countOf(const Dictionary* goal) {
    return goal ? LevelView(goal).number(kGoalCountKey) : kNoGoal;
}

// Returns the first entry of the type. A null list ends the loop at once, and null entries are
// passed over.
Dictionary* findGoal(const Array* goals, CandyType type) {
    for (int i = 0; goals && i < goals->count(); ++i) {
        Dictionary* goal = goals->at<Dictionary>(i);
        if (goal && LevelView(goal).number(kGoalTypeKey) == type) return goal;
    }
    return nullptr;
}

}  // namespace

ZUVODataManagers::ZUVODataManagers() = default;
ZUVODataManagers::~ZUVODataManagers() = default;

ZUVODataManagers* ZUVODataManagers::getInstance() {
    static ZUVODataManagers* instance = nullptr;
    if (!instance) {
        // The pointer is set before init runs, so a getInstance call made during init gets this
        // object and doesn't start a second one.
        instance = new ZUVODataManagers;
        instance->init();
    }
    return instance;
}

bool ZUVODataManagers::init() {
    m_soundsPlayer = ZUVOSoundsPlayer::create();
    m_candyTarget = Array::create();
    m_candyGather = Array::create();
    m_freeCoinsCount = kDailyFreeCoins;
    m_fChestScale = kChestScale;
    m_curDate = getCurrentDate();
    m_addThreeVedioCount = 1;
    return VELDRIM_initTheKjhgfdBoosters();
}

bool ZUVODataManagers::VELDRIM_initTheKjhgfdBoosters() {
    // Starts a new list, so calling this again replaces the boosters with one of each kind and
    // doesn't add to them.
    m_boosters = Array::create();
    for (const auto& [picture, tool] : kBoosters) {
        const Ref<Dictionary> booster = Dictionary::create();
        booster->setString("boosterName", picture);
        booster->set("boosterNumber", JsonDictNumber::create(1));
        booster->set("boosterKind", JsonDictNumber::create(tool));
        m_boosters->add(booster);
    }
    return true;
}

void ZUVODataManagers::setBoosters(Array* boosters) {
    if (boosters == m_boosters.get()) return;
    log::debug("Set boosters!");
    m_boosters = boosters;
}

void ZUVODataManagers::setIsMonsterBeKilled(bool killed) {
    log::debug("%d", killed);
    m_isMonsterBeKilled = killed;
}

Ref<Array> ZUVODataManagers::VELDRIM_randomKjhgfdArrayItems(const Array* items) const {
    // Shuffles a copy, so the caller's list keeps its order. Null gives an empty list.
    Ref<Array> shuffled = items ? items->copy() : Array::create();
    // Walks down from the end and swaps each place with one at or below it. With four items, i is
    // 3, 2 and 1, and i + 1 in the remainder lets an item stay where it is.
    for (int i = shuffled->count() - 1; i > 0; --i) {
        shuffled->exchange(i, Lib_MathTools::VELDRIM_randKjhgfdIntNum() % (i + 1));
    }
    return shuffled;
}

// The level's file

Dictionary* ZUVODataManagers::getCurrentLevelConfig() {
    const int level = getCurrentLevel();
    if (m_cachedLevel != level) {
        // Set before loading, so a level that fails to load is remembered as well and isn't read
        // and logged again on every call.
        m_cachedLevel = level;
        loadLevel(level);
    }
    return m_levelConfig;
}

const std::string& ZUVODataManagers::currentLevelError() {
    // Called for its effect: it brings the error text up to date with the current level.
    getCurrentLevelConfig();
    return m_levelError;
}

void ZUVODataManagers::loadLevel(int level) {
    const std::string path = levelPath(level);
    const std::optional<std::string> text = Files::instance().read(path);
    m_levelConfig = text ? JsonDictConverter::sharedConverter()->dictionaryFrom(*text) : nullptr;
    // Used only when there is no dictionary: with text the parsing failed, without it the reading
    // did.
    const char* unreadable = text ? "not a JSON object" : "the file is missing or can't be read";
    const std::string fault = m_levelConfig ? findLevelFault(*m_levelConfig) : unreadable;
    // Cleared before the early return, so a good level doesn't keep the error of the one before.
    m_levelError.clear();
    if (fault.empty()) return;

    // A level that parses but has a fault is dropped too, so callers get null for it just as for a
    // missing file.
    m_levelConfig = nullptr;
    m_levelError = path + ": " + fault;
    log::warning("JSON:%s", m_levelError.c_str());
}

std::string ZUVODataManagers::levelPath(int level) const {
    // A chosen file wins over the folder and the number, so every level then reads that same file.
    if (!m_levelFile.empty()) return m_levelFile;
    // The number is padded to three digits: level 7 gives "ZUVOstage007.txt".
    return m_levelFolder + Lib_StringTools::VELDRIM_formatKjhgfd("ZUVOstage%03u.txt", static_cast<unsigned>(level));
}

void ZUVODataManagers::setLevelFolder(const std::string& folder) {
    // Made absolute so that a later change of working directory doesn't matter. Joining "" adds
    // the closing separator, which levelPath needs because it simply puts the file's name behind
    // the folder.
    m_levelFolder = folder.empty() ? folder : (std::filesystem::absolute(folder) / "").string();
    dropCachedLevel();
}

void ZUVODataManagers::setLevelFile(const std::string& path) {
    // An empty path stays empty, which hands the choice back to the folder and the level number.
    m_levelFile = path.empty() ? path : std::filesystem::absolute(path).string();
    dropCachedLevel();
}

int ZUVODataManagers::levelNumber(const char* key) {
    return LevelView(getCurrentLevelConfig()).number(key);
}

int ZUVODataManagers::getBoxWidth() {
    return levelNumber("boxWidth");
}

int ZUVODataManagers::getBoxHeight() {
    return levelNumber("boxHeight");
}

int ZUVODataManagers::getGameMode() {
    return levelNumber("gameModeName");
}

int ZUVODataManagers::getProbOfDropableThings(CandyType type) {
    for (const auto& [item, key] : kDropWeights) {
        if (item == type) return levelNumber(key);
    }
    return 0;
}

int ZUVODataManagers::getJerryGoal() {
    const LevelView level(getCurrentLevelConfig());
    int iced = 0;
    for (int y = 0; y < getBoxHeight(); ++y) {
        for (int x = 0; x < getBoxWidth(); ++x) {
            // Ice counts only where the cell has a tile, so a cover set over a hole doesn't raise
            // the goal.
            if (level.cell("tile_bg", x, y) != TileNone && isIceCover(level.cell<CoverType>("tile_jelly", x, y)))
                ++iced;
        }
    }
    return iced;
}

// Goals

void ZUVODataManagers::setCandyTarget(Array* targets) {
    if (targets == m_candyTarget.get()) return;
    log::debug("Set candy target!");
    m_candyTarget = targets;
}

Array* ZUVODataManagers::getCandyGather() {
    log::debug("getCandyGather called!");
    return m_candyGather;
}

int ZUVODataManagers::getCandyTargetNum(CandyType type) const {
    return countOf(findGoal(m_candyTarget, type));
}

int ZUVODataManagers::getCandyGatherNum(CandyType type) const {
    return countOf(findGoal(m_candyGather, type));
}

void ZUVODataManagers::setCandyGather(int count, CandyType type) {
    // Replaces the count and doesn't add to it. A type that the gather list lacks is ignored, not
    // appended.
    if (Dictionary* goal = findGoal(m_candyGather, type)) goal->set(kGoalCountKey, JsonDictNumber::create(count));
}

bool ZUVODataManagers::isGoal(CandyType type) const {
    return findGoal(m_candyTarget, type) != nullptr;
}

bool ZUVODataManagers::isCompleteGather() const {
    for (int i = 0; m_candyTarget && i < m_candyTarget->count(); ++i) {
        // Compares by position, so the gather list must have the targets' order and at least their
        // length. One goal that falls short settles it: 19 gathered of 20 gives false.
        if (countOf(m_candyTarget->at<Dictionary>(i)) > countOf(m_candyGather->at<Dictionary>(i))) return false;
    }
    // Reached once every listed goal is met, or when there are none; the separate jerry count must
    // then have reached its goal too.
    return m_jerryClear >= m_jerryGoal;
}
