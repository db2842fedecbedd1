/*
 * Builds a random profile around one drawn stage, so that its parts agree: the levels below are
 * won, the stage itself is open, and the next unlock and the number of pets follow from it. The
 * pets are collected through the live `ZUVO_PetsManager`, so making a profile changes the game's
 * state in memory.
 */
#include "tools/monkey/Profiles.h"

#include "game/state/CommonData.h"
#include "game/state/ProfileFields.h"
#include "game/state/ZUVO_PetsManager.h"
#include "platform/JsonTools.h"
#include "tools/monkey/Dice.h"

#include <json/value.h>

namespace monkey {
namespace {

constexpr int kStages[] = {1, 5, 6, 8, 11, 12, 15, 19, 29, 32, 49, 56, 120, 199, 200, 201, 333, 400, 401};
constexpr int kUnlockStages[] = {6, 12, 20, 30};
constexpr int kPurses[] = {0, 400, 5000, 60000, 2000000};
constexpr int kToolCounts[] = {0, 1, 3, 120};
constexpr int kMostStars = 3;

// The list must ascend, as the first entry not below the stage is taken: 6 gives 6, 7 gives 12,
// and 31 gives -1.
int nextUnlock(int stage) {
    for (const int unlock : kUnlockStages) {
        if (unlock >= stage) return unlock;
    }
    return -1;
}

/// Goes through the game's own collection, which the launch then loads afresh.
std::string collectPets(Dice& dice, int count) {
    ZUVO_PetsManager& pets = *ZUVO_PetsManager::getInstance();
    std::srand(dice.below(INT32_MAX));
    // A stage below the one where pets open makes `count` negative, and no pet is collected.
    for (int pet = 0; pet < count; ++pet) {
        pets.VELDRIM_getRandomKjhgfdPetType(true);
        pets.VELDRIM_petKjhgfdCollected();
    }
    std::string saved = pets.VELDRIM_getKjhgfdJsonData();
    pets.init();
    return saved;
}

}  // namespace

std::string makeProfile(Dice& dice) {
    ProfileFields fields;
    const int stage = dice.pick(kStages);
    fields.m_nActiveStage = stage;
    // One to three stars each. Stage 1 has no level below it, and the loop doesn't run.
    for (int level = 1; level < stage; ++level) {
        fields.m_mapLevelState[level] = LevelState(LevelOpen + 1 + dice.below(kMostStars));
    }
    fields.m_mapLevelState[stage] = LevelOpen;
    while (fields.m_nLotteryLevel < stage) fields.m_nLotteryLevel += CommonData::m_nAddLotteryLevel;
    fields.m_nShowOpenButtonLevel = nextUnlock(stage);
    fields.m_nCurrentCoin = dice.pick(kPurses);
    for (int* count : {&fields.m_nToolFreeToPlayCount, &fields.m_nToolDigOneCount, &fields.m_nToolDigRowCount,
                       &fields.m_nToolShuffleCount, &fields.m_nToolColorCount}) {
        *count = dice.pick(kToolCounts);
    }

    Json::Value profile;
    fields.writeFields(profile);
    profile["ZUVO_PetsManager"] =
        collectPets(dice, stage - ZUVO_PetsManager::getInstance()->VELDRIM_getOpenKjhgfdLevel());
    return json::compact(profile);
}

}  // namespace monkey
