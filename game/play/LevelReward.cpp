/*
 * Settles a won level in one pass: it works out stars and coins from the level's cost and stored
 * state, pays them into the profile, collects the pet that was met and saves. The two managers are
 * singletons, so the result returned is a record of what has already been paid, and a second call
 * would pay again. Saving comes last so that it covers every change.
 */
#include "game/play/LevelReward.h"

#include <algorithm>

#include "game/play/LevelGoals.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "platform/ZUVO_Analytics.h"

namespace {

/// Finishing, and each new star, pay back this share of the entry cost.
constexpr float kCostShare = 0.1f;

int collectPet(ZUVOUsersManager& profile) {
    ZUVO_PetsManager& pets = *ZUVO_PetsManager::getInstance();
    const int met = pets.VELDRIM_getNowKjhgfdPetID();
    pets.VELDRIM_petKjhgfdCollected();
    // Pet numbers start at 1, because 0 stands for no pet. The pet is collected before this loop,
    // so its new count is included.
    for (int pet = 1; pet <= ZUVO_PetsManager::kPetCount; ++pet) {
        if (pets.VELDRIM_getPetKjhgfdCounts(pet) > 0) profile.VELDRIM_lockKjhgfdPets(pet);
    }
    return met;
}

}  // namespace

LevelReward settleWonLevel() {
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    ZUVOUsersManager& profile = *ZUVOUsersManager::getInstance();
    const int level = data.getCurrentLevel();
    const auto cost = static_cast<float>(levelEntryCost());
    ZUVO_Analytics::finishALevel(level);

    LevelReward reward;
    reward.stars = starsForScore();
    const LevelState earned{LevelOpen + reward.stars};
    // The stored state must be read before it is overwritten below. With two stars stored and
    // three earned, one star is new, and at a cost of 50 it pays 1 * 0.1 * 50 = 5 coins. A worse
    // result gives a negative difference, which becomes 0.
    const int newStars = std::max(0, earned - data.getCurrentLevelState());
    reward.starCoins = static_cast<int>(static_cast<float>(newStars) * kCostShare * cost);
    reward.completionCoins = static_cast<int>(cost * kCostShare);
    reward.bombCoins = static_cast<int>(data.VELDRIM_getRewardCoinsForKjhgfdBombs());

    // The map shows the latest result, also when an earlier one was better.
    data.setCurrentLevelState(earned);
    ZUVO_Analytics::getCoinsBonus(reward.totalCoins(), Bonus_LevelEnd);
    profile.VELDRIM_addCurrentKjhgfdCoin(reward.totalCoins());
    profile.VELDRIM_setActiveKjhgfdStage(level);
    ZUVO_TasksManager::getInstance()->VELDRIM_completeKjhgfdLevel(level);
    reward.pet = collectPet(profile);
    profile.VELDRIM_savaKjhgfdData();
    return reward;
}
