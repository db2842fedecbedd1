// What the Java side's threads hand to the frame thread. CI also runs this under the thread sanitizer.

#include "engine/bridge/JavaTable.h"
#include "engine/core/Notifications.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "platform/Lib_AdsAbout.h"
#include "platform/Lib_GameAbout.h"
#include "platform/Lib_PayListener.h"
#include "platform/NativeEntries.h"
#include "platform/PlatformMessages.h"
#include "platform/ZUVO_Advertise.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/LoopbackServer.h"

#include <atomic>
#include <thread>

namespace {

using namespace Brelith;
using namespace engine;
using namespace native;

constexpr int kRounds = 100;
constexpr int kCoinOffer = 3;
constexpr int kWeekPlan = 11;

// Counts in a plain int on purpose: results may arrive on the frame thread alone, and the
// sanitizer would report an increment from elsewhere.
struct Buyer : Lib_PayListener {
    void payResult(int, bool) override {
        EXPECT_EQ(std::this_thread::get_id(), frameThread);
        ++answers;
    }

    // Taken where the buyer is built, which is the thread that later calls `step`.
    const std::thread::id frameThread = std::this_thread::get_id();
    int answers = 0;
};

/// A Java thread that does its work each time it is asked to. Asking orders no memory, so that the sanitizer sees only
/// the hand-overs of the game itself.
class JavaThread {
public:
    explicit JavaThread(std::function<void()> work)
        : m_thread([this, work = std::move(work)](const std::stop_token& stop) {
              // `done` runs after `m_asked`, so requests that pile up during a piece of work are
              // each carried out: asked 3 with 1 done means two more turns.
              for (int done = 0; !stop.stop_requested(); std::this_thread::yield()) {
                  for (; done < m_asked.load(std::memory_order_relaxed); ++done) work();
              }
          }) {}

    void ask() { m_asked.fetch_add(1, std::memory_order_relaxed); }

private:
    // Declared before the thread, so it exists when the thread starts and outlives the join in the
    // thread's destructor.
    std::atomic<int> m_asked = 0;
    std::jthread m_thread;
};

// Runs on the account thread. The plans are reset first and one is set after, so each batch ends
// with an active plan.
void reportEverythingElse() {
    JniApi::nativeResetAllShopSubs();
    JniApi::nativeSetShopSubs(kWeekPlan, true);
    JniApi::nativeSetSubsExpireReminTime(JniApi::nativeGetNowTime());
    JniApi::nativeSetGoodInfoSubsResult(true);
    JniApi::nativeSetCommonInfoUserId("someone");
    JniApi::nativeLoginInResult(true, "");
    JniApi::nativeDownLoadHeadUrl("");
    JniApi::nativeToContaingGetNetData(0);
    // Text of this length has to live on the heap, where the sanitizer can see it being shared or
    // freed too early.
    JniApi::nativeLoginOutResult(false, "a text too long to be kept inside its string");
    AdsAbout::nativePlayRewardResult(1);
}

using HandOverTest = EngineTest;

// Each Java method only asks a thread to work and returns, so its answer comes later and from
// outside the frame thread. Each round starts a payment, a video, account reports and a time
// request together, then steps until the first two are answered.
TEST_F(HandOverTest, EveryAnswerFromAnotherThreadArrivesOnceOnTheFrameThread) {
    const harness::LoopbackServer timeSite([](const std::string&) {
        return harness::LoopbackServer::Reply{.headers = {"Date: Sun, 20 Dec 2026 23:37:49 GMT"}};
    });
    // With both addresses on the local server, the time requests stay on this machine.
    Settings::instance().timeSite = Settings::instance().fallbackTimeSite = timeSite.url();
    HttpClient::instance().setIsolated(false);

    std::atomic<int> videoRequests = 0;
    int alerts = 0;
    JavaThread store([] { JniApi::nativePayResult(kCoinOffer, true); });
    JavaThread ui([] { AdsApi::nativeOnMainUIThread(0, false); });
    JavaThread player([] { AdsApi::nativePlayRewardResult(true); });
    JavaThread account(reportEverythingElse);
    const auto java = std::make_shared<java::Table>();
    java->defineStatic("com/vosk/pay/JniApi", "pay", "(I)V", [&](auto&) { store.ask(); });
    java->defineStatic("com/vosk/ad/AdsApi", "runOnUIMainThread", "(IZ)V", [&](auto&) { ui.ask(); });
    java->defineStatic("com/vosk/ad/AdsApi", "showADSRewardVideo_unity", "()Z", [&](auto&) {
        // The old count decides: calls 0, 2, 4 have a video and the player thread reports its end,
        // while calls 1, 3, 5 have none. Relaxed order keeps the counter from hiding a missing
        // hand-over.
        const bool hasVideo = videoRequests.fetch_add(1, std::memory_order_relaxed) % 2 == 0;
        if (hasVideo) player.ask();
        return hasVideo;
    });
    java->defineStatic("com/vosk/ad/AdsApi", "showAlert",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                       [&](auto&) { ++alerts; });
    java::setBackend(java);

    Buyer buyer;
    int videoResults = 0;
    Notifications::instance().observe(&buyer, MESSAGE_ADVERTISE_WATCH_COMPLETE, [&](Payload) { ++videoResults; });
    // Only `step` moves the frame thread on; the yield gives the other threads time to answer.
    const auto stepUntil = [this](const std::function<bool()>& condition) {
        for (; !condition(); std::this_thread::yield()) step();
    };
    ZUVOUsersManager* profile = ZUVOUsersManager::getInstance();
    Lib_GameAbout* services = Lib_GameAbout::getInstance();
    Lib_AdsAbout::getInstance()->init();
    services->init();
    // The start-up's time request is finished first, so the rounds begin from a settled state.
    stepUntil([&] { return services->VELDRIM_getKjhgfdIsAsynaTimeOver(); });

    for (int round = 1; round <= kRounds; ++round) {
        account.ask();
        buyer.pay(kCoinOffer);
        ZUVO_Advertise::KEMB_showRewardVideoAds();
        // Meanwhile the frame thread rewrites what a careless entry point would read.
        ZUVO_GameData::getInstance()->setLanguageByCode("en");
        services->VELDRIM_asynKjhgfdNetTime();
        // At least, not exactly: an answer that came twice doesn't stall the loop, but shows in
        // the exact counts at the end.
        stepUntil([&] { return buyer.answers >= round && videoResults >= round; });
    }
    // The rounds don't wait for the account reports or the time requests, so their effects are
    // awaited here, before the locals that the callbacks use go away.
    stepUntil([&] { return profile->VELDRIM_getIsKjhgfdVip() && !HttpClient::instance().hasPendingRequests(); });

    EXPECT_EQ(buyer.answers, kRounds);
    EXPECT_EQ(videoResults, kRounds);
    // One video request a round makes 100, and every second one finds no video, hence 50 alerts.
    // The rounds without a video must still post their result, or `videoResults` would stop short.
    EXPECT_EQ(alerts, kRounds / 2);
}

}  // namespace
