/*
 * Plays the lottery, the daily gift and the pet album as dialogs and compares what they show with
 * what the profile receives. The purse and the two tool counts start at zero in the lottery and
 * gift tests. VIP status is set right where a payout depends on it, because the store's poll can
 * reset it.
 */
#include <limits>
#include <string>

#include "game/screens/GameUI_DailyBouns.h"
#include "game/screens/GameUI_Free.h"
#include "game/screens/GameUI_FreeLottery.h"
#include "game/screens/GameUI_Lottery.h"
#include "game/screens/GameUI_Pets.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/PlatformMessages.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

class PrizeScreens : public GameTest {
protected:
    PrizeScreens() {
        // Stored before boot(), so that the game starts from this profile.
        storeProfile(
            R"({"m_nActiveStage": 60, "m_nCurrentCoin": 0, "m_nToolFreeToPlayCount": 0, "m_nToolDigOneCount": 0})");
        boot();
    }

    template <class Dialog>
    Ref<Dialog> open() {
        const Ref<Dialog> dialog = Dialog::create();
        kit::showDialog(dialog);
        advance(1.5);
        return dialog;
    }

    // Sends the address of a parameter that is gone once this returns, so a receiver has to read
    // the result during the post.
    static void answerVideo(int result) { Notifications::instance().post(MESSAGE_ADVERTISE_WATCH_COMPLETE, &result); }
    static int coins() { return kit::profile().VELDRIM_getCurrentKjhgfdCoin(); }
};

TEST_F(PrizeScreens, TheLotteryPaysExactlyTheTurnedCardsAndTheFirstAlwaysWins) {
    for (int round = 0; round < 8; ++round) {
        const Ref<GameUI_Lottery> lottery = open<GameUI_Lottery>();
        const bool isVip = round % 2 == 1;
        const int coinsBefore = coins();
        const int toolsBefore = kit::profile().toolCount(FreeToPlay) + kit::profile().toolCount(DigOne);
        for (size_t i = 0; i < lottery->cards().size(); ++i) {
            // Each round starts one card further on: round 3 turns card 3 first. Over eight
            // rounds, eight different cards are the first one turned.
            const Node* card = lottery->cards()[(round + i) % lottery->cards().size()];
            kit::profile().VELDRIM_setIsKjhgfdVip(isVip);
            tap(card);
            // The second tap on the same card must not pay again.
            tap(card);
        }
        int won = 0, tools = 0, firecrackers = 0;
        for (const ZUVO_LotteryPorkSprite* card : lottery->cards()) {
            // Cards still face down were never won. Every card gets tapped, yet only three
            // firecrackers turn up, as the third ends the game.
            if (card->getDestIsShowBack()) continue;
            const LotteryRewardType type = card->VELDRIM_getLotteryRewardKjhgfdType();
            // A reference to the counter that fits the card, so the single addition below serves
            // all three kinds.
            int& tally = type == LotteryRewardType::Coin          ? won
                         : type == LotteryRewardType::Firecracker ? firecrackers
                                                                  : tools;
            tally += card->VELDRIM_getLotteryRewardKjhgfdCounts();
        }
        EXPECT_NE(lottery->cards()[round]->VELDRIM_getLotteryRewardKjhgfdType(), LotteryRewardType::Firecracker);
        EXPECT_EQ(firecrackers, 3);

        // The store's poll would take the subscription away again.
        ASSERT_TRUE(runUntil([&] {
            kit::profile().VELDRIM_setIsKjhgfdVip(isVip);
            return !kit::isAnyDialogShown();
        }));
        // A VIP gets a fifth more in whole coins: 500 would become 600.
        EXPECT_EQ(coins() - coinsBefore, isVip ? won + won / 5 : won);
        EXPECT_EQ(kit::profile().toolCount(FreeToPlay) + kit::profile().toolCount(DigOne) - toolsBefore, tools);
    }
}

TEST_F(PrizeScreens, ATiltedCardTakesNoTapOnTheCornersOfItsBox) {
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(PlayingCard::kSheet);
    const Ref<ZUVO_LotteryPorkSprite> card = ZUVO_LotteryPorkSprite::create();
    card->setRotation(30);
    card->setScale(1.5f);
    // The point (1, 1) lies just inside the card's own corner. The point in the next check is
    // inside the upright box around the tilted card, but outside the card.
    EXPECT_TRUE(card->VELDRIM_getIsKjhgfdClickedCardSprite(card->toParent().apply({1, 1})));
    EXPECT_FALSE(card->VELDRIM_getIsKjhgfdClickedCardSprite(card->boundingBox().origin() + Vec2(2, 2)));
}

TEST(Prizes, GrowWithTheRollAndTheEntryCost) {
    // The ranges are shares of the entry cost: 10 to 20 percent up to roll 60, 20 to 40 from 61,
    // 60 to 80 at 95 and 80 to 100 from 96.
    EXPECT_EQ(GameUI_FreeLottery::prizeRange(60, 5000), std::pair(500, 1000));
    EXPECT_EQ(GameUI_FreeLottery::prizeRange(61, 5000), std::pair(1000, 2000));
    EXPECT_EQ(GameUI_FreeLottery::prizeRange(95, 6000), std::pair(3600, 4800));
    EXPECT_EQ(GameUI_FreeLottery::prizeRange(96, 6000), std::pair(4800, 6000));
    // Fits one and a half times the cost, but no less than 3000: 500 would give only 750, while
    // 3000 gives 4500.
    EXPECT_EQ(GameUI_Pets::rewardsFor(500)[5].amount, 3000);
    EXPECT_EQ(GameUI_Pets::rewardsFor(3000)[5].amount, 4500);
    // A saved profile may name a stage far beyond the map, whose entry cost stops at the end of an int's range.
    EXPECT_EQ(GameUI_Pets::rewardsFor(std::numeric_limits<int>::max())[5].amount, std::numeric_limits<int>::max());
}

TEST_F(PrizeScreens, AVipsDoubledDailyGiftHasItsShareAndARepeatedAnswerPaysNothing) {
    const Ref<GameUI_DailyBouns> gift = open<GameUI_DailyBouns>();
    // No claim has been made yet, so this answer pays nothing.
    answerVideo(kVideoRewarded);
    EXPECT_EQ(coins(), 0);

    tap(gift->find("Button_Claim2"));
    kit::profile().VELDRIM_setIsKjhgfdVip(true);
    answerVideo(kVideoRewarded);
    answerVideo(kVideoNotRewarded);
    // The gift was settled by the first rewarded answer after the claim; neither the refusal nor
    // this repeat may change the sums.
    answerVideo(kVideoRewarded);
    EXPECT_FALSE(gift->find("Button_Claim")->isVisible());
    EXPECT_EQ(coins(), 6000);
    EXPECT_EQ(kit::profile().toolCount(FreeToPlay), 10);
}

class PetAlbumOnEveryScreen : public GameTest, public testing::WithParamInterface<Size> {};

TEST_P(PetAlbumOnEveryScreen, TheTopBarNeverComesDownOverTheTitle) {
    launchOptions.frame = GetParam();
    storeProfile(R"({"m_nActiveStage": 30, "ZUVO_PetsManager": "0,2,1,3,1,2,2,2,2,1,1,1,0"})");
    boot();
    const Ref<GameUI_Pets> album = GameUI_Pets::create();
    kit::showDialog(album);
    advance(1.5);
    const Node* ribbon = album->find("Image_Title");
    const Node* title = album->find("Label_Title");
    ASSERT_EQ(title->displayedOpacity(), 255);

    tap(album->find("Button_get_0"));
    // Down in a fifth of a second, held for two and a half, then up again.
    const auto coveringPart = [&]() -> std::string {
        // A title that has faded out can't be covered, so overlap matters only while some of it is
        // visible.
        if (title->displayedOpacity() == 0) return "";
        for (const char* part :
             {"Image_CoinBacking", "Image_Free", "Image_DigOne", "Image_DigLine", "Image_Retry", "Image_FlowerBombs"}) {
            const Node* shown = album->find(part);
            if (shown->isVisible() && shown->worldBox().intersects(ribbon->worldBox())) return part;
        }
        return "";
    };
    advance(0.3);
    std::string covering;
    // Runs from 0.3 to about 2.3 seconds after the tap, within the time the bar is down, and stops
    // at the first overlap. The two seconds after it lead past the bar's way up.
    for (int frame = 0; frame < 2 * 60 && covering.empty(); ++frame, step()) covering = coveringPart();
    EXPECT_EQ(covering, "") << "covers the title while the bar is down";
    advance(2);
    EXPECT_EQ(coveringPart(), "");
    EXPECT_EQ(title->displayedOpacity(), 255) << "the title is not back once the bar has gone";
}

// One frame each for 4:3, 16:9 and 19.5:9.
INSTANTIATE_TEST_SUITE_P(Shapes, PetAlbumOnEveryScreen,
                         testing::Values(Size(1024, 768), Size(1280, 720), Size(1560, 720)));

}  // namespace
