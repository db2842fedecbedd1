/*
 * Checks that a save can be read into named members and compared with what the running game holds.
 * The fixture fills the game's singletons, saved() has the profile write its JSON, and
 * differences() reads that JSON back and names the members on which save and game disagree. The
 * tests compare an untouched save, then saves edited while the game stays as it was, and last feed
 * in values that the reader must refuse with std::runtime_error.
 */
#include "framework/core/Lib_TimeTools.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "tests/support/GameTest.h"
#include "tools/monkey/ProfileMembers.h"

#include <json/reader.h>
#include <json/value.h>

#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using monkey::Members;

ZUVOUsersManager& profile() {
    return *ZUVOUsersManager::getInstance();
}

/// A player with a little of everything that the save holds: stars, heads, pets and a task in each slot.
class SaveReading : public GameTest {
protected:
    SaveReading() {
        boot();
        profile().VELDRIM_setKjhgfdLevelState(1, LevelThreeStars);
        profile().VELDRIM_setKjhgfdLevelState(2, LevelOpen);
        profile().VELDRIM_lockKjhgfdPets(3);
        profile().VELDRIM_setIsNewlockKjhgfdPets(3, true);
        // The numbers are indexed by pet, so the 5 at index 3 belongs to pet 3, which a later test
        // turns into 4.
        ZUVO_PetsManager::getInstance()->VELDRIM_initWithKjhgfdJson("0,2,0,5");
        // Read once, so that both tasks are created with the same timestamp.
        const long long now = Brelith::Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
        for (const int slot : {0, 1}) ZUVO_TasksManager::getInstance()->VELDRIM_creatKjhgfdTask(slot, now);
    }

    static Json::Value saved() {
        Json::Value profileJson;
        std::istringstream text(profile().VELDRIM_getKjhgfdJsonData());
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. A parse failure marks the test as failed but does not stop
        // it.
        EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), text, &profileJson, nullptr));
        return profileJson;
    }

    /// The names of the members in which the game holds otherwise than the save says.
    static std::set<std::string> differences(const Json::Value& save) {
        const Members read = monkey::membersOfSave(save);
        const Members held = monkey::membersHeld(read);
        std::set<std::string> names;
        for (const auto& [name, value] : read) {
            // Names a changed value and also a member that the game does not hold, such as
            // m_nUnknown.
            if (!held.contains(name) || held.at(name) != value) names.insert(name);
        }
        // A member left out of the save is absent from read, so the loop above cannot meet it.
        // With the levels cut to "1+4", level 2 is named here.
        for (const auto& [name, value] : held) {
            if (!read.contains(name)) names.insert(name);
        }
        return names;
    }
};

TEST_F(SaveReading, TheGamesOwnSaveReadsAsWhatItHolds) {
    const Json::Value save = saved();
    EXPECT_EQ(differences(save), std::set<std::string>{});
    const Members read = monkey::membersOfSave(save);
    // Two empty maps would show no differences either, so names from several parts of the save
    // must be present.
    for (const char* member : {"m_mapLevelState 1", "m_mapLockPets 3", "ZUVO_PetsManager pet 3",
                               "ZUVO_TasksInfo 1 m_cTaskConfigInfo m_cTaskRewardCount"}) {
        EXPECT_TRUE(read.contains(member)) << member;
    }
}

TEST_F(SaveReading, EachMemberChangedOrLeftOutIsNamed) {
    const struct {
        const char* member;
        std::function<void(Json::Value&)> change;
    } cases[] = {
        {"m_nSelectPetHead", [](Json::Value& save) { save.removeMember("m_nSelectPetHead"); }},
        {"m_bIsSoundOn", [](Json::Value& save) { save["m_bIsSoundOn"] = !save["m_bIsSoundOn"].asBool(); }},
        {"m_nCurrentCoin", [](Json::Value& save) { save["m_nCurrentCoin"] = save["m_nCurrentCoin"].asInt() + 1; }},
        {"m_mapLevelState 1", [](Json::Value& save) { save["m_mapLevelState"] = "1+3;2+1"; }},
        {"m_mapLevelState 2", [](Json::Value& save) { save["m_mapLevelState"] = "1+4"; }},
        {"m_mapLockPets 3", [](Json::Value& save) { save["m_mapLockPets"] = "0,1,-1;3,1,-1"; }},
        {"ZUVO_PetsManager pet 3",
         [](Json::Value& save) {
             std::string pets = "0,2,0,4";
             // Adds a zero for each pet from 4 up to kPetCount, which makes kPetCount + 1 numbers
             // in all, as index 0 counts too. The string must keep its form, or the reader refuses
             // it before anything is compared.
             for (int pet = 4; pet <= ZUVO_PetsManager::kPetCount; ++pet) pets += ",0";
             save["ZUVO_PetsManager"] = pets;
         }},
        {"ZUVO_TasksInfo 1 m_nTaskRewardCount",
         [](Json::Value& save) {
             // A reference, so that the assignment changes the save itself and not a copy.
             Json::Value& reward = save["ZUVO_TasksInfo"]["ZUVO_TasksInfo"][1]["m_nTaskRewardCount"];
             reward = reward.asInt() + 1;
         }},
        {"ZUVO_TasksInfo 0", [](Json::Value& save) { save["ZUVO_TasksInfo"]["ZUVO_TasksInfo"][0] = Json::Value(); }},
        {"m_nUnknown", [](Json::Value& save) { save["m_nUnknown"] = 1; }},
    };
    for (const auto& [member, change] : cases) {
        // Written anew for each case, so that no change carries over into the next.
        Json::Value save = saved();
        change(save);
        std::set<std::string> found;
        try {
            found = differences(save);
        } catch (const std::runtime_error& refusal) {
            // The refusal is recorded under the member's name and the remaining cases still run.
            ADD_FAILURE() << member << ": " << refusal.what();
        }
        EXPECT_TRUE(found.contains(member)) << member;
    }
}

TEST_F(SaveReading, ASaveOutsideItsFormIsRefused) {
    // A null task is not refused as such: the test above puts one in slot 0 and expects a
    // difference. Here it is appended behind the two slots, one entry too many. "1+4;1+2" is
    // refused for naming level 1 twice.
    const std::function<void(Json::Value&)> changes[] = {
        [](Json::Value& save) { save["m_nCurrentCoin"] = "5000"; },
        [](Json::Value& save) { save["m_nLastHarvestTime"] = 1.5; },
        [](Json::Value& save) { save["m_mapLevelState"] = "1+4;1+2"; },
        [](Json::Value& save) { save["m_mapLevelState"] = "1+9"; },
        [](Json::Value& save) { save["m_mapLevelState"] = "1+4;x"; },
        [](Json::Value& save) { save["m_mapLockPets"] = "0,1,0"; },
        [](Json::Value& save) { save["ZUVO_PetsManager"] = "0,1,2"; },
        [](Json::Value& save) { save["ZUVO_TasksInfo"]["ZUVO_TasksInfo"].append(Json::Value()); },
        [](Json::Value& save) { save["ZUVO_TasksInfo"]["ZUVO_TasksInfo"][0]["m_cTaskClumBoxInfo"] = "1,1+3"; },
    };
    for (std::size_t index = 0; index < std::size(changes); ++index) {
        Json::Value save = saved();
        changes[index](save);
        EXPECT_THROW(monkey::membersOfSave(save), std::runtime_error) << "change " << index;
    }
}

}  // namespace
