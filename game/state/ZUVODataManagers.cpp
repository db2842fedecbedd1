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
constexpr int kNoGoal = -1;
constexpr float kChestScale = 0.943f;

constexpr std::pair<const char*, ToolType> kBoosters[] = {
    {"item_removeOne.png", DigOne},
    {"item_hornBomb.png", DigRow},
    {"item_vertBomb.png", Shuffle},
    {"item_colorBomb.png", ToolType::Color},
};

int intOf(Object* value, int fallback = 0) {
    const JsonDictNumber* number = as<JsonDictNumber>(value);
    return number ? number->intValue() : fallback;
}

int intAt(const Dictionary* dictionary, const char* key, int fallback = 0) {
    return dictionary ? intOf(dictionary->find(key), fallback) : fallback;
}

Dictionary* findGoal(const Array* goals, CandyType type) {
    for (int i = 0; goals && i < goals->count(); ++i) {
        Dictionary* goal = goals->at<Dictionary>(i);
        if (goal && intAt(goal, kGoalTypeKey, kNoGoal) == type) return goal;
    }
    return nullptr;
}

}  // namespace

ZUVODataManagers::ZUVODataManagers() = default;
ZUVODataManagers::~ZUVODataManagers() = default;

ZUVODataManagers* ZUVODataManagers::getInstance() {
    static ZUVODataManagers* instance = nullptr;
    if (!instance) {
        instance = new ZUVODataManagers;
        instance->init();
    }
    return instance;
}

bool ZUVODataManagers::init() {
    m_pSoundsPlayer = ZUVOSoundsPlayer::create();
    m_pCandyTarget = Array::create();
    m_pCandyGather = Array::create();
    m_nFreeCoinsCount = kDailyFreeCoins;
    m_fChestScale = kChestScale;
    m_sCurDate = getCurrentDate();
    m_nAddThreeVedioCount = 1;
    return VELDRIM_initTheKjhgfdBoosters();
}

bool ZUVODataManagers::VELDRIM_initTheKjhgfdBoosters() {
    m_pBoosters = Array::create();
    for (const auto& [picture, tool] : kBoosters) {
        const Ref<Dictionary> booster = Dictionary::create();
        booster->setString("boosterName", picture);
        booster->set("boosterNumber", JsonDictNumber::create(1));
        booster->set("boosterKind", JsonDictNumber::create(tool));
        m_pBoosters->add(booster);
    }
    return true;
}

void ZUVODataManagers::setBoosters(Array* boosters) {
    if (boosters == m_pBoosters.get()) return;
    log::debug("Set boosters!");
    m_pBoosters = boosters;
}

void ZUVODataManagers::setIsMonsterBeKilled(bool killed) {
    log::debug("%d", killed);
    m_bIsMonsterBeKilled = killed;
}

Ref<Array> ZUVODataManagers::VELDRIM_randomKjhgfdArrayItems(const Array* items) const {
    const Ref<Array> shuffled = items ? items->copy() : Array::create();
    for (int i = shuffled->count() - 1; i > 0; --i) {
        shuffled->exchange(i, Lib_MathTools::VELDRIM_randKjhgfdIntNum() % (i + 1));
    }
    return shuffled;
}

// The level's file

Dictionary* ZUVODataManagers::getCurrentLevelConfig() {
    const int level = getCurrentLevel();
    if (m_cachedLevel != level) {
        m_cachedLevel = level;
        loadLevel(level);
    }
    return m_pLevelConfig;
}

const std::string& ZUVODataManagers::currentLevelError() {
    getCurrentLevelConfig();
    return m_sLevelError;
}

void ZUVODataManagers::loadLevel(int level) {
    const std::string path = levelPath(level);
    const std::optional<std::string> text = Files::instance().read(path);
    m_pLevelConfig = text ? JsonDictConverter::sharedConverter()->dictionaryFrom(*text) : nullptr;
    const char* unreadable = text ? "not a JSON object" : "the file is missing or can't be read";
    const std::string fault = m_pLevelConfig ? findLevelFault(*m_pLevelConfig) : unreadable;
    m_sLevelError.clear();
    if (fault.empty()) return;

    m_pLevelConfig = nullptr;
    m_sLevelError = path + ": " + fault;
    log::warning("JSON:%s", m_sLevelError.c_str());
}

std::string ZUVODataManagers::levelPath(int level) const {
    if (!m_sLevelFile.empty()) return m_sLevelFile;
    return m_sLevelFolder + Lib_StringTools::VELDRIM_formatKjhgfd("ZUVOstage%03u.txt", static_cast<unsigned>(level));
}

void ZUVODataManagers::setLevelFolder(const std::string& folder) {
    m_sLevelFolder = folder.empty() ? folder : (std::filesystem::absolute(folder) / "").string();
    dropCachedLevel();
}

void ZUVODataManagers::setLevelFile(const std::string& path) {
    m_sLevelFile = path.empty() ? path : std::filesystem::absolute(path).string();
    dropCachedLevel();
}

int ZUVODataManagers::levelNumber(const char* key) {
    return intAt(getCurrentLevelConfig(), key);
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
            if (level.cell("tile_bg", x, y) != TileNone && isIceCover(level.cell<CoverType>("tile_jelly", x, y)))
                ++iced;
        }
    }
    return iced;
}

// Goals

void ZUVODataManagers::setCandyTarget(Array* targets) {
    if (targets == m_pCandyTarget.get()) return;
    log::debug("Set candy target!");
    m_pCandyTarget = targets;
}

Array* ZUVODataManagers::getCandyGather() {
    log::debug("getCandyGather called!");
    return m_pCandyGather;
}

int ZUVODataManagers::getCandyTargetNum(CandyType type) const {
    return intAt(findGoal(m_pCandyTarget, type), kGoalCountKey, kNoGoal);
}

int ZUVODataManagers::getCandyGatherNum(CandyType type) const {
    return intAt(findGoal(m_pCandyGather, type), kGoalCountKey, kNoGoal);
}

void ZUVODataManagers::setCandyGather(int count, CandyType type) {
    if (Dictionary* goal = findGoal(m_pCandyGather, type)) goal->set(kGoalCountKey, JsonDictNumber::create(count));
}

bool ZUVODataManagers::isGoal(CandyType type) const {
    return findGoal(m_pCandyTarget, type) != nullptr;
}

bool ZUVODataManagers::isCompleteGather() const {
    for (int i = 0; m_pCandyTarget && i < m_pCandyTarget->count(); ++i) {
        const int needed = intAt(m_pCandyTarget->at<Dictionary>(i), kGoalCountKey);
        if (needed > intAt(m_pCandyGather->at<Dictionary>(i), kGoalCountKey)) return false;
    }
    return m_nJerryClear >= m_nJerryGoal;
}
