/*
 * Drives the platform services from both sides: tests call the native entries as the phone would,
 * step frames by hand, and then look at the messages heard, the store, the files and the calls
 * made to Java. Answers take effect in a later frame, so a test has to step before it checks.
 * Pictures and the network time come from a loopback server inside the test. The parameterised
 * suites replay the same few answers in different orders, because a phone promises none, and
 * expect one outcome for the user and the picture.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/render/TextureCache.h"
#include "framework/core/Lib_MathTools.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/NativeEntries.h"
#include "tests/support/PlatformTest.h"
#include "tools/harness/LoopbackServer.h"

using namespace Brelith;
using namespace native::JniApi;
using harness::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Services : PlatformTest {
    /// The first draws of both generators after a start-up.
    std::pair<int, int> drawsAfterStartUp() {
        // Start-up seeds the generators, so it has to come before the draws; the braces then
        // evaluate them from left to right.
        services.VELDRIM_initKjhgfdAsynTimeHandle(false, 0);
        return {Lib_MathTools::VELDRIM_randKjhgfdIntNum(), std::rand()};
    }
};

TEST_F(Services, BothGeneratorsFollowTheClockUnlessAHostFixesTheSeed) {
    const auto first = drawsAfterStartUp();
    // The clock moves only when the test moves it, so a second start-up at the same instant must
    // draw the same numbers.
    EXPECT_EQ(drawsAfterStartUp(), first);
    engine::Clock::instance().jump(1);
    const auto later = drawsAfterStartUp();
    EXPECT_NE(later.first, first.first);
    EXPECT_NE(later.second, first.second);

    services.setFixedSeed(7);
    const auto fixed = drawsAfterStartUp();
    // The same jump that changed the draws above must change nothing once the seed is fixed.
    engine::Clock::instance().jump(1);
    EXPECT_EQ(drawsAfterStartUp(), fixed);
}

TEST_F(Services, SubscriptionsArePolledFastOnlyWhileRestoring) {
    startServices();
    advance(25);
    EXPECT_THAT(java->take("toGoodInfoIsSubs"), SizeIs(2));
    // Four polls in 1.8 seconds, against two in the 25 seconds before. Each take clears the
    // record, so every count covers its own span.
    services.VELDRIM_restoreKjhgfdSubs();
    advance(1.8);
    EXPECT_THAT(java->take("toGoodInfoIsSubs"), SizeIs(4));
    services.VELDRIM_stopKjhgfdRestoreSubs();
    advance(9);
    EXPECT_THAT(java->take("toGoodInfoIsSubs"), SizeIs(1));
}

TEST_F(Services, RemainingSubscriptionTimeSurvivesAnyValue) {
    // The first value is above 2147483647 and overflows a signed 32-bit int; the second would be
    // rounded by a double.
    for (const long long time : {2592000000LL, std::numeric_limits<long long>::max()}) {
        nativeSetSubsExpireReminTime(time);
        step();
        EXPECT_EQ(services.VELDRIM_getKjhgfdSubsExpireRemainTime(), time);
    }
}

TEST_F(Services, OnlyASuccessfulAnswerChangesTheAccount) {
    startServices();
    listenTo(MESSAGE_LOGIN_RESULT);
    listenTo(MESSAGE_LOGIN_OUT_RESULT);
    setAccount("ann");

    nativeLoginInResult(false, "refused");
    step(2);
    // The refusal is announced like a success, yet the user stays the guest.
    EXPECT_TRUE(Lib_CommonInfo::isGuest());
    nativeLoginInResult(true, "");
    step(2);
    // The answer itself carries no id: ann comes from the account set on the phone.
    EXPECT_EQ(Lib_CommonInfo::m_sUserId, "ann");
    nativeLoginOutResult(false, "offline");
    step(2);
    EXPECT_TRUE(services.VELDRIM_getKjhgfdIsLoginSuc());
    EXPECT_EQ(services.VELDRIM_getKjhgfdIsLoginError(), "offline");
    EXPECT_THAT(heard, ElementsAre("MESSAGE_LOGIN_RESULT", "MESSAGE_LOGIN_RESULT", "MESSAGE_LOGIN_OUT_RESULT"));
}

TEST_F(Services, ReturningToTheForegroundTakesAFrameOfItsOwnAndPollsAgain) {
    startServices();
    listenTo(MESSAGE_LOGIN_RESULT);
    setAccount("ann");
    const LoopbackServer site([](const std::string&) {
        return LoopbackServer::Reply{200, "", {"Date: Sun, 20 Dec 2026 23:37:49 GMT"}};
    });
    // Has to be set before the time is asked for, so that the question goes to the local server.
    engine::Settings::instance().timeSite = site.url();

    services.VELDRIM_asynKjhgfdNetTime();
    nativeLoginInResult(true, "");
    // The return to the foreground uses up this frame, so the login answer that is already waiting
    // must not be heard yet.
    step();
    EXPECT_THAT(heard, IsEmpty());
    step(3);
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_TRUE(services.VELDRIM_getKjhgfdIsAsynNetTime());
    EXPECT_THAT(java->take("toGoodInfoIsSubs"), SizeIs(1));
    // The server's Date header in Unix seconds; the entry answers in milliseconds, hence the
    // division.
    EXPECT_EQ(nativeGetNowTime() / 1000, 1797809869);
}

TEST_F(Services, TheCloudIsFetchedOnceAfterItsDelay) {
    startServices();
    setFrameSeconds(0.4f);
    nativeToContaingGetNetData(1);
    // Three frames make 1.2 seconds, more than the delay of 1, and still nothing is fetched. The
    // delay runs as if from the end of the first frame: 0.8 after three frames, 1.2 after four.
    step(3);
    EXPECT_THAT(java->take("toGetNetData"), IsEmpty());
    step();
    EXPECT_THAT(java->take("toGetNetData"), SizeIs(1));
    step(5);
    EXPECT_THAT(java->take("toGetNetData"), IsEmpty());
}

struct HeadPicture : PlatformTest {
    HeadPicture() { listenTo(MESSAGE_DOWNLOAD_HEAD_OVER); }

    void download(const std::string& user, const std::string& target) {
        // The user comes first, because a picture is filed under the user who is current when its
        // address arrives.
        nativeSetCommonInfoUserId(user);
        nativeDownLoadHeadUrl(server.url(target));
    }

    LoopbackServer server{[](const std::string& target) {
        // Any target but /face fails with a 404, though it still has a body that could be saved by
        // mistake.
        return LoopbackServer::Reply{target == "/face" ? 200 : 404, "pixels"};
    }};
};

TEST_F(HeadPicture, AHostileIdStaysInTheDataFolder) {
    download("../a/%", "/face");
    step(3);
    // Dots, slashes and the percent sign are escaped in the file name, so the id cannot climb out
    // of the folder. The store keys below keep the id as it is.
    const std::string path = data.path() + "head_%2E%2E%2Fa%2F%25.png";
    EXPECT_EQ(engine::Files::instance().read(path), "pixels");
    EXPECT_EQ(store.getString("../a/%_headPath"), path);
    EXPECT_EQ(store.getString("../a/%_headUrl"), server.url("/face"));
    EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(HeadPicture, ANewOneIsNotHiddenByTheOldTexture) {
    download("ann", "/face");
    step(3);
    const std::string path = data.path() + "head_ann.png";
    // The old texture has to be in the cache first, or the last check would pass without proving
    // anything.
    ASSERT_TRUE(engine::TextureCache::instance().load(path, {1, 1, false}));
    download("ann", "/face");
    step(3);
    EXPECT_FALSE(engine::TextureCache::instance().find(path));
}

TEST_F(HeadPicture, AFailureIsAnnouncedButNotRecorded) {
    download("missing", "/nothing");
    step(3);
    // A directory with the picture's name makes the write fail after a download that succeeded.
    std::filesystem::create_directory(data.path() + "head_blocked.png");
    download("blocked", "/face");
    step(3);
    EXPECT_FALSE(store.contains("missing_headPath"));
    EXPECT_FALSE(store.contains("blocked_headPath"));
    EXPECT_FALSE(store.contains("blocked_headUrl"));
    EXPECT_THAT(heard, SizeIs(2));
}

TEST_F(HeadPicture, ALateOneBelongsToTheUserWhoAskedForIt) {
    download("ann", "/face");
    // The user changes while ann's picture is on its way. It is still filed under ann, but not
    // announced, since bob is now the current user.
    nativeSetCommonInfoUserId("bob");
    step(3);
    EXPECT_EQ(store.getString("ann_headPath"), data.path() + "head_ann.png");
    EXPECT_THAT(heard, IsEmpty());
}

/// Every order of four letters: the answers to a player logged in as ann who logs out and then in as bob.
std::vector<std::string> everyOrder() {
    // The letters must start in ascending order: next_permutation reports the end when it wraps
    // round to that order, so any other start would miss some of the 24.
    std::string order = "HLOU";
    std::vector<std::string> orders;
    do orders.push_back(order);
    while (std::ranges::next_permutation(order).found);
    return orders;
}

/// The answers that a phone may give within one frame: O the logout, U the new user's id, L the login, H the new
/// user's picture. They take effect in the order in which they came.
class AccountAnswers : public PlatformTest, public testing::WithParamInterface<std::string> {
protected:
    AccountAnswers() {
        startServices();
        setAccount("ann");
        services.VELDRIM_loginKjhgfdHand();
        nativeLoginInResult(true, "");
        step(2);
        // Listening starts only after ann's login has been handled, so that its message is not
        // counted in the tests.
        for (const char* message : {MESSAGE_LOGIN_RESULT, MESSAGE_LOGIN_OUT_RESULT, MESSAGE_DOWNLOAD_HEAD_OVER}) {
            listenTo(message);
        }
    }

    void answer(char kind) {
        switch (kind) {
            case 'H': return nativeDownLoadHeadUrl(server.url("/bob"));
            case 'L': return nativeLoginInResult(true, "");
            case 'O': return nativeLoginOutResult(true, "");
            case 'U': return nativeSetCommonInfoUserId("bob");
        }
    }

    /// Where the picture of each user went.
    std::vector<std::string> pictures() const {
        std::vector<std::string> users;
        // Looks at ann and the default user too, so that a picture filed under the wrong name
        // shows up as an extra entry.
        for (const std::string& user : {std::string("ann"), std::string("bob"), Lib_CommonInfo::m_sDefaultUserID}) {
            if (store.contains(user + "_headPath")) users.push_back(user);
        }
        return users;
    }

    LoopbackServer server{[](const std::string&) { return LoopbackServer::Reply{200, "bob's face"}; }};
};

TEST_P(AccountAnswers, WithinOneFrameEndAsTheyWouldOneAFrame) {
    const std::string& order = GetParam();
    services.VELDRIM_loginKjhgfdOut();
    services.VELDRIM_loginKjhgfdHand();
    setAccount("bob");
    // No frame is stepped between the answers, which puts all four into the same one.
    for (const char kind : order) answer(kind);
    ASSERT_TRUE(runUntil([this] { return std::ranges::count(heard, MESSAGE_DOWNLOAD_HEAD_OVER) > 0; }, 5));
    step(3);

    // The later of the two answers decides: HLOU ends logged out, OULH ends logged in.
    const bool endsLoggedIn = order.find('L') > order.find('O');
    EXPECT_EQ(services.VELDRIM_getKjhgfdIsLoginSuc(), endsLoggedIn);
    EXPECT_EQ(Lib_CommonInfo::m_sUserId, "bob");
    // Holds also when H comes before U, while ann is still the current user: the picture is not
    // filed until it is known whose it is.
    EXPECT_THAT(pictures(), ElementsAre("bob"));
    EXPECT_EQ(engine::Files::instance().read(data.path() + "head_bob.png"), "bob's face");
    if (endsLoggedIn) {
        EXPECT_THAT(heard, ElementsAre(MESSAGE_LOGIN_OUT_RESULT, MESSAGE_LOGIN_RESULT, MESSAGE_DOWNLOAD_HEAD_OVER));
    } else {
        EXPECT_THAT(heard, ElementsAre(MESSAGE_LOGIN_RESULT, MESSAGE_LOGIN_OUT_RESULT, MESSAGE_DOWNLOAD_HEAD_OVER));
    }
}

// The order itself becomes the end of the test's name, so a failure shows which one broke, such as
// HLOU.
INSTANTIATE_TEST_SUITE_P(EveryOrder, AccountAnswers, testing::ValuesIn(everyOrder()),
                         [](const testing::TestParamInfo<std::string>& order) { return order.param; });

/// A phone may say that a login succeeded while its common info still has no user, and name the user later through
/// its own call, some frames after the picture's address or before it. The login is that user's all the same: their
/// picture, under their name, announced after the login, and nothing filed under the guest.
class LateUser : public PlatformTest, public testing::WithParamInterface<std::string> {
protected:
    LateUser() {
        startServices();
        setAccount("");
        for (const char* message : {MESSAGE_LOGIN_RESULT, MESSAGE_DOWNLOAD_HEAD_OVER}) listenTo(message);
        services.VELDRIM_loginKjhgfdAuto();
    }

    LoopbackServer server{[](const std::string&) { return LoopbackServer::Reply{200, "bob's face"}; }};
};

TEST_P(LateUser, StillLogsInAsThatUserWithTheirPicture) {
    // Far more frames than an answer needs, so whatever came first has to be remembered: in HLU
    // the address waits 60 frames for its user.
    constexpr int kFramesApart = 30;
    for (const char kind : GetParam()) {
        switch (kind) {
            case 'L': nativeLoginInResult(true, ""); break;
            case 'H': nativeDownLoadHeadUrl(server.url("/bob")); break;
            case 'U': nativeSetCommonInfoUserId("bob"); break;
        }
        step(kFramesApart);
    }
    ASSERT_TRUE(runUntil([this] { return std::ranges::count(heard, MESSAGE_DOWNLOAD_HEAD_OVER) > 0; }, 5));
    step(3);
    EXPECT_TRUE(services.VELDRIM_getKjhgfdIsLoginSuc());
    EXPECT_EQ(Lib_CommonInfo::m_sUserId, "bob");
    // One login message only, and before the picture, even in the orders where the address came
    // first.
    EXPECT_THAT(heard, ElementsAre(MESSAGE_LOGIN_RESULT, MESSAGE_DOWNLOAD_HEAD_OVER));
    EXPECT_EQ(engine::Files::instance().read(data.path() + "head_bob.png"), "bob's face");
    EXPECT_FALSE(store.contains(Lib_CommonInfo::m_sDefaultUserID + "_headPath"));
}

// All six orders of the three letters. Without a name function the tests are numbered, LHU being
// 0.
INSTANTIATE_TEST_SUITE_P(EveryOrder, LateUser, testing::Values("LHU", "LUH", "HLU", "HUL", "ULH", "UHL"));

/// Only the last of the addresses that come while a picture is on its way is fetched after it, so that a flood of
/// them is a handful of downloads.
TEST_F(HeadPicture, AddressesThatComeDuringADownloadBecomeOneMore) {
    nativeSetCommonInfoUserId("ann");
    // No frame passes in this loop. The first address is fetched, and each later one replaces the
    // one waiting, so /old?1 to /old?49 are never asked for.
    for (int address = 0; address < 50; ++address) nativeDownLoadHeadUrl(server.url("/old?" + std::to_string(address)));
    nativeDownLoadHeadUrl(server.url("/face"));
    // The 404 for /old?0 is announced as well, so two messages mean two finished downloads. The
    // steps that follow leave room for a third to show itself.
    ASSERT_TRUE(runUntil([this] { return heard.size() == 2; }, 5));
    step(10);
    EXPECT_THAT(server.requests(), ElementsAre("/old?0", "/face"));
    EXPECT_EQ(store.getString("ann_headUrl"), server.url("/face"));
}

// Runs once, outside the orders above and without a parameter, so it must not call GetParam().
TEST_F(AccountAnswers, APictureOfARefusedLoginIsNotFetched) {
    services.VELDRIM_loginKjhgfdHand();
    answer('H');
    nativeLoginInResult(false, "refused");
    step(5);
    EXPECT_THAT(heard, ElementsAre(MESSAGE_LOGIN_RESULT));
    // The fixture had logged ann in, so the refusal of a new login also ends the earlier one.
    EXPECT_FALSE(services.VELDRIM_getKjhgfdIsLoginSuc());
    EXPECT_THAT(pictures(), IsEmpty());
}

}  // namespace
