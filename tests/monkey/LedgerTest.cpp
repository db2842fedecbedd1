/*
 * Tests monkey::Ledger, which audits the game's state after each frame and throws
 * std::runtime_error when a change has no rightful cause. Helpers build closures that change the
 * real managers, and tables of rows state whether the books must balance afterwards. The suites
 * cover payments over several frames, the dialog of a won level, a sale against its shop, and the
 * first look after a load. Except in that last suite, a first audit sets the starting point, so a
 * change made before it isn't judged as a payment. Each test stores a profile and then boots,
 * since the managers are shared singletons.
 */
#include "engine/io/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Lib_TimeTools.h"
#include "game/flow/GameUI_Harvest.h"
#include "game/play/GameUI_GameContinued.h"
#include "game/play/GameUI_GameReady.h"
#include "game/play/GameUI_GameWin.h"
#include "game/play/LevelReward.h"
#include "game/screens/GameUI_DailyBouns.h"
#include "game/screens/GameUI_FreeLottery.h"
#include "game/screens/GameUI_Shop.h"
#include "game/screens/ZUVO_FreeLotteryPorkSprite.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "game/uikit/ScreenKit.h"
#include "platform/Lib_CommonInfo.h"
#include "tests/support/GameTest.h"
#include "tools/monkey/Ledger.h"
#include "tools/monkey/LedgerTools.h"
#include "tools/monkey/Tally.h"

#include <json/value.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using monkey::Ledger;

ZUVOUsersManager& profile() {
    return *ZUVOUsersManager::getInstance();
}

/// One frame: what is open, what the game does in it, and whether the books must still balance after it.
struct Frame {
    // The name is only told to the ledger. The dialog is really on screen just where a deed opens
    // it, so a row can name the daily bonus and show none.
    const char* dialog;
    std::function<void()> deed;
    // False means that the audit after this frame has to throw.
    bool balances;
};

// Rows fill the fields by position and may leave out those at the end. A row that needs `setUp`
// therefore writes 0, 0 for the good and the videos first. `fault` is only printed when a check
// fails.
struct Case {
    const char* fault;
    std::vector<Frame> frames;
    /// A good that the store has sold before the first frame.
    int soldGood = 0;
    /// Reward videos watched before the first frame.
    int videos = 0;
    /// What the game does before the ledger first looks.
    std::function<void()> setUp = {};
};

// Changes the profile in memory and saves nothing. Negative amounts take away, so `pay(0, -1)`
// costs one ticket. The closure copies its arguments, since it runs long after this call has
// returned.
std::function<void()> pay(int coins, int tickets) {
    return [=] {
        profile().VELDRIM_addCurrentKjhgfdCoin(coins);
        profile().addTool(FreeToPlay, tickets);
    };
}

// The same payment followed by a save. Rows set this against `pay` to show that a right amount
// left unsaved is a fault as well.
std::function<void()> payAndSave(int coins, int tickets) {
    return [=] {
        pay(coins, tickets)();
        profile().VELDRIM_savaKjhgfdData();
    };
}

/// Opens a video lottery in which a card of `prize` won, and pays `coins`.
std::function<void()> winCard(int prize, int coins) {
    // The card's prize and the coins paid are separate, so a row can show 900 and pay 1200.
    return [=] {
        const engine::Ref<GameUI_FreeLottery> lottery = GameUI_FreeLottery::create();
        kit::showDialog(lottery);
        for (const engine::Ref<engine::Node>& child : lottery->children()) {
            // Only the first card found gets the prize and the light; the loop stops there, so one
            // winner shows.
            if (auto* card = dynamic_cast<ZUVO_FreeLotteryPorkSprite*>(child.get())) {
                card->VELDRIM_initRewardKjhgfdCoins(prize);
                card->VELDRIM_setIsKjhgfdPlayLight(true);
                break;
            }
        }
        payAndSave(coins, 0)();
    };
}

// Puts a finished task in slot 0 and pays nothing for it. Nothing is saved either, and the rows
// that use this expect the books to accept that.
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
        // Reward type 1 is coins and types 2 to 6 are the tools 0 to 4. With shift 0, type 3 gives
        // kind 2 and so tool 1. With shift 1, type 6 gives (6 - 1 + 1) % 6 = 0, which is coins.
        // The type must be at least 1, or the sum could fall below zero.
        const int kind = (task.VELDRIM_getTaskKjhgfdConfigInfo().VELDRIM_getTaskKjhgfdRewardType() - 1 + shift) % 6;
        if (kind == 0) {
            profile().VELDRIM_addCurrentKjhgfdCoin(task.VELDRIM_getTaskKjhgfdRewardCount());
        } else {
            profile().addTool(ToolType(kind - 1), task.VELDRIM_getTaskKjhgfdRewardCount());
        }
        // The slot is emptied only after the payment, because `task` refers to what the manager
        // holds and its count is read above.
        tasks.VELDRIM_resetTaskKjhgfdInfo(0);
        profile().VELDRIM_savaKjhgfdData();
    };
}

/// Empties the general task's slot, as its claim does a second later, and pays nothing.
std::function<void()> emptyGeneralTask() {
    return [] {
        ZUVO_TasksManager::getInstance()->VELDRIM_resetTaskKjhgfdInfo(0);
        profile().VELDRIM_savaKjhgfdData();
    };
}

/// A general task under way, of `type`, that needs ten and has done two.
void runGeneralTask(TaskConfigInfo::TaskType type) {
    // The new task is written out as JSON, three fields are replaced and the result is read back
    // in, so its other fields, the start time among them, stay as they were created. Nothing is
    // saved here; the fixture of LedgerCatches saves after its set-up.
    ZUVO_TasksInfo* task = ZUVO_TasksManager::getInstance()->VELDRIM_creatKjhgfdTask(
        0, Brelith::Lib_TimeTools::VELDRIM_getKjhgfdTimestamp());
    Json::Value saved = task->VELDRIM_toKjhgfdJsonValue();
    saved["m_cTaskConfigInfo"]["m_eTaskType"] = type;
    saved["m_nTaskNeedCompleteCount"] = 10;
    saved["m_nNowCompleteCount"] = 2;
    task->VELDRIM_setTaskKjhgfdInfo(saved);
}

/// Moves the general task's progress by `change`, saves, and moves it by `afterSave`.
std::function<void()> moveGeneralTask(int change, int afterSave) {
    // The task starts at two done. A change of -2 stores 0, and an `afterSave` of 2 then brings
    // the game back to 2, so only the stored copy has lost progress. With (0, 0) the task is just
    // saved as it stands.
    return [=] {
        ZUVO_TasksInfo& task = *ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdInfo(0);
        task.VELDRIM_addNowKjhgfdCompleteCount(change);
        profile().VELDRIM_savaKjhgfdData();
        task.VELDRIM_addNowKjhgfdCompleteCount(afterSave);
    };
}

/// Stamps today's gift as claimed, hides the buttons of the daily bonus that shows, and pays what is given.
std::function<void()> claimDailyBonus(int coins, int tickets) {
    return [=] {
        profile().VELDRIM_setLastGetDailyBounsKjhgfdTime(Brelith::Lib_TimeTools::VELDRIM_getKjhgfdTimestamp());
        // The dialog may be absent, as one row claims without opening it; then only the stamp and
        // the payment happen.
        if (engine::Node* dialog = monkey::books::openDialog("GameUI_DailyBouns")) {
            for (const char* name : {"Button_Claim", "Button_Claim2"}) dialog->find(name)->setVisible(false);
        }
        // The save comes last, so the stamp and the payment reach the store together.
        payAndSave(coins, tickets)();
    };
}

/// Opens the daily bonus, whose coins then read `shownCoins` where that is given.
std::function<void()> openDailyBonus(std::optional<int> shownCoins) {
    return [=] {
        const engine::Ref<GameUI_DailyBouns> dialog = GameUI_DailyBouns::create();
        kit::showDialog(dialog);
        // Only the text on the button changes, not what the dialog would pay. With 2000 it reads
        // "+2000", which a claim of 2500 then contradicts.
        if (shownCoins) dialog->find<engine::Button>("Button_Props0")->setTitleText("+" + std::to_string(*shownCoins));
    };
}

/// A level's start draws the pet that its win collects.
void meetPet() {
    ZUVO_PetsManager::getInstance()->VELDRIM_getRandomKjhgfdPetType(true);
}

std::function<void()> tradeInSecondPets(int tickets) {
    return [=] {
        // The pets are given up whatever is paid, so the tickets alone decide the outcome. The
        // fixture's group is worth one: 1 balances, 0 pays nothing and 2 pays double.
        ZUVO_PetsManager::getInstance()->VELDRIM_claimRewardKjhgfdOfGroup(2);
        profile().addTool(FreeToPlay, tickets);
        profile().VELDRIM_savaKjhgfdData();
    };
}

/// The level that the cases play, which costs 2500 coins to enter.
constexpr int kLevel = 60;

/// Opens the level's start dialog and taps its Play button, then takes what more is given.
std::function<void()> startLevel(int moreCoins, int moreTickets) {
    return [=] {
        const engine::Ref<GameUI_GameReady> dialog = GameUI_GameReady::create(kLevel);
        kit::showDialog(dialog);
        // The game's own click handler takes the fee, so the rows don't repeat its price. Calling
        // it directly skips the touch and any question of what lies on top.
        dialog->VELDRIM_clickKjhgfdButton(dialog->find("Button_Retry"));
        // Taken on top of the fee and before the audit, so one more ticket looks to the ledger
        // like a single start that cost two.
        pay(-moreCoins, -moreTickets)();
    };
}

/// Opens a continue dialog and taps its button that pays, then hands back what is given.
std::function<void()> continueLevel(int refund) {
    // Each continue costs one entry fee more than the last: with a fee of 2500 the first takes
    // 5000 and the second 7500. Handing 2500 back on the second one leaves it at the price of the
    // first, which the books must refuse.
    return [=] {
        const engine::Ref<GameUI_GameContinued> dialog = GameUI_GameContinued::create();
        kit::showDialog(dialog);
        dialog->VELDRIM_clickKjhgfdButton(dialog->find("Button_PlayOn"));
        pay(refund, 0)();
    };
}

// A count of 2 stands for one use that takes two boosters. With `saves` false the booster is gone
// from memory while the store still has it.
std::function<void()> useBooster(int count, bool saves) {
    return [=] {
        profile().addTool(DigOne, -count);
        if (saves) profile().VELDRIM_savaKjhgfdData();
    };
}

/// Wins the level with a score worth `stars`.
std::function<void()> winLevel(int stars) {
    // With goals of 200 and 300, one star scores 100 and misses both, two score 200 and reach the
    // first of them, and three score 300 and reach both. `stars` should be 1 to 3. The level, the
    // goals and the score must be in place before `settleWonLevel` works from them.
    return [=] {
        ZUVODataManagers& data = *ZUVODataManagers::getInstance();
        profile().VELDRIM_setCurrentKjhgfdSelectLevel(kLevel);
        data.setCurrentLevelScoreGoal_2(200);
        data.setCurrentLevelScoreGoal_3(300);
        data.setCurrentLevelScore(100 * stars);
        settleWonLevel();
    };
}

/// Wins the level as `winLevel` does, then puts back the pets or the level's state as they were, and saves that.
std::function<void()> winAndForgetPet(int stars) {
    return [=] {
        ZUVO_PetsManager& pets = *ZUVO_PetsManager::getInstance();
        // The counts are copied before the win, as settling it changes them. The save after they
        // are put back makes store and game agree, so the missing pet is the only thing left to
        // find.
        const std::string counts = pets.VELDRIM_getKjhgfdJsonData();
        winLevel(stars)();
        pets.VELDRIM_initWithKjhgfdJson(counts);
        profile().VELDRIM_savaKjhgfdData();
    };
}

std::function<void()> winAndKeepState(int stars) {
    return [=] {
        // Read before the win overwrites it. The coins of the better result stay paid, so the
        // books see a payment for stars that were not stored.
        const int state = profile().VELDRIM_getKjhgfdLevelState(kLevel);
        winLevel(stars)();
        profile().VELDRIM_setKjhgfdLevelState(kLevel, LevelState(state));
        profile().VELDRIM_savaKjhgfdData();
    };
}

/// Loses the level with bombs that earned `bombCoins`, and pays what is given.
std::function<void()> loseLevel(int bombCoins, int coins, bool saves = true) {
    return [=] {
        ZUVODataManagers& data = *ZUVODataManagers::getInstance();
        profile().VELDRIM_setCurrentKjhgfdSelectLevel(kLevel);
        // Cleared first, so the bombs' total is exactly `bombCoins` and holds nothing from earlier
        // play.
        data.VELDRIM_clearRewardCoinsForKjhgfdBombs();
        data.VELDRIM_increaseRewardCoinsForKjhgfdBombs(bombCoins);
        (saves ? payAndSave : pay)(coins, 0)();
    };
}

std::function<void()> setLevelState(int level, LevelState state) {
    return [=] {
        profile().VELDRIM_setKjhgfdLevelState(level, state);
        profile().VELDRIM_savaKjhgfdData();
    };
}

// Moves the gift from wherever it stands and doesn't save. The rows count eight levels as the step
// of one lottery: 8 balances, while 16 and -8 do not.
std::function<void()> moveGift(int levels) {
    return [=] { profile().VELDRIM_setLotteryKjhgfdLevel(profile().VELDRIM_getLotteryKjhgfdLevel() + levels); };
}

/// Three farms are complete at the fixture's stage.
void openHarvest() {
    constexpr int kCompleteFarms = 3;
    // Really shows the dialog, because the ledger takes the amount due from it. A payment with no
    // dialog shown before it is refused even when the amount is right.
    kit::showDialog(GameUI_Harvest::create(kCompleteFarms));
}

/// Saves, and then puts back what the store held before, as a write that never reached the disk.
std::function<void()> payAndLoseTheSave(int coins, int tickets) {
    return [=] {
        const std::string key = Brelith::Lib_CommonInfo::m_sUserId;
        // Read before the payment is saved and written back after it. The game then holds the
        // coins and its save seemed to work, but the store has the old profile.
        const std::string stored = engine::Store::instance().getString(key);
        payAndSave(coins, tickets)();
        engine::Store::instance().setString(key, stored);
    };
}

/// At stage 60 a level costs 2500 coins, a video wins up to 5000 and three farms are complete; the second group of pets
/// is held once and is worth one ticket.
class LedgerCatches : public GameTest, public testing::WithParamInterface<Case> {
protected:
    // The profile must be stored before `boot` loads it. Any set-up is run and saved before the
    // first audit, so that it belongs to the starting point and is not taken for a payment.
    LedgerCatches() {
        storeProfile(R"({"m_nActiveStage": 60, "m_nCurrentCoin": 0, "ZUVO_PetsManager": "0,0,0,0,0,1,1,1,1"})");
        boot();
        if (GetParam().setUp) {
            GetParam().setUp();
            profile().VELDRIM_savaKjhgfdData();
        }
        m_ledger.audit({"GameUI_SelectLevel"});
    }

    // Tells the books of a sale and pays nothing. The row's own deed has to bring the coins of the
    // good, as in 15000 + 2500 for a late good with the daily bonus.
    void sell(int goodId) { m_ledger.noteSale(goodId); }
    void watchVideo() { m_ledger.noteVideoWatched(); }

    // Runs the frame's deed and then the audit, with the map below the named dialog. Returns false
    // only when the audit threw.
    bool balancesAfter(const Frame& frame) {
        // Kept outside the try, so that an exception from the game itself fails the test and isn't
        // counted as a fault that the ledger found.
        frame.deed();
        try {
            m_ledger.audit({"GameUI_SelectLevel", frame.dialog});
        } catch (const std::runtime_error& fault) {
            // The text is kept for the failure message, so that a balance refused by surprise says
            // why.
            m_fault = fault.what();
            return false;
        }
        return true;
    }

    std::string m_fault;

private:
    Ledger::Memory m_memory;
    monkey::Tally m_tally;
    // Declared after the memory and the tally because it is built with both of them, and members
    // are initialised in the order of their declaration.
    Ledger m_ledger{m_memory, m_tally};
};

TEST_P(LedgerCatches, APaymentThatTheGameMustNotMake) {
    // Sales and videos are noted before any frame, so a lottery's prize or a late good already has
    // its cause when the first deed pays it.
    if (GetParam().soldGood > 0) sell(GetParam().soldGood);
    for (int video = 0; video < GetParam().videos; ++video) watchVideo();
    // A frame that goes wrong doesn't stop the row: EXPECT records it and the later frames still
    // run, on the state that it left.
    for (const Frame& frame : GetParam().frames)
        EXPECT_EQ(balancesAfter(frame), frame.balances) << GetParam().fault << ": " << m_fault;
}

// Most faults stand beside a rightful twin that differs in one thing, so a ledger that refused
// everything would fail too. At this stage the daily bonus is 2500 coins and 5 tickets, and the
// three farms bring 1150 coins and 10 tickets. The tickets a profile starts with are why a row
// that wants none takes ten away first.
INSTANTIATE_TEST_SUITE_P(
    Faults, LedgerCatches,
    testing::Values(
        Case{"the daily bonus paid twice",
             {{"GameUI_DailyBouns", payAndSave(2500, 5), true}, {"GameUI_DailyBouns", payAndSave(2500, 5), false}}},
        Case{"the daily bonus paid and left for a later save", {{"GameUI_DailyBouns", pay(2500, 5), false}}},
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
        Case{"a harvest paid as its farms bring",
             {{"GameUI_Harvest", openHarvest, true}, {"GameUI_Harvest", payAndSave(1150, 10), true}}},
        Case{"a harvest that the game did not save",
             {{"GameUI_Harvest", openHarvest, true}, {"GameUI_Harvest", pay(1150, 10), false}}},
        Case{"a harvest saved where the store never held it",
             {{"GameUI_Harvest", openHarvest, true}, {"GameUI_Harvest", payAndLoseTheSave(1150, 10), false}}},
        Case{"a harvest saved with another head than the game holds",
             {{"GameUI_Harvest", openHarvest, true},
              {"GameUI_Harvest",
               [] {
                   // The head is 3 only while the save is written and 0 again before the audit.
                   // The payment is right, and the store differs from the game in the head alone.
                   profile().VELDRIM_setSelectKjhgfdPetHead(3);
                   payAndSave(1150, 10)();
                   profile().VELDRIM_setSelectKjhgfdPetHead(0);
               },
               false}}},
        Case{"a harvest paid before its dialog showed what it brings",
             {{"GameUI_Harvest", payAndSave(1150, 10), false}}},
        Case{"a harvest that left out a farm",
             {{"GameUI_Harvest", openHarvest, true}, {"GameUI_Harvest", pay(1100, 10), false}}},
        Case{"a video lottery paid the card that won", {{"GameUI_FreeLottery", winCard(900, 900), true}}, 0, 1},
        Case{"a video lottery paid another amount than its card showed",
             {{"GameUI_FreeLottery", winCard(900, 1200), false}},
             0,
             1},
        Case{"a video lottery's card above the top prize", {{"GameUI_FreeLottery", winCard(6000, 6000), false}}, 0, 1},
        Case{"a task paid what it promised",
             {{"GameUI_Tasks", completeGeneralTask(), true}, {"GameUI_Tasks", claimGeneralTask(0), true}}},
        Case{"a task claimed and emptied that paid nothing",
             {{"GameUI_Tasks", completeGeneralTask(), true}, {"GameUI_Tasks", emptyGeneralTask(), false}}},
        Case{"a task's progress saved as it stood", {{"", moveGeneralTask(0, 0), true}}, 0, 0,
             [] { runGeneralTask(TaskConfigInfo::NoEvent); }},
        Case{"a task's progress that fell", {{"", moveGeneralTask(-2, 0), false}}, 0, 0,
             [] { runGeneralTask(TaskConfigInfo::NoEvent); }},
        Case{"a save that lost a task's progress", {{"", moveGeneralTask(-2, 2), false}}, 0, 0,
             [] { runGeneralTask(TaskConfigInfo::NoEvent); }},
        Case{"a task of won levels that moved on a win", {{"GameUI_GameWin", winLevel(2), true}}, 0, 0,
             [] { runGeneralTask(TaskConfigInfo::WinLevels); }},
        Case{"a task of won levels that a win left where it was",
             {{"GameUI_GameWin",
               [] {
                   // The win moves the task from two to three and the next call takes that one
                   // back and saves, so the task ends where it was.
                   winLevel(2)();
                   moveGeneralTask(-1, 0)();
               },
               false}},
             0,
             0,
             [] { runGeneralTask(TaskConfigInfo::WinLevels); }},
        Case{"a task of coins gained that moved with no coins", {{"", moveGeneralTask(1, 0), false}}, 0, 0,
             [] { runGeneralTask(TaskConfigInfo::GainCoins); }},
        Case{"a task of coins gained that moved by the coins", {{"GameUI_DailyBouns", claimDailyBonus(2500, 5), true}},
             0, 0, [] { runGeneralTask(TaskConfigInfo::GainCoins); }},
        Case{"the daily bonus paid as it shows",
             {{"GameUI_DailyBouns", openDailyBonus(std::nullopt), true},
              {"GameUI_DailyBouns", claimDailyBonus(2500, 5), true}}},
        Case{"the daily bonus paid other coins than it shows",
             {{"GameUI_DailyBouns", openDailyBonus(2000), true}, {"GameUI_DailyBouns", claimDailyBonus(2500, 5), false}}},
        Case{"the daily bonus stamped as claimed and paid nothing",
             {{"GameUI_DailyBouns", openDailyBonus(std::nullopt), true}, {"GameUI_DailyBouns", claimDailyBonus(0, 0), false}}},
        Case{"the daily bonus's stamp brought back to the true time after its claim",
             {{"GameUI_DailyBouns", openDailyBonus(std::nullopt), true},
              {"GameUI_DailyBouns", claimDailyBonus(2500, 5), true},
              {"GameUI_DailyBouns", [] { profile().VELDRIM_setLastGetDailyBounsKjhgfdTime(1); }, true}}},
        Case{"a harvest that paid and closed",
             {{"GameUI_Harvest", openHarvest, true}, {"GameUI_Harvest", payAndSave(1150, 10), true}, {"", [] {}, true}}},
        Case{"a harvest that closed and paid nothing", {{"GameUI_Harvest", openHarvest, true}, {"", [] {}, false}}},
        Case{"a lost level that paid its bombs' coins", {{"GameUI_GameEnd", loseLevel(30, 30), true}}},
        Case{"a lost level that paid nothing of its bombs' coins", {{"GameUI_GameEnd", loseLevel(30, 0), false}}},
        Case{"a lost level whose coins wait for a later save", {{"GameUI_GameEnd", loseLevel(30, 30, false), false}}},
        Case{"a win that counted the pet it met",
             {{"ZUVOGUISCENEPlay", meetPet, true}, {"GameUI_GameWin", winLevel(2), true}}},
        Case{"a win that did not count the pet it met",
             {{"ZUVOGUISCENEPlay", meetPet, true}, {"GameUI_GameWin", winAndForgetPet(2), false}}},
        Case{"a replay that stored its better result", {{"GameUI_GameWin", winLevel(3), true}}, 0, 0, winLevel(1)},
        Case{"a replay that kept the result stored before", {{"GameUI_GameWin", winAndKeepState(3), false}}, 0, 0,
             winLevel(1)},
        Case{"a task paid in other goods than it promised",
             {{"GameUI_Tasks", completeGeneralTask(), true}, {"GameUI_Tasks", claimGeneralTask(1), false}}},
        Case{"a level start paid with a ticket", {{"GameUI_GameReady", startLevel(0, 0), true}}},
        Case{"a level start that took two tickets", {{"GameUI_GameReady", startLevel(0, 1), false}}},
        Case{"a level start that took its fee twice",
             {{"GameUI_GameReady", startLevel(0, 0), true}, {"GameUI_GameReady", pay(0, -1), false}}},
        Case{"a level start paid in coins while tickets were held",
             {{"GameUI_GameReady", pay(-2500, 0), false}},
             0,
             0,
             pay(10000, 0)},
        Case{"a level start paid in coins without tickets",
             {{"GameUI_GameReady", startLevel(0, 0), true}},
             0,
             0,
             pay(10000, -10)},
        Case{"continues at twice and three times the entry cost",
             {{"GameUI_GameReady", startLevel(0, 0), true},
              {"GameUI_GameContinued", continueLevel(0), true},
              {"GameUI_GameContinued", continueLevel(0), true}},
             0,
             0,
             pay(20000, 0)},
        Case{"a second continue at the first one's price",
             {{"GameUI_GameReady", startLevel(0, 0), true},
              {"GameUI_GameContinued", continueLevel(0), true},
              {"GameUI_GameContinued", continueLevel(2500), false}},
             0,
             0,
             pay(20000, 0)},
        Case{"a continue in coins taken as a video closed its dialog",
             {{"GameUI_GameReady", startLevel(0, 0), true}, {"GameUI_GameContinued", pay(-5000, 0), false}},
             0,
             0,
             pay(20000, 0)},
        Case{"a booster used and saved", {{"ZUVOGUISCENEPlay", useBooster(1, true), true}}},
        Case{"a booster use that the game did not save", {{"ZUVOGUISCENEPlay", useBooster(1, false), false}}},
        Case{"two boosters taken for one use", {{"ZUVOGUISCENEPlay", useBooster(2, true), false}}},
        Case{"a ticket lost on the map", {{"", pay(0, -1), false}}},
        Case{"a win that stores its stars, opens the next level and pays for them",
             {{"GameUI_GameWin", winLevel(2), true}}},
        Case{"a win paid twice", {{"GameUI_GameWin", winLevel(3), true}, {"GameUI_GameWin", pay(250, 0), false}}},
        Case{"a win that did not open the next level",
             {{"GameUI_GameWin",
               [] {
                   // Winning level 60 opens level 61. Locking that again and saving leaves a paid
                   // win whose next level is still closed.
                   winLevel(1)();
                   setLevelState(kLevel + 1, LevelLocked)();
               },
               false}}},
        Case{"a level's stars changed without a win", {{"", setLevelState(12, LevelState(LevelOpen + 2)), false}}},
        Case{"VIP without a plan", {{"GameUI_BuyVip", [] { profile().VELDRIM_setIsKjhgfdVip(true); }, false}}},
        Case{"the lottery gift moved on as its box opened", {{"", moveGift(8), true}}},
        Case{"the lottery gift moved on by two lotteries", {{"", moveGift(16), false}}},
        Case{"the lottery gift moved back", {{"", moveGift(-8), false}}},
        // Only a quit may close it unpaid.
        Case{"a card lottery closed unpaid while the game ran",
             {{"GameUI_Lottery", [] {}, true}, {"", [] {}, false}}}));

/// A real won level's dialog, over the map, and what is done to it as it opens or as it starts to count its coins up.
struct Shown {
    const char* fault;
    // Gets the live dialog and may change what it shows, but not what was stored or paid.
    std::function<void(engine::Node& dialog)> deed;
    // False runs the deed before the first audit; true waits until the total's label has an action
    // running.
    bool isWhileCounting;
    /// What the books find wrong, or null.
    const char* finding;
};

class LedgerReadsAWin : public GameTest, public testing::WithParamInterface<Shown> {};

TEST_P(LedgerReadsAWin, AsItPresentsItself) {
    storeProfile(R"({"m_nActiveStage": 60, "m_nCurrentCoin": 0})");
    boot();
    Ledger::Memory memory;
    monkey::Tally tally;
    Ledger ledger(memory, tally);
    ledger.audit({"GameUI_SelectLevel"});
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    // The score of 200 reaches the second star's goal and misses the third's 300, so this is a win
    // of two stars. The test never settles the win itself and leaves that to the dialog.
    profile().VELDRIM_setCurrentKjhgfdSelectLevel(kLevel);
    data.setCurrentLevelScoreGoal_2(200);
    data.setCurrentLevelScoreGoal_3(300);
    data.setCurrentLevelScore(200);
    const engine::Ref<GameUI_GameWin> dialog = GameUI_GameWin::create();
    kit::showDialog(dialog);
    // Searched for inside its panel, since the streak's panel has a label of the same name.
    const engine::Node* total = dialog->find("Panel_GetWon")->find("Label_Count");
    bool isDone = false;
    std::string fault;
    // Long enough for the stars and for the coins to be counted up.
    constexpr int kFrames = 300;
    // The first fault ends the loop, as it is the one compared with the row's finding.
    for (int frame = 0; frame < kFrames && fault.empty(); ++frame) {
        // Done once only. If the counting never began, the deed would not run, no fault would come
        // up and the row would fail.
        if (!isDone && (!GetParam().isWhileCounting || total->runningActionCount() > 0)) {
            GetParam().deed(*dialog);
            isDone = true;
        }
        try {
            // Audited before the game moves on, so the first look falls on the dialog as it
            // opened.
            ledger.audit({"GameUI_SelectLevel", "GameUI_GameWin"});
        } catch (const std::runtime_error& caught) {
            fault = caught.what();
        }
        step();
    }
    const std::string finding = GetParam().finding ? GetParam().finding : "";
    // First whether there was a fault at all, then whether its text holds the expected words. A
    // fault for some other reason therefore doesn't pass.
    EXPECT_EQ(fault.empty(), finding.empty()) << GetParam().fault << ": " << fault;
    EXPECT_NE(fault.find(finding), std::string::npos) << GetParam().fault << ": " << fault;
    std::map<std::string, long> seen;
    tally.addTo(seen);
    if (finding.empty()) {
        // Shows that the ledger did look: two readings, of the stars and of the coins, must have
        // been counted. Without this a ledger that skipped the dialog would pass the row that
        // finds nothing wrong.
        EXPECT_EQ(seen["shown: stars"] + seen["shown: coins of a level's end"], 2) << GetParam().fault;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LedgerReadsAWin,
    testing::Values(Shown{"a win that shows what it stored and paid", [](engine::Node&) {}, false, nullptr},
                    Shown{"a win that shows a star more than it stored",
                          [](engine::Node& dialog) { dialog.find("Image_Star_3")->setVisible(true); }, false,
                          "shows 3 stars, and the level stores 2"},
                    Shown{"a win whose parts show more than it paid",
                          [](engine::Node& dialog) {
                              // The streak's part now reads 5 while the coins paid stay the same,
                              // so the parts no longer add up to the payment.
                              dialog.find("Panel_GetStreaks")->find<engine::Text>("Label_Count")->setText("5");
                          },
                          true, "and its parts show"}));

/// A good sold from a real shop, whose offer for it shows `shownCoins` where that is given.
struct Sold {
    const char* fault;
    // Without a value the shop keeps its own text.
    std::optional<int> shownCoins;
    bool balances;
};

class LedgerSells : public GameTest, public testing::WithParamInterface<Sold> {};

TEST_P(LedgerSells, AsTheShopShowedTheGood) {
    // The third good is 15000 coins.
    constexpr int kGood = 3;
    storeProfile(R"({"m_nActiveStage": 60, "m_nCurrentCoin": 0})");
    boot();
    const engine::Ref<GameUI_Shop> shop = GameUI_Shop::create();
    kit::showDialog(shop);
    engine::Node* offer = nullptr;
    // A `std::function` because the search calls itself for each child, which a plain lambda can't
    // do by its own name.
    const std::function<void(engine::Node&)> search = [&](engine::Node& node) {
        // The button carries the number of its good. Its parent is taken because the label with
        // the coins is looked up from there.
        if (node.name() == "Button_Buy" && node.userInt() == kGood) offer = node.parent();
        for (engine::Node* child : node.children()) search(*child);
    };
    search(*shop);
    // Ends the test here, as the offer is used below without another check.
    ASSERT_NE(offer, nullptr);
    if (GetParam().shownCoins) {
        // Changed before the first audit, so that the ledger sees the shop with this text from its
        // first look. The good itself still grants 15000.
        offer->find<engine::Text>("Label_GoodsCount")->setText(std::to_string(*GetParam().shownCoins));
    }
    Ledger::Memory memory;
    monkey::Tally tally;
    Ledger ledger(memory, tally);
    // The shop must be named as open here, because the sale below is judged by what its offer
    // shows.
    ledger.audit({"GameUI_SelectLevel", "GameUI_Shop"});
    std::string fault;
    try {
        // In this suite the note of the sale is expected to throw, not an audit, and no coins are
        // paid at all.
        ledger.noteSale(kGood);
    } catch (const std::runtime_error& caught) {
        fault = caught.what();
    }
    EXPECT_EQ(fault.empty(), GetParam().balances) << GetParam().fault << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Faults, LedgerSells,
                         testing::Values(Sold{"a good sold as its shop shows it", std::nullopt, true},
                                         Sold{"a good that its shop shows with other coins than it grants", 16000,
                                              false}));

/// How a life starts, to the books: what the game has loaded, against the last save that they read back.
struct Start {
    const char* fault;
    /// Between the load and the first look.
    std::function<void()> deed;
    // Edits the memory as the previous life would have left it, after the user has been filled in.
    std::function<void(Ledger::Memory&)> lastSave;
    bool balances;
};

/// As a save read back had the general task, with `done`.
void rememberGeneralTask(Ledger::Memory& memory, int done) {
    // The start time is copied from the live task, so that the books take both for the same task
    // and compare the progress. Slot 0 must already hold one, which is why the rows run
    // `runGeneralTask` as their deed. That leaves two done: a remembered 2 balances and a
    // remembered 5 means lost progress.
    memory.hasSavedTasks = true;
    memory.savedTaskStarts[0] =
        ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdInfo(0)->VELDRIM_getTaskKjhgfdStartTime();
    memory.savedTaskDone[0] = done;
}

class LedgerStarts : public GameTest, public testing::WithParamInterface<Start> {};

TEST_P(LedgerStarts, WithWhatWasLastSaved) {
    // The levels are stored as pairs of level and state, so "2+3" is level 2 in state 3. The rows
    // are measured against these 700 coins and this stage of 12.
    storeProfile(R"({"m_nActiveStage": 12, "m_nCurrentCoin": 700, "m_mapLevelState": "1+4;2+3;12+1"})");
    boot();
    // Runs before the last save is made up, since `rememberGeneralTask` reads the task that a deed
    // creates.
    GetParam().deed();
    Ledger::Memory memory;
    // Set before `lastSave`, so that a row can put another user in its place.
    memory.savedUser = monkey::books::userDigest(Brelith::Lib_CommonInfo::m_sUserId);
    GetParam().lastSave(memory);
    monkey::Tally tally;
    Ledger ledger(memory, tally);
    bool balances = true;
    try {
        // The first audit is the test itself here: there is no starting point but the memory and
        // the store.
        ledger.audit({"GameUI_SelectLevel"});
    } catch (const std::runtime_error&) {
        balances = false;
    }
    EXPECT_EQ(balances, GetParam().balances) << GetParam().fault;
}

// The first figure of a wallet is its coins. A remembered 700 agrees with the loaded profile,
// while 800 means that a restart lost 100. The rows with an untouched memory stand for a first
// start, where only the store can contradict the game.
INSTANTIATE_TEST_SUITE_P(
    Faults, LedgerStarts,
    testing::Values(
        Start{"the first start, with what the store holds", [] {}, [](Ledger::Memory&) {}, true},
        Start{"the first start, with coins that the store does not hold", pay(100, 0), [](Ledger::Memory&) {}, false},
        Start{"the first start, with a level's stars that the store does not hold",
              [] { profile().VELDRIM_setKjhgfdLevelState(2, LevelState(LevelOpen + 3)); }, [](Ledger::Memory&) {},
              false},
        Start{"a restart that lost the coins of the last save", [] {},
              [](Ledger::Memory& memory) { memory.savedWallet = Ledger::Wallet{800, 10, 3, 3, 3, 3}; }, false},
        Start{"a start of the guest after another user's last save, with what the store holds for the guest", [] {},
              [](Ledger::Memory& memory) {
                  // The wallet of 800 coins belongs to somebody else, so the guest's 700 must not
                  // be held against it.
                  memory.savedUser = monkey::books::userDigest("someone else");
                  memory.savedWallet = Ledger::Wallet{800, 10, 3, 3, 3, 3};
              },
              true},
        Start{"a restart with the lottery gift where the last save had it", [] {},
              [](Ledger::Memory& memory) { memory.savedGiftLevel = 8; }, true},
        Start{"a restart with the lottery gift moved on from the last save", [] {},
              [](Ledger::Memory& memory) { memory.savedGiftLevel = 0; }, false},
        Start{"a restart that lost the gift of a lottery that closed unpaid as the game quit", [] {},
              [](Ledger::Memory& memory) { memory.giftLevelDue = 0; }, false},
        Start{"a restart that lost the win of the last save", [] {},
              [](Ledger::Memory& memory) {
                  // The last save stood at 13, and the profile that was loaded is only at stage
                  // 12.
                  memory.savedProgress = Ledger::ProgressMark{13, 0};
              },
              false},
        Start{"a restart with a task's progress as the last save had it",
              [] { runGeneralTask(TaskConfigInfo::NoEvent); },
              [](Ledger::Memory& memory) { rememberGeneralTask(memory, 2); }, true},
        Start{"a restart that restored what the store holds", [] { profile().VELDRIM_savaKjhgfdData(); },
              [](Ledger::Memory& memory) { memory.savedWallet = Ledger::Wallet{700, 10, 3, 3, 3, 3}; }, true},
        Start{"a restart that restored other pets than the store holds",
              [] {
                  // Saved first, so that store and game agree on everything until the next line
                  // changes the pets in memory alone.
                  profile().VELDRIM_savaKjhgfdData();
                  ZUVO_PetsManager::getInstance()->VELDRIM_initWithKjhgfdJson("0,2");
              },
              [](Ledger::Memory& memory) { memory.savedWallet = Ledger::Wallet{700, 10, 3, 3, 3, 3}; }, false},
        Start{"a restart that lost a task's progress", [] { runGeneralTask(TaskConfigInfo::NoEvent); },
              [](Ledger::Memory& memory) { rememberGeneralTask(memory, 5); }, false}));

}  // namespace
