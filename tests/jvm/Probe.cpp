// The native half of com.vosk.test.Probe: it asks for services as the game's screens do, and reports what they hear.

#include "engine/bridge/Java.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"
#include "engine/io/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/ui/Lib_AudioViewLayer.h"
#include "game/state/ZUVOUsersManager.h"
#include "host/jni/JniText.h"
#include "platform/ADS_api.h"
#include "platform/Analytics_api.h"
#include "platform/Lib_AdsAbout.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_GameAbout.h"
#include "platform/Lib_PayListener.h"
#include "platform/Lib_ShopInfo.h"
#include "platform/PlatformMessages.h"
#include "platform/ZUVO_Advertise.h"

#include <future>
#include <map>

using namespace Brelith;
using namespace engine;

namespace {

// The good whose price text the reading "price" returns.
constexpr int kCoinOffer = 3;
// Only `subscription` reads this, to ask whether the shop counts this good as subscribed.
constexpr int kWeekPlan = 11;
constexpr int kPurchaseVersions = 200;

// Every event in this file goes back to Java through here. The class, method name and signature
// are looked up as text at run time, so a change to `heard` on the Java side must be made here
// too.
void report(const std::string& event) {
    java::callStatic("com/vosk/test/Probe", "heard", "(Ljava/lang/String;)V", {event});
}

// Turns the shop's answer into one line, such as "paid 3" or "refused 3".
class Buyer : public Lib_PayListener {
    void payResult(int goodId, bool success) override {
        report((success ? "paid " : "refused ") + std::to_string(goodId));
    }
};

// Removal comes after the report and is the last thing done, since the overlay may hold the last
// reference to the film by then.
class Film : public Lib_AudioViewLayer {
    void onVideoFinished() override {
        report("film over");
        removeFromParent();
    }
};

/// A green pane over the whole game, which reports what it is given.
class Pane : public ColorLayer {
    // Coordinates are rounded to whole numbers, so a touch at (99.6, 20.2) is heard as "touch 100
    // 20".
    void onTouchEnded(const Touch& touch) override {
        report("touch " + std::to_string(std::lround(touch.location.x)) + ' ' +
               std::to_string(std::lround(touch.location.y)));
    }
    // The key is heard as the number of its enumerator, so reordering `Key` changes what Java
    // hears.
    void onKeyReleased(Key key) override { report("key " + std::to_string(static_cast<int>(key))); }
};

// Opacity 255 hides the game behind the pane, so a pixel read afterwards has the pane's colour and
// no blend. Touches and keys are switched on separately, and without either one its reports would
// not come.
void showPane(const std::string&) {
    const auto pane = makeNode<Pane>();
    pane->setColor(kGreen);
    pane->setOpacity(255);
    pane->setTouchEnabled(true);
    pane->setKeysEnabled(true);
    Director::instance().overlay().addChild(pane);
}

/// Stands in for the phone's surface. A second call replaces the context, as when the system has taken it away.
void makeContext(const std::string&) {
    // The holder is allocated once and never freed, so the last window isn't destroyed among the
    // static objects as the process exits.
    static auto* window = new std::unique_ptr<Window>;
    const Size size = Director::instance().view().surfaceSize();
    std::string error;
    // The old window goes before the new one is made. Assignment alone would destroy it only after
    // `create` had returned, and for that time two contexts would exist.
    window->reset();
    *window = Window::create({"", static_cast<int>(size.width), static_cast<int>(size.height), false, true}, error);
}

// Gives pixel (0, 0) as "r g b" in decimal, without alpha. It draws nothing itself and reads what
// the renderer holds at the time of the call.
std::string cornerPixel() {
    const Color4 pixel = Renderer::instance().readPixels(1, 1).pixel(0, 0);
    return std::to_string(pixel.r) + ' ' + std::to_string(pixel.g) + ' ' + std::to_string(pixel.b);
}

Lib_GameAbout& services() {
    return *Lib_GameAbout::getInstance();
}

ZUVOUsersManager& profile() {
    return *ZUVOUsersManager::getInstance();
}

void listen(const std::string&) {
    // The loop variable is a copy that ends with each turn, so the observer below captures the
    // name by value.
    for (const std::string name : {MESSAGE_LOGIN_RESULT, MESSAGE_LOGIN_OUT_RESULT, MESSAGE_DOWNLOAD_HEAD_OVER,
                                   MESSAGE_ADVERTISE_WATCH_COMPLETE, Lib_AdsAbout::g_sNotificationShowRewardComplete}) {
        Notifications::instance().observe(&Notifications::instance(), name, [name](Payload payload) {
            // A payload with a number is heard as the name, a space and the number; any other
            // payload is heard as the name alone.
            report(payload.number() ? name + ' ' + std::to_string(*payload.number()) : name);
        });
    }
}

// `goodId` must be a decimal number, as `std::stoi` throws on other text. One buyer serves all
// calls and is never freed, so it is still there if the answer comes after this returns.
void pay(const std::string& goodId) {
    static auto* buyer = new Buyer;
    buyer->pay(std::stoi(goodId));
}

void reloadProfile(const std::string&) {
    profile().VELDRIM_reInitKjhgfd();
    profile().VELDRIM_loadKjhgfdData();
}

// The film joins the overlay before it plays. That gives it a parent to be removed from when it
// ends, and an owner once the local reference is gone.
void playFilm(const std::string& path) {
    const auto film = makeNode<Film>();
    Director::instance().overlay().addChild(film);
    film->playAudio(path);
    film->playNetAudio(path);
}

void useFrameworkAds(const std::string& subject) {
    Lib_AdsAbout& ads = *Lib_AdsAbout::getInstance();
    ads.init();
    // The three arguments differ from one another, so a swapped order would show on the receiving
    // side.
    ads.VELDRIM_sendKjhgfdMail("a", subject, "c");
    ads.VELDRIM_rateKjhgfdGame();
    ads.VELDRIM_showKjhgfdAd(AdTypeRewardVideo, nullptr);
    ads.setIsRemoveADS(true);
    ads.VELDRIM_gameKjhgfdExit();
}

/// Calls each bridge method that the rest of the test doesn't, so that the Java side sees every one found.
void callTheRest(const std::string&) {
    constexpr float kNativeAdSide = 100;
    constexpr int kStage = 30;
    ZUVO_Advertise::KEMB_showChaPinAds(false);
    ZUVO_Advertise::KEMB_showNativeAds(0, 0, kNativeAdSide, kNativeAdSide);
    ADS_api::showADSNative_Google();
    ZUVO_Advertise::KEMB_IsCanShowNativeAds();
    ZUVO_Advertise::KEMB_hideNativeAds(true);
    ZUVO_Advertise::KEMB_refreshNativeAds();
    ADS_api::showBannerAds();
    ADS_api::hideBannerAds();
    ZUVO_Advertise::KEMB_deleteAdsCachedFiles();
    ZUVO_Advertise::KEMB_rateTheApp();
    ZUVO_Advertise::KEMB_showPrivacyWeb();
    ZUVO_Advertise::KEMB_showTermsOfService();
    ZUVO_Advertise::KEMB_showMoreGames();
    ZUVO_Advertise::KEMB_showSendMail(kStage, 1);
    Analytics_api::archievedLevel_Appsflyer("15");
    Analytics_api::archievedLevel_Firebase("15");
    Analytics_api::archievedLevel_Facebook("15");
    // What this query returns is dropped, as with the other getters here: only the call itself
    // counts.
    Lib_AdsAbout::getInstance()->VELDRIM_getKjhgfdAdIsShow(AdTypeBanner);
    Lib_AdsAbout::getInstance()->VELDRIM_openKjhgfdUrlWithWebView("about:blank");
    services().VELDRIM_loginKjhgfdAuto();
    services().VELDRIM_gameKjhgfdExit();
}

// Three values parted by spaces, in a fixed order: the VIP flag, whether the week plan is
// subscribed, and the time that remains.
std::string subscription() {
    return std::to_string(profile().VELDRIM_getIsKjhgfdVip()) + ' ' +
           std::to_string(Lib_ShopInfo::VELDRIM_getKjhgfdShopIsSubs(kWeekPlan)) + ' ' +
           std::to_string(services().VELDRIM_getKjhgfdSubsExpireRemainTime());
}

std::string bannerHeight() {
    return std::to_string(std::lround(Lib_AdsAbout::getInstance()->VELDRIM_getKjhgfdAdViewHeight(AdTypeBanner)));
}

// The `async` policy is needed: with the default one the call could be deferred and run on the
// caller's own thread inside `get`. `get` waits for the answer and rethrows whatever the call
// threw.
std::string askMissingClassFromNewThread() {
    const auto ask = [] { return java::callStatic<std::string>("no/such/Class", "get", "()Ljava/lang/String;"); };
    return std::async(std::launch::async, ask).get();
}

// Each entry is a plain function pointer, so the lambdas can't capture and must take the argument
// even where they ignore it. Building the map touches no manager; they are first asked for when an
// action runs.
const std::map<std::string, void (*)(const std::string&)> kActions = {
    {"listen", listen},
    {"pay", pay},
    {"reward video", [](const std::string&) { ZUVO_Advertise::KEMB_showRewardVideoAds(); }},
    {"log in", [](const std::string&) { services().VELDRIM_loginKjhgfdHand(); }},
    {"log out", [](const std::string&) { services().VELDRIM_loginKjhgfdOut(); }},
    {"reload profile", reloadProfile},
    {"save purchase", [](const std::string&) { profile().VELDRIM_savaKjhgfdData(kPurchaseVersions); }},
    {"play film", playFilm},
    {"show pane", showPane},
    {"make context", makeContext},
    {"framework ads", useFrameworkAds},
    {"call the rest", callTheRest},
};

// Each lambda must return exactly `std::string` to convert to the pointer type, which is why
// "price" spells out its return type.
const std::map<std::string, std::string (*)()> kReadings = {
    {"price", []() -> std::string { return Lib_ShopInfo::VELDRIM_getKjhgfdShopDes(kCoinOffer); }},
    {"subscription", subscription},
    {"user", [] { return Lib_CommonInfo::m_sUserId; }},
    {"coins", [] { return std::to_string(profile().VELDRIM_getCurrentKjhgfdCoin()); }},
    {"owed goods", [] { return Store::instance().getString("Lib_UndeliveredGoods"); }},
    {"corner pixel", cornerPixel},
    {"banner height", bannerHeight},
    {"missing class, from a thread of its own", askMissingClassFromNewThread},
};

}  // namespace

extern "C" {

// Runs the action on the calling thread and returns when it has. `action` must be a key of
// `kActions`, since `at` throws `std::out_of_range` for other names.
JNIEXPORT void JNICALL Java_com_vosk_test_Probe_act(JNIEnv* env, jclass, jstring action, jstring argument) {
    kActions.at(host::jni::toUtf8(env, action))(host::jni::toUtf8(env, argument));
}

// As with actions, the name must be a key, here of `kReadings`. The value is worked out anew at
// each call.
JNIEXPORT jstring JNICALL Java_com_vosk_test_Probe_read(JNIEnv* env, jclass, jstring what) {
    return host::jni::toJava(env, kReadings.at(host::jni::toUtf8(env, what))());
}

}  // extern "C"
