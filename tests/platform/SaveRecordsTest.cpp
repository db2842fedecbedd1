/*
 * Checks how a player's progress is loaded, saved and sent to the cloud, using a Diary whose whole
 * save is one string. A test puts records under a user's id in the local store, gives the phone an
 * account with a cloud record, loads, and compares the page, the stored text and the uploads asked
 * of the Java side. A load settles whose progress it is and from which version it counts; later
 * saves keep to that owner until the next load. Several tests therefore change the user between a
 * load and a save.
 */
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_SavaDataListener.h"
#include "platform/NativeEntries.h"
#include "tests/support/PlatformTest.h"

using namespace Brelith;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The guest's user id, which is also the store key of the guest's record.
const std::string kGuest = "ZUVOUsersManager";

// Tests compare this text exactly, down to the line break at its end. The text goes in unescaped,
// so it must hold no quote or backslash.
std::string record(int version, const std::string& text) {
    return R"({"Lib_Data":")" + text + R"(","version":)" + std::to_string(version) + "}\n";
}

// The version is expected twice, inside the record and as an argument of its own.
std::string upload(int version, const std::string& text) {
    return "savaNetData(" + record(version, text) + "," + std::to_string(version) + ")";
}

/// Restores from any text but an empty one or one that starts with '!'.
struct Diary : Lib_SavaDataListener {
    std::string VELDRIM_getKjhgfdJsonData() override { return page; }
    bool VELDRIM_setKjhgfdDataWithJson(std::string text) override {
        // A refusal leaves the page untouched, so a first start on junk still saves "new".
        if (text.empty() || text.starts_with('!')) return false;
        page = text;
        return true;
    }

    std::string page = "new";
};

struct SaveRecords : PlatformTest {
    SaveRecords() { startServices(); }

    // Taking the calls also clears them, so each check sees just the uploads since the one before.
    std::vector<std::string> uploads() { return java->take("savaNetData"); }

    Diary diary;
};

TEST_F(SaveRecords, LoadTakesTheBestRecordAndLosesNeither) {
    // 1e30 fits no int, so the whole text counts as unreadable although its data could be
    // restored.
    const std::string halfRecord = R"({"Lib_Data":"local","version":1e30})";
    // The higher version wins, and a tie shows the cloud's page without rewriting the store. Bare
    // text has no version: it beats even cloud version 99 and goes up as 99 + 1 = 100. Local text
    // that cannot be restored is copied whole before the cloud's record replaces it. A newer cloud
    // record that cannot be restored is not uploaded over, while a cloud value that is no record
    // at all counts as none, so local version 4 goes up.
    const struct {
        const char* name;
        std::string local, cloud;
        std::string page, stored, copy;
        std::vector<std::string> uploads;
    } cases[] = {
        {"newer local", record(9, "local"), record(4, "cloud"), "local", record(9, "local"), "", {upload(9, "local")}},
        {"newer cloud", record(4, "local"), record(9, "cloud"), "cloud", record(9, "cloud"), "", {}},
        {"tie", record(4, "local"), record(4, "cloud"), "cloud", record(4, "local"), "", {}},
        {"bare text", "local", record(99, "cloud"), "local", "local", "", {upload(100, "local")}},
        {"corrupt local", "!junk", record(4, "cloud"), "cloud", record(4, "cloud"), "!junk", {}},
        {"corrupt and outranked", "!junk", record(200, "cloud"), "cloud", record(200, "cloud"), "!junk", {}},
        {"corrupt inside", record(9, "!junk"), record(4, "cloud"), "cloud", record(4, "cloud"), record(9, "!junk"), {}},
        {"half a record", halfRecord, record(4, "cloud"), "cloud", record(4, "cloud"), halfRecord, {}},
        {"corrupt cloud", record(4, "local"), record(9, "!junk"), "local", record(4, "local"), "", {}},
        {"cloud is a list", record(4, "local"), "[1]", "local", record(4, "local"), "", {upload(4, "local")}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string user = test.name;
        // The case's name serves as the user id, so no case finds the records of another.
        store.setString(user, test.local);
        setAccount(user, test.cloud);
        diary.VELDRIM_loadKjhgfdData();
        EXPECT_EQ(diary.page, test.page);
        EXPECT_EQ(store.getString(user), test.stored);
        EXPECT_EQ(store.getString(user + "_unreadable"), test.copy);
        EXPECT_EQ(uploads(), test.uploads);
    }
}

TEST_F(SaveRecords, EveryUnreadableValueIsKeptAndTheFreshStartIsVersionOne) {
    for (const char* junk : {"!first", "!second"}) {
        store.setString(kGuest, junk);
        diary.VELDRIM_loadKjhgfdData();
        diary.VELDRIM_savaKjhgfdData();
        EXPECT_EQ(store.getString(kGuest), record(1, "new"));
        // This raises the version to 2, so the next round shows that loading junk starts the count
        // again.
        diary.VELDRIM_savaKjhgfdData();
    }
    EXPECT_EQ(store.getString(kGuest + "_unreadable"), "!first");
    EXPECT_EQ(store.getString(kGuest + "_unreadable2"), "!second");
    EXPECT_FALSE(store.contains(kGuest + "_unreadable3"));
}

TEST_F(SaveRecords, TheCloudGetsEveryTenthVersionAndEveryPurchaseButNothingFromAGuest) {
    diary.VELDRIM_loadKjhgfdData();
    diary.VELDRIM_savaKjhgfdData(200);
    EXPECT_EQ(store.getString(kGuest), record(200, "new"));
    EXPECT_FALSE(store.contains("LastLoginUser"));
    EXPECT_THAT(uploads(), IsEmpty());

    setAccount("ann", record(5, "ann"));
    diary.VELDRIM_loadKjhgfdData();
    // These saves make versions 6 to 16. The ten are counted from the loaded version 5, so 15 is
    // uploaded and 10 is not; the purchase then gives 16 + 200 = 216.
    for (int i = 0; i < 11; ++i) diary.VELDRIM_savaKjhgfdData();
    diary.VELDRIM_savaKjhgfdData(200);
    EXPECT_THAT(uploads(), ElementsAre(upload(15, "ann"), upload(216, "ann")));
}

TEST_F(SaveRecords, ANewAccountInheritsTheGuestsProgressAndIsFoundAgainOffline) {
    store.setString(kGuest, record(7, "guest"));
    setAccount("ann");
    diary.VELDRIM_loadKjhgfdData();
    EXPECT_THAT(uploads(), ElementsAre(upload(7, "guest")));
    diary.page = "ann";
    diary.VELDRIM_savaKjhgfdData();

    setAccount("");
    Diary nextLaunch;
    nextLaunch.VELDRIM_loadKjhgfdData();
    EXPECT_EQ(nextLaunch.page, "ann");
    EXPECT_THAT(java->take("getNetSavaData"), IsEmpty());
}

TEST_F(SaveRecords, ASaveBetweenLoginAndReloadLeavesTheAccountAlone) {
    store.setString(kGuest, record(50, "guest"));
    store.setString("ann", record(3, "ann"));
    diary.VELDRIM_loadKjhgfdData();

    setAccount("ann", record(3, "ann"));
    native::JniApi::nativeSetCommonInfoUserId("ann");
    step();
    // The guest's record is the one loaded, so it grows to 50 + 200 = 250 although the user is
    // already ann.
    diary.VELDRIM_savaKjhgfdData(200);
    EXPECT_EQ(store.getString(kGuest), record(250, "guest"));
    EXPECT_THAT(uploads(), IsEmpty());

    diary.VELDRIM_loadKjhgfdData();
    EXPECT_EQ(diary.page, "ann");
}

TEST_F(SaveRecords, ProgressLoadedOfflineIsNotUploadedOverANewerCloudRecord) {
    store.setString("ann", record(30, "stale"));
    store.setString("LastLoginUser", "ann");
    diary.VELDRIM_loadKjhgfdData();

    setAccount("ann", record(90, "newer"));
    native::JniApi::nativeSetCommonInfoUserId("ann");
    step();
    // Ten saves bring 30 to 40, enough for an upload had the load seen the cloud. Sent now, the
    // stale progress would replace version 90.
    for (int i = 0; i < 10; ++i) diary.VELDRIM_savaKjhgfdData();
    EXPECT_THAT(uploads(), IsEmpty());

    diary.VELDRIM_loadKjhgfdData();
    diary.VELDRIM_savaKjhgfdData(10);
    EXPECT_THAT(uploads(), ElementsAre(upload(100, "newer")));
}

TEST_F(SaveRecords, ASaveBetweenLogoutAndReloadDoesNotBringTheAccountBack) {
    store.setString(kGuest, record(2, "guest"));
    setAccount("ann", record(3, "ann"));
    diary.VELDRIM_loadKjhgfdData();

    setAccount("");
    // The save below must not write ann back into LastLoginUser, or the reload would open ann's
    // record again.
    Lib_CommonInfo::m_sUserId = kGuest;
    store.setString("LastLoginUser", kGuest);
    diary.VELDRIM_savaKjhgfdData();
    diary.VELDRIM_loadKjhgfdData();
    EXPECT_EQ(diary.page, "guest");
    EXPECT_EQ(store.getString("ann"), record(4, "ann"));
}

TEST_F(SaveRecords, APushedCloudRecordNeverCountsBelowZero) {
    services.queueNetData(record(-4, "pushed"));
    step();
    EXPECT_EQ(diary.VELDRIM_getKjhgfdNetDataToLua(), "pushed");
    EXPECT_EQ(diary.VELDRIM_getKjhgfdNetVersion(), 0);
}

TEST(CommonInfo, UnusableTextKeepsTheUser) {
    Lib_CommonInfo::VELDRIM_setKjhgfdCommonInfo(R"({"userid":"ann","IsDebug":-1,"SystemLanaguage":"zh"})");
    EXPECT_TRUE(Lib_CommonInfo::m_bIsNetLogin);
    // Broken text, JSON that is no object, values of the wrong type or range and very deep nesting
    // leave the earlier values alone; the net login flag alone drops.
    const std::string texts[] = {"", "{", "[1]", "7", R"({"userid":5,"IsDebug":4e30})", std::string(5000, '[')};
    for (const std::string& text : texts) {
        Lib_CommonInfo::VELDRIM_setKjhgfdCommonInfo(text);
        EXPECT_EQ(Lib_CommonInfo::m_sUserId, "ann");
        EXPECT_EQ(Lib_CommonInfo::m_sSystemLanague, "zh");
        EXPECT_TRUE(Lib_CommonInfo::m_bIsDebug);
        EXPECT_FALSE(Lib_CommonInfo::m_bIsNetLogin);
    }
}

}  // namespace
