#include "host/standin/StandIn.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "platform/ADS_api.h"
#include "platform/GameHooks.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_GameAbout.h"
#include "platform/Lib_PayListener.h"
#include "platform/Lib_ShopInfo.h"
#include "platform/PlatformMessages.h"
#include "platform/ZUVO_Advertise.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <utility>

namespace {

using namespace Brelith;
using namespace engine;
using standin::PromptView;
using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, as the clock's advance takes them; the remaining time of a subscription is answered
// in milliseconds.
constexpr double kDaySeconds = 24 * 60 * 60;

/// The game on an empty screen, with a record of all that the stand-in tells it.
class StandInTest : public GameTest, public Lib_PayListener {
protected:
    StandInTest() {
        // The game is started before the observers are added, so messages from the start itself
        // are not in the record.
        boot();
        for (const std::string name : {MESSAGE_LOGIN_RESULT, MESSAGE_LOGIN_OUT_RESULT, MESSAGE_DOWNLOAD_HEAD_OVER,
                                       MESSAGE_ADVERTISE_WATCH_COMPLETE}) {
            // The name is captured by value because the observer lives longer than the loop. A
            // payload with a number is the result of a video, and the others are recorded by name.
            Notifications::instance().observe(this, name, [this, name](Payload payload) {
                m_heard.push_back(payload.number() ? "video " + std::to_string(*payload.number()) : name);
            });
        }
    }

    // Purchases are answered by this direct call and not by a notification.
    void payResult(int goodId, bool success) override {
        m_heard.push_back((success ? "paid " : "refused ") + std::to_string(goodId));
    }

    /// Taps twice, as an impatient player does.
    void answer(bool yes) {
        // The prompt needs a moment before its buttons can be found and tapped.
        advance(0.5);
        const Node* button = drive::findInSight(yes ? PromptView::kConfirmButton : PromptView::kCancelButton);
        ASSERT_NE(button, nullptr);
        // The point is kept because the first tap may remove the button. The second tap then lands
        // on whatever is there, and it must not produce a second answer.
        const Vec2 point = button->worldBox().center();
        tap(point);
        tap(point);
    }

    /// What the game has heard since it was last asked, once late answers have had their time.
    std::vector<std::string> heard() {
        // Moves the clock by 11 seconds, so a call made in the middle of a test can also finish a
        // running video. The list is emptied on the way, so each answer is seen once.
        advance(11);
        return std::exchange(m_heard, {});
    }

    // Empty when no prompt is shown.
    std::string prompt() { return standIn().prompts().currentKind(); }

    Lib_GameAbout& services = *Lib_GameAbout::getInstance();
    ZUVOUsersManager& profile = *ZUVOUsersManager::getInstance();

private:
    std::vector<std::string> m_heard;
};

TEST_F(StandInTest, EveryPurchaseIsAnsweredExactlyOnce) {
    for (int goodId = 1; goodId <= 13; ++goodId) {
        // Goods 1 to 10 are of type 2, and 11 to 13, among them the subscriptions tested below,
        // are of type 1.
        EXPECT_EQ(Lib_ShopInfo::VELDRIM_getKjhgfdShopGoodType(goodId), goodId <= 10 ? 2 : 1);
        EXPECT_THAT(Lib_ShopInfo::VELDRIM_getKjhgfdShopDes(goodId), testing::MatchesRegex("US\\$[0-9]+\\.[0-9]{2}"));
        pay(goodId);
        // A purchase waits for the player: eleven seconds without an answer bring no result.
        EXPECT_THAT(heard(), IsEmpty());
        answer(true);
        EXPECT_THAT(heard(), ElementsAre("paid " + std::to_string(goodId)));
    }
    // Three requests follow each other before the first is answered, and 99 is not among the
    // goods. The Back key and one cancel must be enough for all three to be refused, once each and
    // in any order, with no prompt left over.
    pay(3);
    pay(4);
    pay(99);
    press(Key::Back);
    answer(false);
    EXPECT_THAT(heard(), testing::UnorderedElementsAre("refused 3", "refused 4", "refused 99"));
    EXPECT_EQ(prompt(), "");
    EXPECT_EQ(log::missingAssetCount(), 0);
}

TEST_F(StandInTest, ASubscriptionRunsForItsPeriodAndThenLapses) {
    // The refused subscription 12 is the counter-check: it must not become active when 11 is
    // bought.
    pay(12);
    answer(false);
    pay(11);
    answer(true);
    Clock::instance().advance(6 * kDaySeconds);
    // Called for the time it lets pass; the list itself is not needed.
    heard();
    EXPECT_TRUE(profile.VELDRIM_getIsKjhgfdVip());
    EXPECT_TRUE(Lib_ShopInfo::VELDRIM_getKjhgfdShopIsSubs(11));
    EXPECT_FALSE(Lib_ShopInfo::VELDRIM_getKjhgfdShopIsSubs(12));
    // Seven days less the six that have passed leave one. The 20 seconds allow for the waits in
    // answer and heard.
    EXPECT_NEAR(static_cast<double>(services.VELDRIM_getKjhgfdSubsExpireRemainTime()) / 1000, kDaySeconds, 20);

    // The one remaining day has now run out, so both the VIP state and the subscription must be
    // gone.
    Clock::instance().advance(kDaySeconds);
    heard();
    EXPECT_FALSE(profile.VELDRIM_getIsKjhgfdVip());
    EXPECT_FALSE(Lib_ShopInfo::VELDRIM_getKjhgfdShopIsSubs(11));
}

TEST_F(StandInTest, TheCloudBelongsToTheAccountAndOutlastsALogout) {
    services.VELDRIM_loginKjhgfdHand();
    // A refused login is still answered, with the result message but without the one for the
    // picture, and nobody is logged in.
    answer(false);
    EXPECT_THAT(heard(), ElementsAre(MESSAGE_LOGIN_RESULT));
    EXPECT_FALSE(services.VELDRIM_getKjhgfdIsLoginSuc());

    services.VELDRIM_loginKjhgfdHand();
    answer(true);
    EXPECT_THAT(heard(), ElementsAre(MESSAGE_LOGIN_RESULT, MESSAGE_DOWNLOAD_HEAD_OVER));
    EXPECT_EQ(Lib_CommonInfo::m_sUserId, standin::PracticeAccount::kUserId);
    // Saved while logged in, so it belongs to the account. The last step looks for this text
    // again.
    services.VELDRIM_savaKjhgfdData("the account's", 1);

    services.VELDRIM_loginKjhgfdOut();
    // After a logout the automatic login must not bring the account back: it answers, but the
    // player stays a guest.
    services.VELDRIM_loginKjhgfdAuto();
    EXPECT_THAT(heard(), testing::UnorderedElementsAre(MESSAGE_LOGIN_OUT_RESULT, MESSAGE_LOGIN_RESULT));
    EXPECT_FALSE(services.VELDRIM_getKjhgfdIsLoginSuc());
    // A guest's save does not reach the cloud. It can't be read back now, and it must not replace
    // what the account has stored.
    services.VELDRIM_savaKjhgfdData("the guest's", 2);
    EXPECT_EQ(services.VELDRIM_getKjhgfdNetSavaData(), "");

    services.VELDRIM_loginKjhgfdHand();
    answer(true);
    EXPECT_EQ(services.VELDRIM_getKjhgfdNetSavaData(), "the account's");
}

TEST_F(StandInTest, OnlyAVideoThatIsWatchedToItsEndEarnsTheReward) {
    ZUVO_Advertise::KEMB_showRewardVideoAds();
    // One frame is enough for the video to be on the screen. The 11 seconds in heard then play it
    // to its end, which gives 1.
    step();
    EXPECT_EQ(prompt(), "video");
    EXPECT_THAT(heard(), ElementsAre("video 1"));
    EXPECT_EQ(prompt(), "");

    ZUVO_Advertise::KEMB_showRewardVideoAds();
    // Stopped after half a second, the video answers -1 and earns nothing.
    answer(false);
    EXPECT_THAT(heard(), ElementsAre("video -1"));
    EXPECT_EQ(prompt(), "");

    // With no video on offer the game still gets its -1, so it isn't left waiting, and the player
    // sees an alert that has to be dismissed.
    standIn().ads().offers.videos = false;
    ZUVO_Advertise::KEMB_showRewardVideoAds();
    EXPECT_THAT(heard(), ElementsAre("video -1"));
    EXPECT_EQ(prompt(), "alert");
    answer(true);
    EXPECT_EQ(prompt(), "");
}

TEST_F(StandInTest, InterstitialsAndNativeAdsShowOnlyWhenSwitchedOn) {
    for (const bool on : {false, true}) {
        // Videos are not named here and keep their default; just these two kinds are switched.
        standIn().ads().offers = {.interstitials = on, .nativeAds = on};
        ZUVO_Advertise::KEMB_showChaPinAds(false);
        step();
        EXPECT_EQ(prompt(), on ? "interstitial" : "");
        EXPECT_EQ(ZUVO_Advertise::KEMB_showNativeAds(300, 500, 400, 100), on);
    }
    const Rect box = drive::findInSight("PracticeNativeAd")->worldBox();
    // The call gives the upper left corner and the size: 300, 500, 400 wide and 100 high. With y
    // pointing up, the box goes from (300, 400) to (700, 500).
    EXPECT_LT(box.origin().distance({300, 400}), 2);
    EXPECT_LT(Vec2(box.right(), box.top()).distance({700, 500}), 2);
    ZUVO_Advertise::KEMB_hideNativeAds(true);
    EXPECT_EQ(drive::findInSight("PracticeNativeAd"), nullptr);
}

// As in the game's own dialogs, the green button is the way that keeps the player in the game, and sits on the right.
TEST_F(StandInTest, TheGreenButtonKeepsThePlayerInTheGame) {
    // One prompt with the way to ask for it, the button that should be green, and what the game
    // should hear once that button is tapped.
    struct Case {
        const char* kind;
        std::function<void()> ask;
        const char* greenAnswer;
        std::vector<std::string> heardAfterGreen;
    };
    const Case cases[] = {
        {"purchase", [this] { pay(3); }, PromptView::kConfirmButton, {"paid 3"}},
        {"login",
         [this] { services.VELDRIM_loginKjhgfdHand(); },
         PromptView::kConfirmButton,
         {MESSAGE_LOGIN_RESULT, MESSAGE_DOWNLOAD_HEAD_OVER}},
        {"quit", [this] { services.VELDRIM_gameKjhgfdExit(); }, PromptView::kCancelButton, {}},
    };
    const SpriteFrame* green = FrameCache::instance().find("button_green.png");
    ASSERT_NE(green, nullptr);
    for (const Case& shown : cases) {
        shown.ask();
        advance(0.5);
        ASSERT_EQ(prompt(), shown.kind);
        const auto* greenButton = dynamic_cast<const Button*>(drive::findInSight(shown.greenAnswer));
        const auto* otherButton = dynamic_cast<const Button*>(drive::findInSight(
            shown.greenAnswer == PromptView::kConfirmButton ? PromptView::kCancelButton : PromptView::kConfirmButton));
        ASSERT_NE(greenButton, nullptr) << shown.kind;
        ASSERT_NE(otherButton, nullptr) << shown.kind;
        // The same frame object from the cache is expected, not merely one that looks alike.
        EXPECT_EQ(greenButton->frame(ButtonState::Normal), green) << shown.kind;
        EXPECT_NE(otherButton->frame(ButtonState::Normal), green) << shown.kind;
        EXPECT_GT(greenButton->worldBox().center().x, otherButton->worldBox().center().x) << shown.kind;

        tap(greenButton->worldBox().center());
        EXPECT_EQ(prompt(), "") << shown.kind;
        EXPECT_EQ(heard(), shown.heardAfterGreen) << shown.kind;
        EXPECT_FALSE(Director::instance().hasEnded()) << shown.kind;
    }
}

TEST_F(StandInTest, ALinkOpensItsAddressOrSaysThatThereIsNone) {
    // No address is set at this point, so the player gets an alert, and Enter dismisses it before
    // the next links are tried.
    ZUVO_Advertise::KEMB_showMoreGames();
    EXPECT_EQ(prompt(), "alert");
    press(Key::Enter);

    Settings::instance().policyUrl = "https://example.org/policy";
    Settings::instance().mailAddress = "farm@example.org";
    ZUVO_Advertise::KEMB_showPrivacyWeb();
    ZUVO_Advertise::KEMB_showSendMail(12, 1);
    EXPECT_EQ(prompt(), "");
    // The mail's subject carries the level and, for a second argument of 1, the word VIP. Its
    // blanks are written as %20 because it is part of an address.
    EXPECT_THAT(openedAddresses, ElementsAre("https://example.org/policy",
                                             "mailto:farm@example.org?subject=Tressival,%20level%2012,%20VIP"));
}

TEST_F(StandInTest, ALinkThatLeadsNowhereTellsThePlayerWhyInTheGamesLanguage) {
    struct Case {
        std::function<void()> open;
        /// Whether no program takes the address.
        bool isRefused;
        // The key of the expected text without its "practice_" prefix.
        const char* text;
    };
    const Case cases[] = {
        {ZUVO_Advertise::KEMB_showMoreGames, false, "no_more_games"},
        {ZUVO_Advertise::KEMB_rateTheApp, false, "no_rating"},
        {[] { ZUVO_Advertise::KEMB_showSendMail(12, 1); }, false, "no_mail_address"},
        {ZUVO_Advertise::KEMB_showPrivacyWeb, true, "no_browser"},
        {ZUVO_Advertise::KEMB_showTermsOfService, true, "no_browser"},
        {[] {
             Settings::instance().mailAddress = "farm@example.org";
             ZUVO_Advertise::KEMB_showSendMail(12, 1);
             // Cleared again because the cases run once per language, and the case without a mail
             // address would otherwise find one in the second round.
             Settings::instance().mailAddress.clear();
         },
         true, "no_mail_program"},
    };
    for (const char* language : {"en", "scn"}) {
        ZUVO_GameData::getInstance()->setLanguageByCode(language);
        for (const Case& link : cases) {
            // Stands in for the system and says at once whether a program took the address. It
            // refers to the case of this pass, so each pass sets a new one.
            standIn().links().setOpener([&link](const std::string&, const auto& answer) { answer(!link.isRefused); });
            link.open();
            step();
            const std::string said = GameHooks::instance().languageText((std::string("practice_") + link.text).c_str());
            ASSERT_EQ(prompt(), "alert") << link.text << " in " << language;
            const auto* message = dynamic_cast<const Text*>(drive::findInSight("Label_Message"));
            ASSERT_NE(message, nullptr);
            // Without this check an absent text would pass, since an empty message equals an empty
            // expectation.
            EXPECT_FALSE(said.empty()) << link.text << " in " << language;
            EXPECT_EQ(message->text(), said) << link.text << " in " << language;
            // The alert must be gone before the next link, or its successor could not be told from
            // it.
            press(Key::Enter);
            EXPECT_EQ(prompt(), "") << link.text << " in " << language;
        }
    }
}

TEST_F(StandInTest, PrivacyAndTermsOpenTheShippedPageInTheGamesLanguageUntilAnAddressIsSet) {
    ZUVO_Advertise::KEMB_showPrivacyWeb();
    ZUVO_GameData::getInstance()->setLanguageByCode("scn");
    ZUVO_Advertise::KEMB_showTermsOfService();
    EXPECT_EQ(prompt(), "");
    // An ASSERT, because the two addresses are read by index right after it.
    ASSERT_EQ(openedAddresses.size(), 2u);
    // The language decides the page, not the link: privacy in English and terms in the other
    // language both lead to a policy page.
    for (const auto& [address, page] :
         {std::pair{openedAddresses[0], "policy_en.html"}, {openedAddresses[1], "policy_scn.html"}}) {
        EXPECT_THAT(address, testing::StartsWith("file:///"));
        EXPECT_THAT(address, testing::EndsWith(std::string("/other/") + page));
        EXPECT_TRUE(std::filesystem::exists(address.substr(std::strlen("file://"))));
    }

    // An address in the settings takes precedence over the shipped page.
    Settings::instance().termsUrl = "https://example.org/terms";
    ZUVO_Advertise::KEMB_showTermsOfService();
    EXPECT_EQ(openedAddresses.back(), "https://example.org/terms");
}

TEST_F(StandInTest, TheGameHearsNoInputBehindTheWaitView) {
    // Counts touches and keys that get through to the game.
    struct Listener : Layer {
        void onTouchEnded(const Touch&) override { ++inputs; }
        void onKeyReleased(Key) override { ++inputs; }
        int inputs = 0;
    };
    const auto game = makeNode<Listener>();
    // Both kinds of input are switched on explicitly, so that a count of 0 is due to the wait view
    // and not to a deaf layer.
    game->setTouchEnabled(true);
    game->setKeysEnabled(true);
    Director::instance().runningScene()->addChild(game);
    // One tap and one key, so 2 when nothing is in the way. The answer is the running total.
    const auto poke = [&] {
        tap(Director::instance().visibleRect().center());
        press(Key::Back);
        return game->inputs;
    };

    ADS_api::showWaitVideo();
    // Shown twice but hidden once below: the calls do not add up, and a single hide gives the
    // input back. The total of 2 also shows that input made behind the view is dropped and not
    // delivered later.
    ADS_api::showWaitVideo();
    EXPECT_EQ(poke(), 0);
    EXPECT_EQ(prompt(), "wait");
    ADS_api::hideWaitVideo();
    EXPECT_EQ(poke(), 2);
}

}  // namespace
