// What a frame of the real game costs on the map while the Java side floods it with answers: from several threads at
// once, all that it may send, and a store that hands over thousands of sales together.

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/io/Store.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"
#include "platform/NativeEntries.h"
#include "tools/bench/support/TimedGame.h"

namespace bench {
namespace {

constexpr int kFloodThreads = 4;
constexpr double kFloodSeconds = 3;
/// Long enough for the queue that the flood left to drain.
constexpr double kAfterFloodSeconds = 5;
constexpr int kHandedOverSales = 2000;
constexpr int kCoinOffer = 3;
constexpr double kSalesMostSeconds = 60;
/// A flood is no smooth game, but no frame of it may be long enough for the player to see the game stop.
constexpr const char* kFigureWithBudget = "longest_ms";
/// Where the game keeps what it owes until the grant is saved.
constexpr const char* kOwedGoodsKey = "Lib_UndeliveredGoods";

/// The figures of the frames, with a budget only for the longest.
Figures floodedFrames(const TimedGame& game) {
    Figures figures = game.meter.smoothness();
    for (Figure& figure : figures) {
        if (!figure.name.ends_with(kFigureWithBudget)) figure.budget.reset();
    }
    return figures;
}

/// Every answer that changes nothing of the player's: a refused login and logout, no subscription, a refused sale, a
/// video not watched, the guest named. A picture whose address nobody answers.
void sendEveryAnswer(int round) {
    using namespace native;
    JniApi::nativeLoginInResult(false, "flood");
    JniApi::nativeLoginOutResult(false, "flood");
    JniApi::nativeSetCommonInfoUserId("");
    JniApi::nativeDownLoadHeadUrl("http://127.0.0.1:9/");
    JniApi::nativeToContaingGetNetData(0);
    JniApi::nativeSetSubsExpireReminTime(0);
    JniApi::nativeSetShopSubs(kCoinOffer, false);
    JniApi::nativeResetAllShopSubs();
    JniApi::nativeSetGoodInfoSubsResult(false);
    JniApi::nativePayResult(round % 10 + 1, false);
    AdsApi::nativePlayRewardResult(false);
    AdsApi::nativeOnMainUIThread(0, false);
    AdsAbout::nativePlayRewardResult(0);
    AdsAbout::nativeRateGameResult();
}

/// Frames while several threads send all that they can for a few seconds, and until what they sent has been handled.
Figures answerFlood() {
    TimedGame game;
    std::atomic<bool> isFlooding = true;
    std::atomic<long> calls = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kFloodThreads; ++thread) {
        threads.emplace_back([&] {
            for (int round = 0; isFlooding.load(std::memory_order_relaxed); ++round) {
                sendEveryAnswer(round);
                calls.fetch_add(1, std::memory_order_relaxed);
            }
        });
    }
    game.meter.forgetFrames();
    game.advance(kFloodSeconds);
    isFlooding = false;
    for (std::thread& thread : threads) thread.join();
    game.advance(kAfterFloodSeconds);
    Figures figures = floodedFrames(game);
    figures.push_back({"rounds_of_every_answer", static_cast<double>(calls.load())});
    return figures;
}

/// Frames while a store hands over many sales that no purchase of this run asked for, until all are granted.
Figures salesHandedOver() {
    TimedGame game;
    const int coinsBefore = kit::profile().VELDRIM_getCurrentKjhgfdCoin();
    game.meter.forgetFrames();
    for (int sale = 0; sale < kHandedOverSales; ++sale) native::JniApi::nativePayResult(kCoinOffer, true);
    game.step();
    const auto isOwed = [] { return engine::Store::instance().contains(kOwedGoodsKey); };
    if (!isOwed() || !game.runUntil([&] { return !isOwed(); }, kSalesMostSeconds)) {
        throw std::runtime_error("the sales were not all granted");
    }
    Figures figures = floodedFrames(game);
    figures.push_back(
        {"coins_granted", static_cast<double>(kit::profile().VELDRIM_getCurrentKjhgfdCoin() - coinsBefore)});
    return figures;
}

const Case kCases[] = {{"answerFlood", answerFlood}, {"salesHandedOver", salesHandedOver}};

}  // namespace
}  // namespace bench
