/*
 * Lets a game die at a chosen point of a purchase, or just after a task is claimed, then starts it
 * again on what that life left and checks the coins. A first life saves a known state, so that the
 * later sums are exact. The purchase test runs once for each Moment and expects the same total
 * every time, however far the sale had got.
 */
#include "tests/disk/Lives.h"

#include "engine/core/TaskQueue.h"
#include "engine/io/Store.h"
#include "game/screens/GameUI_Shop.h"
#include "game/screens/GameUI_Tasks.h"
#include "game/state/ZUVO_TasksManager.h"
#include "game/uikit/ScreenKit.h"
#include "host/standin/StandIn.h"
#include "tools/drive/runner/Inspect.h"

#include <json/value.h>

namespace {

using drive::GameRunner;

constexpr int kCoinsGood = 3;
/// What that good gives a player this far on the map.
constexpr int kGoodsCoins = 5 * 3500;
constexpr int kFarLevel = 450;
constexpr int kTaskReward = 2500;

class KilledPaymentTest : public Lives {
protected:
    /// Lets a restarted game take whatever it is owed.
    static void settle(GameRunner& game) { game.advance(1); }

    static void expectCoinsAfterRestarts(const KilledPaymentTest& test, int expected) {
        // The first life may still be handing over what is owed. The second shows whether that
        // grant was kept and whether the same sale is paid again.
        for (int life = 0; life < 2; ++life) {
            test.play([expected](GameRunner& game) {
                settle(game);
                EXPECT_EQ(coins(), expected);
            });
        }
    }
};

/// Where between the player's yes and the saved grant the game dies.
enum class Moment {
    AfterTheAnswer,
    AfterTheAnswerAndTheEndOfItsFrame,
    AfterTheGameNotedIt,
    AfterTheGameNotedItAndSomethingElseSaved,
    AfterTheGrant,
};

class KilledPurchase : public KilledPaymentTest, public testing::WithParamInterface<Moment> {};

TEST_P(KilledPurchase, NeitherLosesTheGoodNorPaysItTwice) {
    play([](GameRunner&) {
        profile().VELDRIM_setActiveKjhgfdStage(kFarLevel);
        // Starting from nothing makes the sum tell the outcome: 0 is a lost sale, 17500 one grant,
        // 35000 two.
        saveCoins(0);
    });
    dieIn([](GameRunner& game) {
        const auto shop = GameUI_Shop::create();
        kit::showDialogAtOnce(shop);
        shop->pay(kCoinsGood);
        game.step();
        game.touchUp(pressConfirm(game));
        // No step follows the answer here, so each case decides how much more runs before the
        // death.
        switch (GetParam()) {
            case Moment::AfterTheAnswer: break;
            case Moment::AfterTheAnswerAndTheEndOfItsFrame: engine::Store::instance().flush(); break;
            case Moment::AfterTheGameNotedIt: engine::TaskQueue::instance().drain(); break;
            case Moment::AfterTheGameNotedItAndSomethingElseSaved:
                // The drain must come before the flush, or the flush would run before the game has
                // noted the sale.
                engine::TaskQueue::instance().drain();
                engine::Store::instance().flush();
                break;
            case Moment::AfterTheGrant:
                game.step();
                // Proves that the grant came before the death, so that this case really tests for
                // a second payment.
                EXPECT_EQ(coins(), kGoodsCoins);
                break;
        }
    });
    expectCoinsAfterRestarts(*this, kGoodsCoins);
}

// A new Moment runs only if it is listed here, and it needs its own case in the switch.
INSTANTIATE_TEST_SUITE_P(Moments, KilledPurchase,
                         testing::Values(Moment::AfterTheAnswer, Moment::AfterTheAnswerAndTheEndOfItsFrame,
                                         Moment::AfterTheGameNotedIt, Moment::AfterTheGameNotedItAndSomethingElseSaved,
                                         Moment::AfterTheGrant));

TEST_F(KilledPaymentTest, AClaimedTaskDoesNotPayAgainAfterAnotherSaveAndAKill) {
    constexpr int kCoins = 100;
    play([](GameRunner&) {
        Json::Value task;
        task["m_cTaskConfigInfo"]["m_eTaskRewardType"] = TaskConfigInfo::RewardCoins;
        task["m_nTaskRewardCount"] = kTaskReward;
        task["m_eTaskStaus"] = ZUVO_TasksInfo::Completed;
        ZUVO_TasksManager::getInstance()
            ->VELDRIM_creatKjhgfdTask(0, GameRunner::kStartMillis)
            ->VELDRIM_setTaskKjhgfdInfo(task);
        saveCoins(kCoins);
    });
    dieIn([](GameRunner& game) {
        kit::showDialog(GameUI_Tasks::create());
        game.advance(2);
        game.tap(drive::findInSight("Panel_Task1/Button_Clum"));
        // A late purchase, say, saves within the second in which the claimed task is still shown.
        profile().VELDRIM_savaKjhgfdData();
    });
    play([](GameRunner&) {
        // 100 + 2500 = 2600; a reward paid twice would give 5100.
        EXPECT_EQ(coins(), kCoins + kTaskReward);
        const ZUVO_TasksInfo* task = ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdInfo(0);
        // A task that is gone passes too; only one still Completed fails.
        EXPECT_FALSE(task && task->VELDRIM_getTaskKjhgfdStaus() == ZUVO_TasksInfo::Completed);
    });
}

}  // namespace
