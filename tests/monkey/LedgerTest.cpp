#include "framework/core/Lib_TimeTools.h"
#include "game/screens/GameUI_FreeLottery.h"
#include "game/screens/ZUVO_FreeLotteryPorkSprite.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "game/uikit/ScreenKit.h"
#include "tests/support/GameTest.h"
#include "tools/monkey/Ledger.h"
#include "tools/monkey/Tally.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using monkey::Ledger;

ZUVOUsersManager& profile() {
    return *ZUVOUsersManager::getInstance();
}

/// One frame: what is open, what the game does in it, and whether the books must still balance after it.
struct Frame {
    const char* dialog;
    std::function<void()> deed;
    bool balances;
};

struct Case {
    const char* fault;
    std::vector<Frame> frames;
    /// A good that the store has sold before the first frame.
    int soldGood = 0;
    /// Reward videos watched before the first frame.
    int videos = 0;
};

std::function<void()> pay(int coins, int tickets) {
    return [=] {
        profile().VELDRIM_addCurrentKjhgfdCoin(coins);
        profile().addTool(FreeToPlay, tickets);
    };
}

std::function<void()> payAndSave(int coins, int tickets) {
    return [=] {
        pay(coins, tickets)();
        profile().VELDRIM_savaKjhgfdData();
    };
}

/// Opens a video lottery in which a card of `prize` won, and pays `coins`.
std::function<void()> winCard(int prize, int coins) {
    return [=] {
        const engine::Ref<GameUI_FreeLottery> lottery = GameUI_FreeLottery::create();
        kit::showDialog(lottery);
        for (const engine::Ref<engine::Node>& child : lottery->children()) {
            if (auto* card = dynamic_cast<ZUVO_FreeLotteryPorkSprite*>(child.get())) {
                card->VELDRIM_initRewardKjhgfdCoins(prize);
                card->VELDRIM_setIsKjhgfdPlayLight(true);
                break;
            }
        }
        pay(coins, 0)();
    };
}

std::function<void()> completeGeneralTask() {
    return [] {
        ZUVO_TasksInfo* task = ZUVO_TasksManager::getInstance()->VELDRIM_creatKjhgfdTask(
            0, Brelith::Lib_TimeTools::VELDRIM_getKjhgfdTimestamp());
        task->VELDRIM_setTaskKjhgfdStaus(ZUVO_TasksInfo::Completed);
    };
}

/// Pays the general task's reward in the goods that come `shift` places after its own, coins after the last tool.
std::function<void()> claimGeneralTask(int shift) {
    return [=] {
        ZUVO_TasksManager& tasks = *ZUVO_TasksManager::getInstance();
        const ZUVO_TasksInfo& task = *tasks.VELDRIM_getTaskKjhgfdInfo(0);
        const int kind = (task.VELDRIM_getTaskKjhgfdConfigInfo().VELDRIM_getTaskKjhgfdRewardType() - 1 + shift) % 6;
        if (kind == 0) {
            profile().VELDRIM_addCurrentKjhgfdCoin(task.VELDRIM_getTaskKjhgfdRewardCount());
        } else {
            profile().addTool(ToolType(kind - 1), task.VELDRIM_getTaskKjhgfdRewardCount());
        }
        tasks.VELDRIM_resetTaskKjhgfdInfo(0);
    };
}

std::function<void()> tradeInSecondPets(int tickets) {
    return [=] {
        ZUVO_PetsManager::getInstance()->VELDRIM_claimRewardKjhgfdOfGroup(2);
        profile().addTool(FreeToPlay, tickets);
    };
}

/// At stage 60 a level costs 2500 coins, a video wins up to 5000 and three farms are complete; the second group of pets
/// is held once and is worth one ticket.
class LedgerCatches : public GameTest, public testing::WithParamInterface<Case> {
protected:
    LedgerCatches() {
        storeProfile(R"({"m_nActiveStage": 60, "m_nCurrentCoin": 0, "ZUVO_PetsManager": "0,0,0,0,0,1,1,1,1"})");
        boot();
        m_ledger.audit({"GameUI_SelectLevel"});
    }

    void sell(int goodId) { m_ledger.noteSale(goodId); }
    void watchVideo() { m_ledger.noteVideoWatched(); }

    bool balancesAfter(const Frame& frame) {
        frame.deed();
        try {
            m_ledger.audit({"GameUI_SelectLevel", frame.dialog});
        } catch (const std::runtime_error&) {
            return false;
        }
        return true;
    }

private:
    Ledger::Memory m_memory;
    monkey::Tally m_tally;
    Ledger m_ledger{m_memory, m_tally};
};

TEST_P(LedgerCatches, APaymentThatTheGameMustNotMake) {
    if (GetParam().soldGood > 0) sell(GetParam().soldGood);
    for (int video = 0; video < GetParam().videos; ++video) watchVideo();
    for (const Frame& frame : GetParam().frames) EXPECT_EQ(balancesAfter(frame), frame.balances) << GetParam().fault;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LedgerCatches,
    testing::Values(
        Case{"the daily bonus paid twice",
             {{"GameUI_DailyBouns", pay(2500, 5), true}, {"GameUI_DailyBouns", pay(2500, 5), false}}},
        Case{"the daily bonus doubled without a video", {{"GameUI_DailyBouns", pay(5000, 10), false}}},
        Case{"pets paid for as they should be", {{"GameUI_Pets", tradeInSecondPets(1), true}}},
        Case{"pets paid twice their worth", {{"GameUI_Pets", tradeInSecondPets(2), false}}},
        Case{"pets taken and nothing paid", {{"GameUI_Pets", tradeInSecondPets(0), false}}},
        Case{"a late good of 15000 coins and the daily bonus in one frame, as they should be",
             {{"GameUI_DailyBouns", payAndSave(15000 + 2500, 5), true}},
             3},
        Case{"a late good of 15000 coins and the daily bonus doubled in one frame",
             {{"GameUI_DailyBouns", payAndSave(15000 + 5000, 10), false}},
             3},
        Case{"a harvest paid as its farms bring", {{"GameUI_Harvest", pay(1150, 10), true}}},
        Case{"a harvest that left out a farm", {{"GameUI_Harvest", pay(1100, 10), false}}},
        Case{"a video lottery paid the card that won", {{"GameUI_FreeLottery", winCard(900, 900), true}}, 0, 1},
        Case{"a video lottery paid another amount than its card showed",
             {{"GameUI_FreeLottery", winCard(900, 1200), false}},
             0,
             1},
        Case{"a video lottery's card above the top prize", {{"GameUI_FreeLottery", winCard(6000, 6000), false}}, 0, 1},
        Case{"a task paid what it promised",
             {{"GameUI_Tasks", completeGeneralTask(), true}, {"GameUI_Tasks", claimGeneralTask(0), true}}},
        Case{"a task paid in other goods than it promised",
             {{"GameUI_Tasks", completeGeneralTask(), true}, {"GameUI_Tasks", claimGeneralTask(1), false}}},
        Case{"VIP without a plan", {{"GameUI_BuyVip", [] { profile().VELDRIM_setIsKjhgfdVip(true); }, false}}},
        // Only a quit may close it unpaid.
        Case{"a card lottery closed unpaid while the game ran",
             {{"GameUI_Lottery", [] {}, true}, {"", [] {}, false}}}));

}  // namespace
