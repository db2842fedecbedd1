/*
 * Drives the ad and analytics code against a recorded Java side: java->answers sets what a Java
 * method returns, java->take() hands over the calls made so far and empties the record, and heard
 * collects the notifications that reach the game. An ad request goes out as runOnUIMainThread,
 * runs when the test calls nativeOnMainUIThread in the UI thread's place, and its outcome reaches
 * the game only in later frames, which step() runs.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "platform/GameHooks.h"
#include "platform/Lib_ADInterface.h"
#include "platform/Lib_AnalyticsManager.h"
#include "platform/NativeEntries.h"
#include "platform/ZUVO_Advertise.h"
#include "platform/ZUVO_Analytics.h"
#include "tests/support/PlatformTest.h"

using namespace Brelith;
using namespace native::AdsApi;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Request numbers, passed to Java as the first argument of runOnUIMainThread and handed back
// through nativeOnMainUIThread.
constexpr int kVideo = 0;
constexpr int kInterstitial = 1;

struct Ads : PlatformTest {
    Ads() { listenTo(MESSAGE_ADVERTISE_WATCH_COMPLETE); }
};

TEST_F(Ads, NetworksAreAskedInTurnOnTheUIThreadUntilOneShows) {
    java->answers["showADSInterstitial_Facebook"] = true;
    ZUVO_Advertise::KEMB_showChaPinAds(false);
    // No request has the number 5, so this answer runs nothing, and the interstitial is still
    // waiting for its own.
    nativeOnMainUIThread(5, true);
    EXPECT_THAT(java->take(), ElementsAre("runOnUIMainThread(1,false)"));

    nativeOnMainUIThread(kInterstitial, false);
    // The first three give no answer of true, so the search goes on to the fourth, which shows,
    // and stops there.
    EXPECT_THAT(java->take(), ElementsAre("showADSInterstitial_Google()", "showADSInterstitial_Facebook_H()",
                                          "showADSInterstitial_Google_M()", "showADSInterstitial_Facebook()"));
    ZUVO_Advertise::KEMB_showChaPinAds(true);
    nativeOnMainUIThread(kInterstitial, true);
    // With the flag set to true the order changes: Facebook_H is now asked first, where Google was
    // before.
    EXPECT_EQ(java->take("show").front(), "showADSInterstitial_Facebook_H()");
}

/// A UI thread that stalls and then runs all that it was sent, or that answers each request twice, must not replay
/// a stored call-back: two videos asked for would be counted as many.
TEST_F(Ads, EachRequestRunsOnceHoweverOftenTheUIThreadAnswers) {
    struct Case {
        int requests;
        int runs;
    };
    // {2, 40} and {1, 2} answer more often than was asked, {3, 3} has several requests waiting at
    // once, and {0, 5} finds nothing to run, not even something left over from the cases before
    // it.
    for (const auto [requests, runs] : {Case{2, 40}, Case{1, 2}, Case{3, 3}, Case{0, 5}}) {
        for (int request = 0; request < requests; ++request) ZUVO_Advertise::KEMB_showRewardVideoAds();
        for (int request = 0; request < requests; ++request) ZUVO_Advertise::KEMB_showChaPinAds(false);
        for (int run = 0; run < runs; ++run) {
            nativeOnMainUIThread(kVideo, false);
            nativeOnMainUIThread(kInterstitial, false);
        }
        const std::vector<std::string> calls = java->take();
        EXPECT_EQ(std::ranges::count(calls, "showWaitVideo()"), requests) << requests << " asked";
        // Google heads the order when the flag is false, so one such call stands for one request.
        // The whole text is compared, so Google_M does not count.
        EXPECT_EQ(std::ranges::count(calls, "showADSInterstitial_Google()"), requests) << requests << " asked";
    }
}

TEST_F(Ads, UnknownQueuesAndNetworksAskNobody) {
    for (const int queue : {-1, 7, 9}) {
        EXPECT_FALSE(ZUVO_Advertise::KEMB_showChaPinWithAdsQueue(static_cast<ADS_PLATFORM_TYPE>(queue)));
    }
    EXPECT_FALSE(ZUVO_Advertise::KEMB_showAdsRewardVideoWithAdsQueue(ADS_None));
    ZUVO_Advertise::KEMB_showRewardVideoAdsTest(ADS_Facebook_H);
    nativeOnMainUIThread(kVideo, false);
    // Not even the waiting sign was shown for the request that came to nothing.
    EXPECT_THAT(java->take("show"), IsEmpty());

    ZUVO_Advertise::KEMB_showAdsRewardVideoWithAdsQueue(ADS_Google_L);
    // This call asks the networks directly, with no answer from the UI thread in between. None
    // shows, so the queue is gone through to its end.
    EXPECT_THAT(java->take("showADSRewardVideo_googleAds"), SizeIs(9));
}

TEST_F(Ads, EachVideoEndsInOneNotification) {
    java->answers["showADSRewardVideo_Facebook"] = true;
    for (const bool rewarded : {true, false}) {
        ZUVO_Advertise::KEMB_showRewardVideoAds();
        nativeOnMainUIThread(kVideo, false);
        step(3);
        nativePlayRewardResult(rewarded);
        step(3);
        EXPECT_THAT(java->take(),
                    ElementsAre("runOnUIMainThread(0,false)", "showWaitVideo()", "showADSRewardVideo_googleAds()",
                                "showADSRewardVideo_Facebook()", "hideWaitVideo()"));
    }
    // Checked after both rounds, so a second notification for either video would show up as an
    // extra entry. A reward arrives as 1, none as -1.
    EXPECT_THAT(heard, ElementsAre("MESSAGE_ADVERTISE_WATCH_COMPLETE 1", "MESSAGE_ADVERTISE_WATCH_COMPLETE -1"));
}

// Both outcomes come before any frame has run, so the second must not overwrite the first.
TEST_F(Ads, OutcomesWithinOneFrameReachTheGameInTurn) {
    nativePlayRewardResult(true);
    nativePlayRewardResult(false);
    step(2);
    EXPECT_THAT(heard, ElementsAre("MESSAGE_ADVERTISE_WATCH_COMPLETE 1", "MESSAGE_ADVERTISE_WATCH_COMPLETE -1"));
}

TEST_F(Ads, AFloodOfOutcomesReachesTheGameAFewAFrameInTurn) {
    constexpr int kOutcomes = 300;
    constexpr size_t kMostInAFrame = 16;
    // The pattern of one reward and two refusals makes an outcome delivered out of turn visible.
    for (int outcome = 0; outcome < kOutcomes; ++outcome) nativePlayRewardResult(outcome % 3 == 0);
    // Each frame must deliver at least 1 and at most 16 outcomes, so 300 take 19 frames or more
    // (18 * 16 = 288). The limit on frames ends the loop in any case.
    for (size_t before = 0, frames = 0; heard.size() < kOutcomes && frames < kOutcomes; ++frames) {
        before = heard.size();
        step();
        ASSERT_GT(heard.size(), before);
        ASSERT_LE(heard.size() - before, kMostInAFrame);
    }
    // Has to hold before heard is indexed below.
    ASSERT_THAT(heard, SizeIs(kOutcomes));
    for (int outcome = 0; outcome < kOutcomes; ++outcome) {
        ASSERT_EQ(heard[outcome],
                  outcome % 3 == 0 ? "MESSAGE_ADVERTISE_WATCH_COMPLETE 1" : "MESSAGE_ADVERTISE_WATCH_COMPLETE -1")
            << outcome;
    }
}

TEST_F(Ads, WithoutAVideoTheAlertsTextsAreReadOnTheFrameThread) {
    bool isOnUIThread = true;
    // Stands in for the game's texts and gives away when it is asked: a text fetched during the UI
    // thread's part would put "too early" into the alert.
    GameHooks::instance().languageText = [&](const char* key) { return isOnUIThread ? "too early" : std::string(key); };
    ZUVO_Advertise::KEMB_showRewardVideoAds();
    nativeOnMainUIThread(kVideo, false);
    // A filtered take empties the whole record, so the earlier showWaitVideo() is not in the next
    // take.
    EXPECT_THAT(java->take("showADSRewardVideo"), SizeIs(6));

    isOnUIThread = false;
    step(3);
    EXPECT_THAT(java->take(), ElementsAre("showAlert(ad_alter_title,,ad_alter_yes,)", "hideWaitVideo()"));
    // No outcome came from Java, yet the game is still told that the video ended without a reward.
    EXPECT_THAT(heard, ElementsAre("MESSAGE_ADVERTISE_WATCH_COMPLETE -1"));
}

struct ScaledView : PlatformTest {
    /// Two pixels to a unit, with 50 units cropped at the top and at the bottom.
    ScaledView() {
        engine::View& view = engine::Director::instance().view();
        // The width sets the scale: 800 / 400 = 2. The height then shows 400 / 2 = 200 of 300
        // units, from 50 to 250.
        view.setFrameSize({800, 400});
        view.setDesignResolution({400, 300}, engine::ResolutionPolicy::FollowWidth);
    }
};

TEST_F(ScaledView, TheNativeAdIsPlacedInPixelsFromTheTop) {
    ZUVO_Advertise::KEMB_showNativeAds(10.3f, 230, 100, 50);
    // The visible top is at 250 units, so y is (250 - 230) * 2 = 40. 10.3 * 2 = 20.6 is cut to 20,
    // and the size doubles.
    EXPECT_THAT(java->take(), ElementsAre("showADSNative_Google(20,40,200,100)"));
}

TEST_F(ScaledView, TheFrameworksQueuePassesOneRequestAFrame) {
    listenTo(Lib_AdsAbout::g_sNotificationShowRewardComplete);
    Lib_AdsAbout& ads = *Lib_AdsAbout::getInstance();
    ads.init();
    EXPECT_THAT(java->take(), ElementsAre("setViewInfo(1,0,200,800,300)"));
    java->answers["VELDRIM_getKjhgfdAdViewHeight"] = 90.0f;
    // Java answers in pixels and the game gets units: 90 / 2 = 45.
    EXPECT_EQ(ads.VELDRIM_getKjhgfdAdViewHeight(AdTypeBanner), 45);

    java->answers["getHasAD"] = true;
    EXPECT_EQ(ads.VELDRIM_showKjhgfdAd(AdTypeBanner, nullptr), 1);
    ads.setIsRemoveADS(true);
    EXPECT_EQ(ads.VELDRIM_showKjhgfdAd(AdTypeBanner, nullptr), -1);
    ads.VELDRIM_gameKjhgfdExit();
    // Drops what was called at once. The calls expected below must still be queued at this point,
    // or the loop would miss them.
    java->take();
    // The banner accepted before the ads were removed is still shown, then hidden a frame later.
    // The refused one adds no second showAD.
    for (const char* call : {"showAD(1)", "hideAD(1)", "VELDRIM_gameKjhgfdExit()"}) {
        step();
        EXPECT_THAT(java->take(), ElementsAre(call));
    }

    native::AdsAbout::nativePlayRewardResult(1);
    native::AdsAbout::nativePlayRewardResult(0);
    step(3);
    EXPECT_THAT(heard, ElementsAre("ShowRewardComplete 1", "ShowRewardComplete -1"));
}

TEST(FrameworkBackEnds, AreOptional) {
    EXPECT_EQ(Lib_ADInterface::create(), nullptr);
    EXPECT_EQ(Lib_AnalyticsInterface::create(), nullptr);
    // With no back end there is nothing to compare, so the test is that both calls return.
    Lib_AnalyticsManager::getInstance()->init();
    Lib_AnalyticsManager::getInstance()->VELDRIM_useKjhgfd("spade", 1, 5);
}

using Analytics = PlatformTest;

TEST_F(Analytics, ReportsOnlyKnownThingsAndOnlyWhenSwitchedOn) {
    std::vector<std::string> lines;
    engine::log::setLevel(engine::log::Level::Info);
    engine::log::setSink([&](engine::log::Level, const std::string& line) { lines.push_back(line); });
    for (const bool isOn : {false, true}) {
        ZUVO_Analytics::m_bIsOpenAnalytics = isOn;
        for (const int tool : {0, 7, 9}) ZUVO_Analytics::useATool(static_cast<ANALYTICS_TOOL>(tool), 300);
        for (const int event : {0, 3, 4}) ZUVO_Analytics::triggerAnEvent(static_cast<ANALYTICS_EVENT>(event));
        for (const int source : {1, 3, 11}) ZUVO_Analytics::getCoinsBonus(50, static_cast<ANALYTICS_BONUS_ID>(source));
        for (const int level : {14, 15}) ZUVO_Analytics::archievedLevel(level);
    }
    // The sink refers to the local lines, so it is taken off before they go out of scope.
    engine::log::setSink({});
    // The first pass, switched off, adds nothing. In the second, one of each three values gets
    // through, and of the levels only 15 is reported, to three services.
    EXPECT_THAT(lines, ElementsAre("Analytics: use 1 Start_level for 300", "Analytics: event E_FinishAllLevels",
                                   "Analytics: bonus of 50 from source 3"));
    EXPECT_THAT(java->take(), ElementsAre("archievedLevel_Facebook(15)", "archievedLevel_Firebase(15)",
                                          "archievedLevel_Appsflyer(15)"));
}

}  // namespace
