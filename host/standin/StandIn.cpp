#include "host/standin/StandIn.h"

#include "engine/core/Log.h"
#include "engine/core/TaskQueue.h"
#include "engine/io/MessageBox.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "host/standin/Texts.h"
#include "platform/NativeEntries.h"

namespace standin {

using namespace engine;
using java::Arguments;

namespace {

constexpr const char* kPay = "com/vosk/pay/JniApi";
constexpr const char* kAds = "com/vosk/ad/AdsApi";
constexpr const char* kAnalytics = "com/vosk/analytics/AnalyticsApi";

constexpr const char* kAction = "()V";
constexpr const char* kQuestion = "()Z";
constexpr const char* kGetText = "()Ljava/lang/String;";

constexpr const char* kInterstitialMethods[] = {
    "showADSInterstitial_Google",     "showADSInterstitial_Facebook", "showADSInterstitial_unity",
    "showADSInterstitial_Chartboost", "showADSInterstitial_Vungle",   "showADSInterstitial_Applovin",
    "showADSInterstitial_Google_M",   "showADSInterstitial_Google_L", "showADSInterstitial_Facebook_H"};
constexpr const char* kVideoMethods[] = {"showADSRewardVideo_googleAds", "showADSRewardVideo_Facebook",
                                         "showADSRewardVideo_unity",     "showADSRewardVideo_Chartboost",
                                         "showADSRewardVideo_Vungle",    "showADSRewardVideo_Applovin"};
constexpr const char* kMilestoneMethods[] = {"archievedLevel_Appsflyer", "archievedLevel_Firebase",
                                             "archievedLevel_Facebook"};

int number(const Arguments& arguments, std::size_t index) {
    return std::get<int>(arguments[index]);
}

const std::string& text(const Arguments& arguments, std::size_t index) {
    return std::get<std::string>(arguments[index]);
}

}  // namespace

// Methods that have nothing to do here, such as fetching what is already on the disk, are left out of the table.
StandIn::StandIn() {
    defineStoreAndAccount();
    defineAds();
    defineViewsAndLinks();
    defineAnalytics();
}

void StandIn::defineStoreAndAccount() {
    defineStatic(kPay, "getShopInfo", kGetText, [this](auto&) { return m_store.catalogue(); });
    defineStatic(kPay, "pay", "(I)V", [this](const Arguments& arguments) { m_store.buy(number(arguments, 0)); });
    defineStatic(kPay, "toGoodInfoIsSubs", kAction, [](auto&) { PracticeStore::reportSubscriptions(); });

    defineStatic(kPay, "getCommonInfo", kGetText, [this](auto&) { return m_account.commonInfo(); });
    defineStatic(kPay, "loginAuto", kAction, [](auto&) { PracticeAccount::resumeLogin(); });
    defineStatic(kPay, "loginHand", kAction, [this](auto&) { m_account.askToLogIn(); });
    defineStatic(kPay, "loginOut", kAction, [](auto&) { PracticeAccount::logOut(); });
    defineStatic(kPay, "getNetSavaData", kGetText, [](auto&) { return PracticeAccount::cloudRecord(); });
    defineStatic(kPay, "savaNetData", "(Ljava/lang/String;I)V",
                 [](const Arguments& arguments) { PracticeAccount::upload(text(arguments, 0)); });
    defineStatic(kPay, "gameExit", kAction, [this](auto&) { askToQuit(); });
}

// As a phone's app does: one back press too many, while closing dialogs, should not end the game.
void StandIn::askToQuit() {
    if (m_prompts.currentKind() == "quit") return;
    m_prompts.ask("quit",
                  {.title = localText("quit_title"),
                   .message = localText("quit_question"),
                   .confirm = localText("quit"),
                   .cancel = localText("stay"),
                   .confirmLeaves = true},
                  [](bool confirmed) {
                      if (confirmed) Director::instance().end();
                  });
}

void StandIn::defineAds() {
    defineStatic(kAds, "runOnUIMainThread", "(IZ)V", [](const Arguments& arguments) {
        TaskQueue::instance().post([id = number(arguments, 0), flag = std::get<bool>(arguments[1])] {
            native::AdsApi::nativeOnMainUIThread(id, flag);
        });
    });
    for (const char* name : kVideoMethods)
        defineStatic(kAds, name, kQuestion, [this](auto&) { return m_ads.showVideo(); });
    for (const char* name : kInterstitialMethods) {
        defineStatic(kAds, name, kQuestion, [this](auto&) { return m_ads.showInterstitial(); });
    }
    defineStatic(kAds, "isCanShowNative_Google", kQuestion, [this](auto&) { return m_ads.offers.nativeAds; });
    defineStatic(kAds, "showADSNative_Google", "(IIII)Z", [this](const Arguments& arguments) {
        return m_ads.showNativeAd({number(arguments, 0), number(arguments, 1)},
                                  {number(arguments, 2), number(arguments, 3)});
    });
    defineStatic(kAds, "hideADSNative_Google", "(Z)V",
                 [this](const Arguments& arguments) { m_ads.setNativeAdHidden(std::get<bool>(arguments[0])); });
}

void StandIn::defineViewsAndLinks() {
    defineStatic(kAds, "showWaitVideo", kAction, [this](auto&) { m_prompts.showWaitView(); });
    defineStatic(kAds, "hideWaitVideo", kAction, [this](auto&) { m_prompts.hideWaitView(); });
    defineStatic(kAds, "showAlert", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 [this](const Arguments& arguments) {
                     m_prompts.alert(text(arguments, 0), text(arguments, 1), text(arguments, 2), text(arguments, 3));
                 });

    struct Page {
        const char* method;
        std::string Settings::*address;
        Links::Unset unset;
    };
    for (const Page& page : {Page{"rateApp", &Settings::rateUrl, Links::Unset::Rating},
                             Page{"showMoreGames", &Settings::moreGamesUrl, Links::Unset::MoreGames}}) {
        defineStatic(kAds, page.method, kAction,
                     [this, page](auto&) { m_links.open(Settings::instance().*page.address, page.unset); });
    }
    // Until the game has pages of its own on the web, its privacy and terms are the page that ships with it.
    const std::pair<const char*, std::string Settings::*> ownPages[] = {{"goPolicyWebsite", &Settings::policyUrl},
                                                                        {"goTearmsOfService", &Settings::termsUrl}};
    for (const auto& page : ownPages) {
        defineStatic(kAds, page.first, kAction, [this, address = page.second](auto&) {
            m_links.openPage(Settings::instance().*address, localText("policy_page"));
        });
    }
    defineStatic(kAds, "sendMail", "(II)V", [this](const Arguments& arguments) {
        m_links.writeMail(Settings::instance().mailAddress, number(arguments, 0), number(arguments, 1) != 0);
    });
}

void StandIn::defineAnalytics() {
    for (const char* name : kMilestoneMethods) {
        defineStatic(kAnalytics, name, "(Ljava/lang/String;)V",
                     [name](const Arguments& arguments) { log::info("%s %s", name, text(arguments, 0).c_str()); });
    }
}

void install(const std::shared_ptr<StandIn>& standIn) {
    java::setBackend(standIn);
    setMessageBoxPresenter([watched = std::weak_ptr(standIn)](const std::string& text, const std::string& title) {
        if (const auto alive = watched.lock()) alive->prompts().alert(title, text);
    });
}

}  // namespace standin
