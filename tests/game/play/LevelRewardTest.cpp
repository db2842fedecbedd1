/*
 * Checks what the end of a level pays and stores, both through settleWonLevel() and through the
 * win and loss dialogs. The fixture fixes the level, its three score goals and an empty purse, so
 * each expected balance can be worked out by hand. Amounts are compared with the profile as well
 * as with the returned result or the labels, which catches a sum that is shown but not paid.
 */
#include "game/play/LevelReward.h"

#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "game/play/GameUI_GameEnd.h"
#include "game/play/GameUI_GameWin.h"
#include "game/screens/GameUI_Pets.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"

#include <map>
#include <string>

namespace {

// Walks the whole tree and counts texts by their exact string. Hidden nodes count too, as
// visibility isn't looked at.
void countTexts(const engine::Node& node, std::map<std::string, int>& counts) {
    if (const auto* text = dynamic_cast<const engine::Text*>(&node)) ++counts[text->text()];
    for (const engine::Ref<engine::Node>& child : node.children()) countTexts(*child, counts);
}

/// Level 7 costs 1000, and its specials have earned 40.
class LevelEnd : public GameTest {
protected:
    void SetUp() override {
        boot();
        level.setCurrentLevel(7);
        level.setCurrentLevelScoreGoal_1(1000);
        level.setCurrentLevelScoreGoal_2(2000);
        level.setCurrentLevelScoreGoal_3(3000);
        level.VELDRIM_increaseRewardCoinsForKjhgfdBombs(40);
        // With an empty purse, the balance after settling is the payout itself.
        profile.VELDRIM_setCurrentKjhgfdCoin(0);
    }

    // These bind while the fixture is constructed, before SetUp calls boot(), so both singletons
    // must remain the same objects across it.
    ZUVODataManagers& level = *ZUVODataManagers::getInstance();
    ZUVOUsersManager& profile = *ZUVOUsersManager::getInstance();
};

// Finishing pays 100, a new star 100 and the specials 40. Going from one star to three gives 100 +
// 2 * 100 + 40 = 340, while three stars met again leave 140. A score of 10 is far below the first
// goal and still earns one star. The stored state follows the last result even downwards: 1999
// turns three stars into one.
TEST_F(LevelEnd, WinPaysOnlyForNewStarsAndStoresTheLatestResult) {
    const struct {
        LevelState before;
        unsigned score;
        LevelState after;
        int coins;
    } cases[] = {
        {LevelOpen, 10, LevelOneStar, 240},         {LevelOpen, 2000, LevelTwoStars, 340},
        {LevelOneStar, 3000, LevelThreeStars, 340}, {LevelThreeStars, 3000, LevelThreeStars, 140},
        {LevelThreeStars, 1999, LevelOneStar, 140}, {LevelLocked, 10, LevelOneStar, 340},
    };
    for (const auto& [before, score, after, coins] : cases) {
        SCOPED_TRACE(testing::Message() << "state " << before << ", score " << score);
        profile.VELDRIM_setCurrentKjhgfdCoin(0);
        level.setCurrentLevelState(before);
        level.setCurrentLevelScore(score);
        EXPECT_EQ(settleWonLevel().totalCoins(), coins);
        EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), coins);
        EXPECT_EQ(level.getCurrentLevelState(), after);
        EXPECT_EQ(profile.VELDRIM_getActiveKjhgfdStage(), 8);
    }
}

TEST_F(LevelEnd, WinCollectsThePetOnceAndUnlocksItsHead) {
    ZUVO_PetsManager& pets = *ZUVO_PetsManager::getInstance();
    // The drawn pet waits until a win collects it. The first settlement hands it over, the second
    // answers 0, and the count stays at 1.
    const int pet = pets.VELDRIM_getRandomKjhgfdPetType(true);
    EXPECT_EQ(settleWonLevel().pet, pet);
    EXPECT_EQ(settleWonLevel().pet, 0);
    EXPECT_EQ(pets.VELDRIM_getPetKjhgfdCounts(pet), 1);
    EXPECT_TRUE(profile.VELDRIM_getIslockKjhgfdPets(pet));
}

TEST_F(LevelEnd, APetMetAgainCountsOneMoreShownAndStored) {
    ZUVO_PetsManager& pets = *ZUVO_PetsManager::getInstance();
    // Counts that no reward of the pets screen shows as its amount.
    for (const int held : {6, 20}) {
        SCOPED_TRACE(testing::Message() << held << " of each pet held");
        // The leading 0 fills place 0, so that a pet's number is also its place in the list.
        std::string collection = "0";
        for (int pet = 1; pet <= ZUVO_PetsManager::kPetCount; ++pet) collection += "," + std::to_string(held);
        pets.VELDRIM_initWithKjhgfdJson(collection);
        const int pet = pets.VELDRIM_getRandomKjhgfdPetType(true);
        ASSERT_EQ(settleWonLevel().pet, pet);
        EXPECT_EQ(pets.VELDRIM_getPetKjhgfdCounts(pet), held + 1);

        const engine::Ref<GameUI_Pets> screen = GameUI_Pets::create();
        std::map<std::string, int> shown;
        countTexts(*screen, shown);
        // With 6 held, "7" must appear once and "6" on all the other pets. A text that is missing
        // reads as 0 here, since the map's operator[] creates the entry.
        EXPECT_EQ(shown[std::to_string(held + 1)], 1);
        EXPECT_EQ(shown[std::to_string(held)], ZUVO_PetsManager::kPetCount - 1);

        // Resetting and loading again makes the counts below come from the stored profile, not
        // from what the win left in memory.
        profile.VELDRIM_reInitKjhgfd();
        profile.VELDRIM_loadKjhgfdData();
        for (int other = 1; other <= ZUVO_PetsManager::kPetCount; ++other) {
            EXPECT_EQ(pets.VELDRIM_getPetKjhgfdCounts(other), other == pet ? held + 1 : held) << "pet " << other;
        }
    }
}

TEST_F(LevelEnd, LossPaysTheSpecialsAndNothingElse) {
    // Creating the dialog is enough to pay; it is never shown here.
    ASSERT_TRUE(GameUI_GameEnd::create());
    EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), 40);
    EXPECT_EQ(profile.VELDRIM_getActiveKjhgfdStage(), 1);
}

TEST_F(LevelEnd, ATapBeforeTheWonTallyHasRunShowsWhatWasPaid) {
    level.setCurrentLevelState(LevelOpen);
    level.setCurrentLevelScore(3000);
    profile.VELDRIM_setCurrentKjhgfdCoin(5000);
    const engine::Ref<GameUI_GameWin> dialog = GameUI_GameWin::create();
    kit::showDialog(dialog);
    // The player may leave once the continue button shows, while every row still reads 0.
    advance(1.1);
    const auto says = [&](const char* panel, const char* label) {
        // Several panels have a Label_Count, so the search starts in the named panel. A null panel
        // stands for the dialog itself.
        engine::Node* holder = panel ? dialog->find(panel) : dialog.get();
        return drive::textOf(*holder->find(label)).value_or("none");
    };
    ASSERT_TRUE(dialog->find("Label_Tishi")->isVisible());
    ASSERT_EQ(says("Panel_GetStar", "Label_Count"), "0");

    // The tap must bring every row to its final amount: 100 for finishing, 300 for three new stars
    // and 40 for the specials make 440, on top of the 5000 already held.
    tap(engine::Director::instance().visibleRect().center());
    const struct {
        const char* panel;
        const char* label;
        const char* shows;
    } rows[] = {
        {"Panel_GetCompletion", "Label_Count", "100"},
        {"Panel_GetStar", "Label_Count", "300"},
        {"Panel_GetStreaks", "Label_Count", "40"},
        {"Panel_GetWon", "Label_Count", "440"},
        {nullptr, "Label_Coin", "5,440"},
    };
    for (const auto& [panel, label, shows] : rows) EXPECT_EQ(says(panel, label), shows) << label;
    EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), 5440);
}

}  // namespace
