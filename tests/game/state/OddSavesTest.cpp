/*
 * Puts odd profile records into the local store, the cloud account or both, loads them, and checks
 * which values survive, what the player is told and which copy is set aside. The fixture prepares
 * one good profile text, and the tests derive their odd ones from it by changing a member or the
 * version. They go through load(), then read the profile, then call alerts(), which runs a frame
 * and takes away what was shown. Soundness counts before version: a good record beats an odd one
 * even when the odd one is newer.
 */
#include <json/value.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "engine/io/StoreFile.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "platform/JsonTools.h"
#include "tests/support/PlatformTest.h"

using namespace Brelith;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The store key of the record that is used while no account is set. Copies set aside go under the
// same key with a suffix.
const std::string kGuest = "ZUVOUsersManager";
// These two differ from the values of a new profile below, so a test can tell a member that was
// kept from one that fell back to its default.
constexpr int kCoins = 777;
constexpr int kStage = 50;
constexpr int kNewCoins = 5000;
constexpr int kNewStage = 1;

// Parts of the English alerts, which is why the fixture sets the language to English first.
const char* const kPartial = "so that part starts afresh";
const char* const kFresh = "whole game starts afresh";
const char* const kCloudPassedOver = "progress on this device is kept";
const char* const kLocalPassedOver = "the cloud's copy is loaded";

// The profile travels as a JSON text inside a JSON object, beside its version, so its own quotes
// are escaped once more.
std::string record(int version, const std::string& text) {
    Json::Value root;
    root["Lib_Data"] = text;
    root["version"] = version;
    return json::compact(root);
}

/// As a writer that leaves the bytes of the text as they are would store it.
std::string rawRecord(int version, const std::string& text) {
    std::string escaped;
    // Quotes are the only thing escaped here, so the text must hold no backslash and no control
    // character.
    for (const char letter : text) escaped += letter == '"' ? std::string("\\\"") : std::string(1, letter);
    return R"({"Lib_Data":")" + escaped + R"(","version":)" + std::to_string(version) + "}";
}

/// Saves and reloads a record, as the game does at each start, and notes what the player was told.
struct OddSaves : PlatformTest {
    OddSaves() {
        startServices();
        ZUVO_GameData::getInstance()->setLanguageByCode("en");
        profile.VELDRIM_reInitKjhgfd();
        profile.VELDRIM_setCurrentKjhgfdCoin(kCoins);
        // Setting a stage as done opens the one after it, so 49 makes 50 the active stage.
        profile.VELDRIM_setActiveKjhgfdStage(kStage - 1);
        // As a save reads once loaded: with a language and the tasks' clock started.
        for (int pass = 0; pass < 2; ++pass) {
            // The text is taken before it is loaded back, so the first pass yields one without
            // what loading adds, and the second yields the settled form. Tests compare with that
            // form exactly.
            good = profile.VELDRIM_getKjhgfdJsonData();
            profile.VELDRIM_setKjhgfdDataWithJson(good);
        }
        // Leaves the profile at its defaults and drops the calls noted so far, so that a test sees
        // only what it causes itself.
        profile.VELDRIM_reInitKjhgfd();
        java->take();
    }

    /// The good profile with one member changed; a null value removes it.
    std::string changed(const char* key, const Json::Value& value) const {
        // Works on a parsed copy, so good stays as it is. A key that the profile does not have is
        // added, which is how a member from the future is made.
        Json::Value root;
        json::parseObject(good, root);
        if (value.isNull()) {
            root.removeMember(key);
        } else {
            root[key] = value;
        }
        return json::compact(root);
    }

    /// The alert waits for the end of a frame.
    void load() {
        // Without this reset, a member that the load passes over would still show the value of the
        // load before instead of its default.
        profile.VELDRIM_reInitKjhgfd();
        profile.VELDRIM_loadKjhgfdData();
    }

    std::vector<std::string> alerts() {
        // The frame has to run first, or the alert would still be waiting. Taking the calls
        // removes them, so a second call lists only newer alerts.
        step();
        return java->take("showAlert");
    }

    ZUVOUsersManager& profile = *ZUVOUsersManager::getInstance();
    std::string good;
};

TEST_F(OddSaves, AnOddLocalRecordKeepsTheDefaultsMemberByMemberAndIsKeptAsItWas) {
    // A member that cannot be used falls back alone: coins of 2147483648, one more than an int
    // holds, give 5000 while the stage stays 50. A fraction is cut, 70.5 to 70, and still counts
    // as odd. Where both numbers survive, as with a level listed twice, the alert is what shows
    // that the oddity was noticed. A version below 1 or a profile without any known member starts
    // everything afresh.
    const struct {
        const char* name;
        std::string stored;
        int coins, stage;
        /// Whether any of it was kept, or the whole profile started afresh.
        const char* told = kPartial;
    } cases[] = {
        {"version 0", record(0, good), kNewCoins, kNewStage, kFresh},
        {"negative version", record(-3, good), kNewCoins, kNewStage, kFresh},
        {"coins beyond a double's int", record(5, changed("m_nCurrentCoin", 1e300)), kNewCoins, kStage},
        {"coins beyond an int", record(5, changed("m_nCurrentCoin", Json::Int64{2147483648})), kNewCoins, kStage},
        {"coins as a text", record(5, changed("m_nCurrentCoin", "12345")), kNewCoins, kStage},
        {"coins with a fraction", record(5, changed("m_nCurrentCoin", 70.5)), 70, kStage},
        {"stage as a text", record(5, changed("m_nActiveStage", "7")), kCoins, kNewStage},
        {"no stage", record(5, changed("m_nActiveStage", Json::nullValue)), kCoins, kNewStage},
        {"no level states", record(5, changed("m_mapLevelState", Json::nullValue)), kCoins, kStage},
        {"no open-game day", record(5, changed("m_bIsOpenGameDay", Json::nullValue)), kCoins, kStage},
        {"no last video time", record(5, changed("m_nLastShowRewardVedioTime", Json::nullValue)), kCoins, kStage},
        {"no heads", record(5, changed("m_mapLockPets", Json::nullValue)), kCoins, kStage},
        {"no pets", record(5, changed("ZUVO_PetsManager", Json::nullValue)), kCoins, kStage},
        {"a level twice", record(5, changed("m_mapLevelState", "1+4;50+1;1+2")), kCoins, kStage},
        {"a level without state", record(5, changed("m_mapLevelState", "1+4;7;50+1")), kCoins, kStage},
        {"tasks in a list", record(5, changed("ZUVO_TasksInfo", Json::arrayValue)), kCoins, kStage},
        {"a language that a save would change",
         rawRecord(5, R"({"m_nActiveStage":50,"m_nCurrentCoin":777,)"
                      "\"m_sSelectLanagerName\":\"s\xc7"
                      "cn\"}"),
         kCoins, kStage},
        {"an empty profile", record(5, "{}\n"), kNewCoins, kNewStage, kFresh},
        {"a bare empty profile", "{}", kNewCoins, kNewStage, kFresh},
        {"only members that no field knows", record(5, R"({"m_sFutureMember":3})"), kNewCoins, kNewStage, kFresh},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Drops the copy that the case before set aside, so that the comparison below can only
        // find this one's.
        store.remove(kGuest + "_unreadable");
        store.setString(kGuest, test.stored);
        load();
        EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), test.coins);
        EXPECT_EQ(profile.VELDRIM_getActiveKjhgfdStage(), test.stage);
        EXPECT_THAT(alerts(), ElementsAre(HasSubstr(test.told)));

        // The save replaces the odd record, after which the copy alone still has the original
        // bytes. The second load then reads a sound record: the same values and no alert.
        profile.VELDRIM_savaKjhgfdData();
        EXPECT_EQ(store.getString(kGuest + "_unreadable"), test.stored);
        load();
        EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), test.coins);
        EXPECT_THAT(alerts(), IsEmpty());
    }
}

TEST_F(OddSaves, ALevelStatesNameWithAFlippedBitIsOddInAStoreOfEitherFormat) {
    namespace fs = std::filesystem;
    std::string flipped = record(5, good);
    const std::size_t name = flipped.find("m_mapLevelState");
    // Without this stop, a name that was not found would turn the next line into a write far
    // outside the text.
    ASSERT_NE(name, std::string::npos);
    // The third letter, m, becomes l, since the two codes differ only in the lowest bit. The
    // record stays valid JSON, but the level states are now missing and an unknown member stands
    // in their place.
    flipped[name + 2] ^= 1;
    const std::string path = data.path() + engine::StoreFile::kFileName;
    // As a store before digests holds it, where no digest can tell that the record changed.
    const auto beforeDigests = [&] {
        // Empties the folder, so that nothing of the store used before stays beside the old
        // database.
        for (const auto& entry : fs::directory_iterator(data.path())) fs::remove_all(entry.path());
        fs::copy_file(fs::path(TRESSIVAL_SOURCE_DIR) / "tests/engine/io/stores/before-digests.sqlite", path);
        data.write("store.lock", "");
        sqlite3* database = nullptr;
        sqlite3_stmt* update = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_prepare_v2(database, "UPDATE entries SET value = ?2 WHERE key = ?1", -1, &update, nullptr),
                  SQLITE_OK);
        // Both values are bound as blobs, and SQLite never takes a blob as equal to a text, so the
        // key matches only an entry stored as a blob. SQLITE_STATIC means that no copy is made:
        // both strings must live until the statement has run.
        sqlite3_bind_blob(update, 1, kGuest.data(), static_cast<int>(kGuest.size()), SQLITE_STATIC);
        sqlite3_bind_blob(update, 2, flipped.data(), static_cast<int>(flipped.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        // An UPDATE that matches no row also ends in SQLITE_DONE, so this count is the proof that
        // the prepared store had an entry for the guest.
        EXPECT_EQ(sqlite3_changes(database), 1);
        sqlite3_finalize(update);
        sqlite3_close(database);
    };
    // Here the store itself writes the changed record, so for the store nothing is wrong with the
    // entry.
    const auto current = [&] {
        ASSERT_EQ(store.open(data.path()), std::nullopt);
        store.setString(kGuest, flipped);
        store.close();
    };
    const struct {
        const char* format;
        std::function<void()> make;
    } cases[] = {{"before digests", beforeDigests}, {"current", current}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.format);
        // The store must be closed before its files are replaced underneath it.
        store.close();
        test.make();
        ASSERT_EQ(store.open(data.path()), std::nullopt);
        // The store reports no damage in either format, so noticing the odd record is left to the
        // profile.
        EXPECT_FALSE(store.wasDamaged());
        load();
        EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), kCoins);
        EXPECT_EQ(profile.VELDRIM_getActiveKjhgfdStage(), kStage);
        EXPECT_THAT(alerts(), ElementsAre(HasSubstr(kPartial)));
        profile.VELDRIM_savaKjhgfdData();
        // The copy reaches the disk, where the odd record would be overwritten.
        store.close();
        // Opening again makes sure that the copy is read from the disk and not from memory.
        ASSERT_EQ(store.open(data.path()), std::nullopt);
        EXPECT_EQ(store.getString(kGuest + "_unreadable"), flipped);
        // The next format goes on in the same folder, where this copy would otherwise still be
        // found.
        store.remove(kGuest + "_unreadable");
    }
}

TEST_F(OddSaves, AGoodRecordLoadsAsBeforeAndSetsNothingAside) {
    // A whole number written as 777.0 is no oddity, unlike the 70.5 above. An unknown member
    // beside known ones is passed over in silence and is gone from the text that the profile gives
    // back.
    for (const std::string& text : {good, changed("m_nCurrentCoin", 777.0), changed("m_sFutureMember", 3)}) {
        store.setString(kGuest, record(5, text));
        load();
        EXPECT_EQ(profile.VELDRIM_getKjhgfdJsonData(), good);
        EXPECT_EQ(profile.VELDRIM_getKjhgfdLocalVersion(), 5);
        profile.VELDRIM_savaKjhgfdData();
        EXPECT_THAT(alerts(), IsEmpty());
        EXPECT_FALSE(store.contains(kGuest + "_unreadable"));
    }
    // The bare text that builds before records stored.
    store.setString(kGuest, good);
    load();
    EXPECT_EQ(profile.VELDRIM_getKjhgfdJsonData(), good);
    EXPECT_THAT(alerts(), IsEmpty());
}

TEST_F(OddSaves, AnOddCloudRecordNeverReplacesAGoodLocalOne) {
    // Three of these carry version 30 against the local 20, so by version alone they would win.
    // The others have version 0 or are no object at all.
    const std::string clouds[] = {record(30, "{}\n"), record(30, changed("m_nActiveStage", 1e300)),
                                  record(30, changed("m_mapLevelState", Json::nullValue)), record(0, good), "[1]"};
    for (const std::string& cloud : clouds) {
        SCOPED_TRACE(cloud);
        // The distance from the start of the array is the index, so the users are ann0 to ann4 and
        // each has its own record and copy.
        const std::string user = "ann" + std::to_string(&cloud - clouds);
        store.setString(user, record(20, good));
        setAccount(user, cloud);
        load();
        EXPECT_EQ(profile.VELDRIM_getActiveKjhgfdStage(), kStage);
        EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), kCoins);
        // The cloud gets the good record at once, so the next start finds nothing odd.
        EXPECT_THAT(java->take("savaNetData"), ElementsAre(HasSubstr("\"version\":20")));
        EXPECT_THAT(alerts(), ElementsAre(HasSubstr(kCloudPassedOver)));
        EXPECT_EQ(store.getString(user + "_unusableCloud"), cloud);

        // With a sound record of the same version in the cloud, the next start has nothing to
        // tell.
        setAccount(user, record(20, good));
        load();
        EXPECT_THAT(alerts(), IsEmpty());
    }
}

TEST_F(OddSaves, ANewAccountWithAnOddCloudRecordCarriesOnFromTheGuest) {
    // Nothing is stored under the account's own name, so the guest's record is the only good one.
    // It goes up to the cloud with its version of 20 unchanged.
    store.setString(kGuest, record(20, good));
    setAccount("ann", record(30, "{}\n"));
    load();
    EXPECT_EQ(profile.VELDRIM_getActiveKjhgfdStage(), kStage);
    EXPECT_THAT(java->take("savaNetData"), ElementsAre(HasSubstr("\"version\":20")));
    EXPECT_THAT(alerts(), ElementsAre(HasSubstr(kCloudPassedOver)));
}

TEST_F(OddSaves, AnOddCloudRecordIsToldOfOnceWhileItStays) {
    setAccount("ann", record(30, "{}\n"));
    store.setString("ann", record(20, good));
    load();
    EXPECT_THAT(alerts(), ElementsAre(HasSubstr(kCloudPassedOver)));
    // The account still returns the same odd record. It is recognised, so there is neither a
    // second alert nor a second, numbered copy.
    load();
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_FALSE(store.contains("ann_unusableCloud2"));
}

TEST_F(OddSaves, AGoodCloudRecordWinsOverANewerOddLocalOne) {
    const std::string odd = record(30, changed("m_nActiveStage", "7"));
    store.setString("ann", odd);
    setAccount("ann", record(20, good));
    load();
    EXPECT_EQ(profile.VELDRIM_getActiveKjhgfdStage(), kStage);
    EXPECT_THAT(alerts(), ElementsAre(HasSubstr(kLocalPassedOver)));
    profile.VELDRIM_savaKjhgfdData();
    EXPECT_EQ(store.getString("ann_unreadable"), odd);
    // The new version is 31, one above the odd record's 30 and not above the cloud's 20, so the
    // saved profile is newer than both.
    EXPECT_EQ(store.getString("ann"), record(31, good));
}

TEST_F(OddSaves, AnOddCloudRecordWithNothingBetterIsTakenAsFarAsItGoes) {
    // Neither the account nor the guest has a local record here, so the odd one is used: the stage
    // is kept, and the coins given as a text fall back to 5000.
    const std::string cloud = record(30, changed("m_nCurrentCoin", "12345"));
    setAccount("ann", cloud);
    load();
    EXPECT_EQ(profile.VELDRIM_getActiveKjhgfdStage(), kStage);
    EXPECT_EQ(profile.VELDRIM_getCurrentKjhgfdCoin(), kNewCoins);
    EXPECT_THAT(alerts(), ElementsAre(HasSubstr(kPartial)));
    EXPECT_EQ(store.getString("ann_unusableCloud"), cloud);
}

}  // namespace
