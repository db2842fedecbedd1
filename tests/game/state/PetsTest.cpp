/*
 * Checks how pets are drawn, collected and spent on group rewards, and how their counts are read
 * from a text. That text starts with a 0, followed by the count of pet 1, pet 2 and so on, so a
 * pet's number is its position.
 */
#include <array>
#include <cstdlib>

#include "engine/io/Store.h"
#include "game/state/ZUVO_PetsManager.h"
#include "tests/support/EngineTest.h"

namespace {

struct Pets : EngineTest {
    ZUVO_PetsManager& pets = *ZUVO_PetsManager::getInstance();
};

TEST_F(Pets, TheFirstIsCertainAndIsCollectedOnce) {
    EXPECT_EQ(pets.VELDRIM_getRandomKjhgfdPetType(false), 1);
    // Collecting uses up the drawn pet, so the second call adds nothing.
    pets.VELDRIM_petKjhgfdCollected();
    pets.VELDRIM_petKjhgfdCollected();
    EXPECT_EQ(pets.VELDRIM_getKjhgfdJsonData().substr(0, 6), "0,1,0,");
    // 41 numbers of one digit and 40 commas make 81 characters.
    EXPECT_EQ(pets.VELDRIM_getKjhgfdJsonData().size(), 81u);
}

TEST_F(Pets, LaterOnesAreRarerAndAReplayHasOneInThree) {
    constexpr int kWeights[] = {10, 4, 3, 2, 1};
    constexpr int kDrawsPerWeight = 2000;
    std::srand(1);
    pets.VELDRIM_initWithKjhgfdJson("0");
    for (const bool isNewLevel : {true, false}) {
        std::array<int, ZUVO_PetsManager::kPetCount + 1> drawn{};
        // Eight pets share each weight, so the weights sum to 8 x 20 = 160. A replay needs three
        // times the draws, as two in three give 0, no pet.
        const int draws = kDrawsPerWeight * (isNewLevel ? 160 : 480);
        for (int i = 0; i < draws; ++i) ++drawn.at(pets.VELDRIM_getRandomKjhgfdPetType(isNewLevel));

        EXPECT_EQ(drawn[0] == 0, isNewLevel);
        for (int pet = 1; pet <= ZUVO_PetsManager::kPetCount; ++pet) {
            const int expected = kWeights[(pet - 1) / 8] * kDrawsPerWeight;
            EXPECT_NEAR(drawn[pet], expected, expected / 10) << pet;
        }
    }
}

TEST_F(Pets, AGroupsRewardCostsOneOfEachOfItsPets) {
    // Group 2 is pets 5 to 8, with counts 1, 2, 1, 1 that become 0, 1, 0, 0. Group 1 fails for
    // want of pet 4, and 0 and 11 are no groups.
    pets.VELDRIM_initWithKjhgfdJson("0,9,9,9,0,1,2,1,1,7");
    for (const int group : {0, 1, 3, 11}) EXPECT_FALSE(pets.VELDRIM_claimRewardKjhgfdOfGroup(group)) << group;
    EXPECT_TRUE(pets.VELDRIM_claimRewardKjhgfdOfGroup(2));
    EXPECT_FALSE(pets.VELDRIM_claimRewardKjhgfdOfGroup(2));
    EXPECT_EQ(pets.VELDRIM_getKjhgfdJsonData().substr(0, 21), "0,9,9,9,0,0,1,0,0,7,0");
}

TEST_F(Pets, OverlongAndOlderFormsAreRead) {
    // Counts beyond pet 40 are dropped. The older keys count from 0, so 39 is pet 40.
    std::string overlong = "0";
    for (int count = 1; count <= 60; ++count) overlong += "," + std::to_string(count);
    pets.VELDRIM_initWithKjhgfdJson(overlong);
    EXPECT_EQ(pets.VELDRIM_getPetKjhgfdCounts(40), 40);
    EXPECT_EQ(pets.VELDRIM_getPetKjhgfdCounts(41), 0);

    engine::Store::instance().setInt("petadgdfhfghj39", 6);
    pets.VELDRIM_initOldKjhgfdData();
    EXPECT_EQ(pets.VELDRIM_getPetKjhgfdCounts(40), 6);
}

}  // namespace
