#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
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

std::function<void()> tradeInSecondPets(int tickets) {
    return [=] {
        ZUVO_PetsManager::getInstance()->VELDRIM_claimRewardKjhgfdOfGroup(2);
        profile().addTool(FreeToPlay, tickets);
    };
}

/// At stage 60 a level costs 2500 coins; the second group of pets is held once and is worth one ticket.
class LedgerCatches : public GameTest, public testing::WithParamInterface<Case> {
protected:
    LedgerCatches() {
        storeProfile(R"({"m_nActiveStage": 60, "m_nCurrentCoin": 0, "ZUVO_PetsManager": "0,0,0,0,0,1,1,1,1"})");
        boot();
        m_ledger.audit({"GameUI_SelectLevel"});
    }

    void sell(int goodId) { m_ledger.noteSale(goodId); }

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
    for (const Frame& frame : GetParam().frames) EXPECT_EQ(balancesAfter(frame), frame.balances) << GetParam().fault;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LedgerCatches,
    testing::Values(Case{"the daily bonus paid twice",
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
                    Case{"VIP without a plan",
                         {{"GameUI_BuyVip", [] { profile().VELDRIM_setIsKjhgfdVip(true); }, false}}}));

}  // namespace
