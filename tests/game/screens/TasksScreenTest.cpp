/*
 * Puts tasks into the manager's slots, opens the tasks screen over them and checks what claims
 * pay, how slots are renewed and when the native ad shows. Slot 0 appears as Panel_Task1 and slot
 * 1, the VIP task, as Panel_Task2. The game is booted as the fixture is built, so tests can place
 * tasks at once, but they have to do so before opening the screen. Where a payment must last, the
 * profile is loaded anew before it is compared.
 */
#include "engine/scene/Director.h"
#include "game/screens/GameUI_Tasks.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "host/standin/StandIn.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"

#include <json/value.h>

#include <array>
#include <string>

using namespace engine;
using drive::findInSight;

namespace {

class TasksScreen : public GameTest {
protected:
    static constexpr int kReward = 2500;

    TasksScreen() { boot(); }

    static ZUVO_TasksManager& tasks() { return *ZUVO_TasksManager::getInstance(); }
    static int coins() { return kit::profile().VELDRIM_getCurrentKjhgfdCoin(); }

    /// A task that pays coins, or what else is given, and is either done or out of time.
    void putTask(int slot, bool isDone, TaskConfigInfo::RewardType reward = TaskConfigInfo::RewardCoins,
                 int amount = kReward) {
        // The task is set up through the same JSON form in which tasks are saved, so the keys must
        // match that form letter for letter, including the spelling of m_eTaskStaus.
        Json::Value saved;
        saved["m_cTaskConfigInfo"]["m_eTaskRewardType"] = reward;
        saved["m_nTaskRewardCount"] = amount;
        saved["m_eTaskStaus"] = isDone ? ZUVO_TasksInfo::Completed : ZUVO_TasksInfo::Expired;
        tasks().VELDRIM_creatKjhgfdTask(slot, kStartMillis)->VELDRIM_setTaskKjhgfdInfo(saved);
    }

    void open(double seconds = 2) {
        kit::showDialog(GameUI_Tasks::create());
        advance(seconds);
    }

    void close() {
        tap(findInSight("Button_Close"));
        advance(1);
    }
};

TEST_F(TasksScreen, AClaimPaysOnceHoweverQuicklyTheScreenIsClosed) {
    putTask(0, true);
    const int before = coins();
    open();
    const Node* claim = findInSight("Button_Clum");
    // No time passes between the two taps, so the second meets the button before any animation has
    // moved on, and closing follows at once.
    tap(claim);
    tap(claim);
    close();

    // Resetting and loading the profile drops what is only in memory, so the sum below is the
    // stored one.
    kit::profile().VELDRIM_reInitKjhgfd();
    kit::profile().VELDRIM_loadKjhgfdData();
    EXPECT_EQ(coins(), before + kReward);
    open();
    EXPECT_FALSE(findInSight("Button_Clum"));
}

TEST_F(TasksScreen, AClaimPaysExactlyItsRewardOfEachKindShownAndStored) {
    using enum TaskConfigInfo::RewardType;
    using Wallet = std::array<int, 6>;
    // Slot 0 holds the coins and slot tool + 1 the count of each tool. Reward types run in the
    // same order, so reward - RewardCoins gives the slot of a reward; a new type or tool has to
    // keep both orders in step.
    const auto wallet = [] {
        Wallet held{coins()};
        for (int tool = FreeToPlay; tool <= ToolType::Color; ++tool)
            held[tool + 1] = kit::profile().toolCount(ToolType(tool));
        return held;
    };
    const struct {
        TaskConfigInfo::RewardType reward;
        int amount;
        const char* counter;
    } cases[] = {
        {RewardCoins, 2500, "Label_Coin"},      {RewardFreeToPlay, 2, "Label_FreeCount"},
        {RewardDigOne, 3, "Label_DigOneCount"}, {RewardDigRow, 1, "Label_DigLineCount"},
        {RewardShuffle, 4, "Label_RetryCount"}, {RewardColor, 5, "Label_FlowerBombsCount"},
    };
    for (const auto& [reward, amount, counter] : cases) {
        SCOPED_TRACE(testing::Message() << "reward type " << reward);
        putTask(0, true, reward, amount);
        Wallet due = wallet();
        // Only this slot may grow. Comparing the whole wallet also catches a reward paid into the
        // wrong slot.
        due[reward - RewardCoins] += amount;
        open();
        tap(findInSight("Panel_Task1/Button_Clum"));
        advance(3);
        EXPECT_EQ(wallet(), due);
        // The label groups its digits, so "2,500" becomes "2500" before the comparison. A label
        // without text becomes an empty string and fails the check.
        std::string shown = drive::textOf(*findInSight(counter)).value_or("");
        std::erase(shown, ',');
        EXPECT_EQ(shown, std::to_string(due[reward - RewardCoins]));
        close();

        kit::profile().VELDRIM_reInitKjhgfd();
        kit::profile().VELDRIM_loadKjhgfdData();
        EXPECT_EQ(wallet(), due);
    }
}

TEST_F(TasksScreen, AClaimedTaskIsRenewedAlsoWhileAnotherPanelMoves) {
    putTask(0, true);
    putTask(1, false);
    open();
    tap(findInSight("Panel_Task1/Button_Clum"));
    // Long enough for the first claim to be under way but not finished, so that the second panel
    // starts to move in the middle of it.
    advance(0.7);
    tap(findInSight("Panel_Task2/Button_TimeOut"));
    advance(3);
    EXPECT_TRUE(findInSight("Panel_Task1/Panel_Progress"));
    EXPECT_TRUE(findInSight("Panel_Task2/Panel_Progress"));
    // Two slots were renewed but only the claimed one counts; replacing an expired task leaves
    // this counter alone.
    EXPECT_EQ(tasks().VELDRIM_getTaskKjhgfdCount(), 1);
}

TEST_F(TasksScreen, ATaskWithoutAPictureTakesTheMiddleOfTheRoomForOne) {
    for (const int slot : {0, 1}) {
        Json::Value saved;
        // Removing bombs comes with a picture and winning levels without one, so both layouts are
        // on screen together.
        saved["m_cTaskConfigInfo"]["m_eTaskType"] = slot == 0 ? TaskConfigInfo::RemoveBombs : TaskConfigInfo::WinLevels;
        tasks().VELDRIM_creatKjhgfdTask(slot, kStartMillis)->VELDRIM_setTaskKjhgfdInfo(saved);
    }
    open();
    const auto centreY = [](const char* name) { return findInSight(name)->worldBox().center().y; };
    const Node* picture = findInSight("Panel_Task1/TAG_CLUM_NAME");
    ASSERT_TRUE(picture);
    // The picture lies wholly below the text: its top edge is under the text's lower edge.
    EXPECT_LT(picture->worldBox().top(), findInSight("Panel_Task1/Label_TaskContent")->worldBox().y);
    EXPECT_FALSE(findInSight("Panel_Task2/TAG_CLUM_NAME"));
    EXPECT_NEAR(centreY("Panel_Task2/Label_TaskContent"), centreY("Panel_Task2/Panel_Description"), 1);
}

TEST_F(TasksScreen, TheVipTaskPaysNobodyElse) {
    // The booted profile has no VIP, so the tap on this finished task must neither pay nor take
    // the task out of its slot.
    putTask(1, true);
    const int before = coins();
    open();
    tap(findInSight("Panel_Task2/Button_Clum"));
    advance(2);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(tasks().VELDRIM_getTaskKjhgfdInfo(1));
}

TEST_F(TasksScreen, NothingIsHandedOutBeyondTheDaysLimits) {
    putTask(0, false);
    // Both counters stand at the day's limit: 8 plain tasks and 1 VIP task. The empty slot 1 is
    // therefore not filled, and the expired task in slot 0 goes without a successor.
    tasks().VELDRIM_setTaskKjhgfdCount(8);
    tasks().VELDRIM_setVipTaskKjhgfdCount(1);
    open();
    EXPECT_FALSE(findInSight("Panel_Task2"));
    // The message waits until no task is left, and the expired one is still on screen.
    EXPECT_FALSE(findInSight("Label_AllDone"));
    tap(findInSight("Button_TimeOut"));
    advance(2);
    EXPECT_FALSE(findInSight("Panel_Task1"));
    EXPECT_TRUE(findInSight("Label_AllDone"));
}

TEST_F(TasksScreen, TheNativeAdLiesOnItsPanelAndLeavesWithTheScreen) {
    standIn().ads().offers.nativeAds = true;
    open();
    // The ad is in the director's overlay and not among the screen's own nodes, so its place is
    // compared in world boxes and its removal checked separately.
    const Node* ad = Director::instance().overlay().find("PracticeNativeAd");
    ASSERT_TRUE(ad);
    EXPECT_NEAR(ad->worldBox().x, findInSight("Panel_Ads")->worldBox().x, 2);
    EXPECT_NEAR(ad->worldBox().top(), findInSight("Panel_Ads")->worldBox().top(), 2);
    close();
    EXPECT_FALSE(Director::instance().overlay().find("PracticeNativeAd"));
}

TEST_F(TasksScreen, TheNativeAdDoesNotCoverAVipScreenThatOpenedFirst) {
    standIn().ads().offers.nativeAds = true;
    const auto isAdShown = [] { return Director::instance().overlay().find("PracticeNativeAd") != nullptr; };
    // Short enough that the ad is not up yet when the VIP screen opens over the tasks.
    open(0.8);
    VipBadge::openDialog();
    advance(2);
    EXPECT_FALSE(isAdShown());
    // This closes the VIP screen, the one on top; the tasks screen is still open and may now show
    // its ad.
    close();
    EXPECT_TRUE(isAdShown());
}

}  // namespace
