/*
 * Every gain is played out in a child process, which notes the balance the player then sees and is
 * killed, and a later child must find that same balance on disk. All lives share the fixture's one
 * data folder, so what passes between them is what was written there. Each turn of the loop goes
 * through three lives in order: save a known balance, gain and die, launch again and compare.
 */
#include "tests/disk/Lives.h"

#include "engine/scene/Director.h"
#include "game/play/GameUI_GameEnd.h"
#include "game/screens/GameUI_DailyBouns.h"
#include "game/screens/GameUI_Tasks.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVO_TasksManager.h"
#include "game/uikit/ScreenKit.h"
#include "tools/drive/runner/Inspect.h"

#include <json/value.h>

#include <fstream>

namespace {

using drive::GameRunner;

constexpr int kCoins = 1000;
constexpr int kBombCoins = 24;
constexpr int kTaskReward = 2500;
constexpr int kUnsavedCoins = 77;
constexpr int kDailyBonusStage = 15;

// The gains are free functions outside the fixture, so they can't reach the protected helpers of
// the same name in Lives.
ZUVOUsersManager& profile() {
    return *ZUVOUsersManager::getInstance();
}

int coins() {
    return profile().VELDRIM_getCurrentKjhgfdCoin();
}

/// Each gain, and the moment right after it at which the game is killed.
struct Gain {
    const char* name;
    std::function<void(GameRunner&)> gain;
};

void loseALevel(GameRunner& game) {
    game.openLevel(1);
    ZUVODataManagers::getInstance()->VELDRIM_increaseRewardCoinsForKjhgfdBombs(kBombCoins);
    kit::showDialogAtOnce(GameUI_GameEnd::create());
    game.step();
    EXPECT_EQ(coins(), kCoins + kBombCoins);
}

void claimATaskAndStay(GameRunner& game) {
    Json::Value task;
    task["m_cTaskConfigInfo"]["m_eTaskRewardType"] = TaskConfigInfo::RewardCoins;
    task["m_nTaskRewardCount"] = kTaskReward;
    task["m_eTaskStaus"] = ZUVO_TasksInfo::Completed;
    ZUVO_TasksManager::getInstance()
        ->VELDRIM_creatKjhgfdTask(0, GameRunner::kStartMillis)
        ->VELDRIM_setTaskKjhgfdInfo(task);
    kit::showDialog(GameUI_Tasks::create());
    game.advance(2);
    game.tap(drive::findInSight("Panel_Task1/Button_Clum"));
    game.step();
    EXPECT_EQ(coins(), kCoins + kTaskReward);
}

// The bonus has no fixed amount here, so it is only checked to be more than the 1000 coins at the
// start.
void takeTheDailyBonusAndLeaveAtOnce(GameRunner& game) {
    profile().VELDRIM_setActiveKjhgfdStage(kDailyBonusStage);
    kit::showDialog(GameUI_DailyBouns::create());
    game.advance(2);
    game.tap(drive::findInSight("Button_Claim"));
    game.step();
    EXPECT_GT(coins(), kCoins);
}

// Adds coins without a save, so it is left to the background or quit step that follows to bring
// them to disk.
void gainInMemory() {
    profile().VELDRIM_addCurrentKjhgfdCoin(kUnsavedCoins);
}

const Gain kGains[] = {
    {"a lost level's coins", loseALevel},
    {"a task's reward, with the list still open", claimATaskAndStay},
    {"the daily bonus, before its coins have flown", takeTheDailyBonusAndLeaveAtOnce},
    {"coins, and the app goes to the background",
     [](GameRunner& game) {
         gainInMemory();
         game.setInBackground(true);
     }},
    {"coins, and the game quits",
     [](GameRunner& game) {
         gainInMemory();
         engine::Director::instance().end();
         game.step();
     }},
};

class WaitingGainsTest : public Lives {
protected:
    std::string shownFile() const { return folder.path() + "shown"; }
};

TEST_F(WaitingGainsTest, WhatThePlayerWasShownAsTheirsIsThereAfterAKill) {
    for (const Gain& gain : kGains) {
        SCOPED_TRACE(gain.name);
        // Sets the balance back to 1000, or the coins of the gain before would count towards this
        // one.
        play([](GameRunner&) { Lives::saveCoins(kCoins); });
        dieIn([&](GameRunner& game) {
            gain.gain(game);
            // The stream is a temporary that closes at the end of this statement, so the number
            // has left the process before the kill. After a lost level it is 1000 + 24 = 1024.
            std::ofstream(shownFile()) << coins();
        });
        // Stays 0 if the file can't be read, which the last check then reports.
        int shown = 0;
        std::ifstream(shownFile()) >> shown;
        play([shown](GameRunner&) { EXPECT_EQ(coins(), shown); });
        EXPECT_GT(shown, kCoins);
    }
}

}  // namespace
