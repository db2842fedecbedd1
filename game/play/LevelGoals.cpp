/*
 * Gathers a level's goals from the data manager into one list, whether they ask for candies or for
 * ice. resetLevelGoals must run when a level begins, as it stores the targets and clears the
 * progress that levelGoals later reads. The list is a snapshot, built anew on each call.
 */
#include "game/play/LevelGoals.h"

#include "framework/core/JsonDictConverter.h"
#include "game/board/ZUVOCandys.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;

namespace {

constexpr const char* kCodeKey = "candyType";
constexpr const char* kCountKey = "candyNum";

Ref<Dictionary> nothingGathered(CandyType code) {
    Ref<Dictionary> entry = Dictionary::create();
    entry->set(kCodeKey, JsonDictNumber::create(code));
    entry->set(kCountKey, JsonDictNumber::create(0));
    return entry;
}

}  // namespace

std::string LevelGoal::frame() const {
    return code == GoalIce ? "cover_ice.png" : ZUVOCandys::picture(code);
}

void resetLevelGoals() {
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    const Dictionary* level = data.getCurrentLevelConfig();
    // A level without a configuration gets an empty list, so levelGoals has something to walk
    // through.
    data.setCandyTarget(level ? Ref<Array>(level->find<Array>("candyTarget")) : Array::create());
    data.setCurrentJerryGoal(isIceMode(data.getGameMode()) ? data.getJerryGoal() : 0);
    data.setCurrentJerryClear(0);

    Array* gathered = data.getCandyGather();
    gathered->clear();
    // Comes last, because levelGoals reads the targets set above. Each goal gets an entry at zero,
    // ice included.
    for (const LevelGoal& goal : levelGoals()) gathered->add(nothingGathered(goal.code));
}

std::vector<LevelGoal> levelGoals() {
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    std::vector<LevelGoal> goals;
    for (Object* entry : *data.getCandyTarget()) {
        const auto* target = as<Dictionary>(entry);
        const CandyType code{target->find<JsonDictNumber>(kCodeKey)->intValue()};
        goals.push_back({code, target->find<JsonDictNumber>(kCountKey)->intValue(), data.getCandyGatherNum(code)});
    }
    // Outside ice mode the reset leaves this goal at 0, and no ice entry is added.
    if (const int ice = static_cast<int>(data.getCurrentJerryGoal()); ice != 0) {
        goals.push_back({GoalIce, ice, static_cast<int>(data.getCurrentJerryClear())});
    }
    return goals;
}

// Tests the highest threshold first, and reaching it exactly counts. A score below the second goal
// still earns one star, so the answer is never 0.
int starsForScore() {
    const ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    const unsigned score = data.getCurrentLevelScore();
    if (score >= data.getCurrentLevelScoreGoal_3()) return kMostStars;
    return score >= data.getCurrentLevelScoreGoal_2() ? 2 : 1;
}

int levelEntryCost() {
    const ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    return data.getCostCoinsToEnterCurrentLevel(data.getCurrentLevel());
}
