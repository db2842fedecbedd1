#include "platform/ADS_api.h"

#include "engine/bridge/Java.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "platform/ZUVO_Advertise.h"

using namespace engine;

namespace {

constexpr const char* kBridge = "com/vosk/ad/AdsApi";
constexpr int kVideoOutcomesPerFrame = 4;

void tell(const char* method) {
    java::callStatic(kBridge, method, "()V");
}

bool ask(const char* method) {
    return java::callStatic<bool>(kBridge, method, "()Z");
}

}  // namespace

void ADS_api::runOnUIMainThread(int id, UICallback callback, bool flag) {
    {
        const std::lock_guard lock(g_callbackMutex);
        UIRequests& requests = g_mapOnMainUICallbacks[id];
        requests.callback = std::move(callback);
        ++requests.unanswered;
    }
    java::callStatic(kBridge, "runOnUIMainThread", "(IZ)V", {id, flag});
}

void ADS_api::runUICallback(int id, bool flag) {
    UICallback callback;
    {
        const std::lock_guard lock(g_callbackMutex);
        const auto found = g_mapOnMainUICallbacks.find(id);
        if (found == g_mapOnMainUICallbacks.end() || found->second.unanswered == 0) return;
        --found->second.unanswered;
        callback = found->second.callback;
    }
    // Outside the lock: an ad network may take its time, and the frame thread must not wait for it.
    if (callback) callback(flag);
}

void ADS_api::showRewardVedioComplete(bool rewarded) {
    if (!g_pTimerNode) {
        static const auto* const timer = new Ref<Node>(make<Node>());
        g_pTimerNode = timer->get();
        Scheduler::instance().schedule(g_pTimerNode, "g_TimerNode", 0, &ADS_api::upAdReward);
    }
    if (m_bIsHavaVedioOver) return m_vecVedioResults.push_back(rewarded);
    m_bIsHavaReward = rewarded;
    m_bIsHavaVedioOver = true;
}

void ADS_api::upAdReward(float /*dt*/) {
    for (int handed = 0; handed < kVideoOutcomesPerFrame && std::exchange(m_bIsHavaVedioOver, false); ++handed) {
        const bool rewarded = m_bIsHavaReward;
        // The next outcome moves up first, so that one noted while this is handed on queues behind it.
        if (!m_vecVedioResults.empty()) {
            m_bIsHavaReward = m_vecVedioResults.front();
            m_vecVedioResults.pop_front();
            m_bIsHavaVedioOver = true;
        }
        ZUVO_Advertise::KEMB_showRewardVideoComplete(rewarded);
    }
}

void ADS_api::showAlert(const std::string& title, const std::string& message, const std::string& confirm,
                        const std::string& cancel) {
    java::callStatic(kBridge, "showAlert",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                     {title, message, confirm, cancel});
}

bool ADS_api::showADSNative_Google(float x, float y, float width, float height) {
    return java::callStatic<bool>(
        kBridge, "showADSNative_Google", "(IIII)Z",
        {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)});
}

void ADS_api::hideADSNative_Google(bool flag) {
    java::callStatic(kBridge, "hideADSNative_Google", "(Z)V", {flag});
}

void ADS_api::sendMail(int stage, int isVip) {
    java::callStatic(kBridge, "sendMail", "(II)V", {stage, isVip});
}

bool ADS_api::showADSInterstitial_Google() {
    return ask("showADSInterstitial_Google");
}

bool ADS_api::showADSInterstitial_Facebook() {
    return ask("showADSInterstitial_Facebook");
}

bool ADS_api::showADSInterstitial_unity() {
    return ask("showADSInterstitial_unity");
}

bool ADS_api::showADSInterstitial_Chartboost() {
    return ask("showADSInterstitial_Chartboost");
}

bool ADS_api::showADSInterstitial_Vungle() {
    return ask("showADSInterstitial_Vungle");
}

bool ADS_api::showADSInterstitial_Applovin() {
    return ask("showADSInterstitial_Applovin");
}

bool ADS_api::showADSInterstitial_Google_M() {
    return ask("showADSInterstitial_Google_M");
}

bool ADS_api::showADSInterstitial_Google_L() {
    return ask("showADSInterstitial_Google_L");
}

bool ADS_api::showADSInterstitial_Facebook_H() {
    return ask("showADSInterstitial_Facebook_H");
}

bool ADS_api::showADSRewardVideo_googleAds() {
    return ask("showADSRewardVideo_googleAds");
}

bool ADS_api::showADSRewardVideo_Facebook() {
    return ask("showADSRewardVideo_Facebook");
}

bool ADS_api::showADSRewardVideo_unity() {
    return ask("showADSRewardVideo_unity");
}

bool ADS_api::showADSRewardVideo_Chartboost() {
    return ask("showADSRewardVideo_Chartboost");
}

bool ADS_api::showADSRewardVideo_Vungle() {
    return ask("showADSRewardVideo_Vungle");
}

bool ADS_api::showADSRewardVideo_Applovin() {
    return ask("showADSRewardVideo_Applovin");
}

bool ADS_api::showADSNative_Google() {
    return ask("showADSNative_Google");
}

bool ADS_api::isCanShowNative_Google() {
    return ask("isCanShowNative_Google");
}

void ADS_api::refreshNative_Google() {
    tell("refreshNative_Google");
}

void ADS_api::showBannerAds() {
    tell("showBannerAds");
}

void ADS_api::hideBannerAds() {
    tell("hideBannerAds");
}

void ADS_api::deleteAdsCachedFiles() {
    tell("deleteAdsCachedFiles");
}

void ADS_api::showWaitVideo() {
    tell("showWaitVideo");
}

void ADS_api::hideWaitVideo() {
    tell("hideWaitVideo");
}

void ADS_api::rateApp() {
    tell("rateApp");
}

void ADS_api::goPolicyWebsite() {
    tell("goPolicyWebsite");
}

void ADS_api::goTearmsOfService() {
    tell("goTearmsOfService");
}

void ADS_api::showMoreGames() {
    tell("showMoreGames");
}
