#include "tests/disk/Lives.h"

#include "engine/core/TaskQueue.h"
#include "engine/io/Store.h"
#include "game/screens/GameUI_Shop.h"
#include "game/uikit/ScreenKit.h"
#include "host/standin/PracticeStore.h"
#include "tools/drive/runner/Inspect.h"

#include <gmock/gmock.h>

namespace {

using drive::GameRunner;

constexpr int kCoinsGood = 3;
constexpr int kWeekOfVip = 11;
/// What that good gives a player this far on the map.
constexpr int kGoodsCoins = 5 * 3500;
constexpr int kFarLevel = 450;
constexpr int kSavedCoins = 100;

class FullDiskSaleTest : public Lives {
protected:
    void SetUp() override {
        play([](GameRunner&) {
            profile().VELDRIM_setActiveKjhgfdStage(kFarLevel);
            saveCoins(kSavedCoins);
        });
    }

    /// Opens the shop, asks for the good and says yes to the store.
    static void buy(GameRunner& game, int good = kCoinsGood) {
        const auto shop = GameUI_Shop::create();
        kit::showDialogAtOnce(shop);
        shop->pay(good);
        game.step();
        game.touchUp(pressConfirm(game));
    }

    /// The texts of the prompts that the store shows, taking each away.
    static std::vector<std::string> storeMessages(GameRunner& game) {
        std::vector<std::string> messages;
        game.advance(1);
        while (const engine::Node* message = drive::findInSight("PromptView/Label_Message")) {
            messages.push_back(drive::textOf(*message).value());
            game.tap(drive::findInSight(standin::PromptView::kConfirmButton));
            game.advance(1);
        }
        return messages;
    }

    /// As the desktop does when the window is closed.
    static void quit() { engine::Store::instance().close(); }

    void expectCoinsAfterRestarts(int expected) const {
        for (int life = 0; life < 2; ++life) {
            play([expected](GameRunner& game) {
                game.advance(1);
                EXPECT_EQ(coins(), expected);
            });
        }
    }
};

TEST_F(FullDiskSaleTest, ASaleThatCantBeRecordedIsRefusedWithItsReason) {
    for (const int good : {kCoinsGood, kWeekOfVip}) {
        play([good](GameRunner& game) {
            setDiskFull(true);
            buy(game, good);
            EXPECT_THAT(storeMessages(game),
                        testing::Contains(testing::HasSubstr("The disk is full, so the sale could not be recorded")))
                << good;
            setDiskFull(false);
            game.advance(10);
            EXPECT_EQ(coins(), kSavedCoins);
            EXPECT_FALSE(standin::PracticeStore::hasRunningPlan());
            quit();
        });
        play([](GameRunner& game) {
            game.advance(1);
            EXPECT_EQ(coins(), kSavedCoins);
            EXPECT_FALSE(standin::PracticeStore::hasRunningPlan());
        });
    }
}

TEST_F(FullDiskSaleTest, ARecordedSaleOutlivesAQuitOnAFullDiskAndIsGrantedOnceThereIsRoom) {
    play([](GameRunner& game) {
        buy(game);
        // The sale is on the disk; the grant that the game is about to save is not.
        setDiskFull(true);
        game.step();
        EXPECT_EQ(coins(), kSavedCoins + kGoodsCoins);
        game.advance(10);
        quit();
    });
    expectCoinsAfterRestarts(kSavedCoins + kGoodsCoins);
}

}  // namespace
