/*
 * Picks the network that shows an interstitial or a reward video, and hands the work to the UI
 * thread. A screen's request goes through `ADS_api::runOnUIMainThread` to a function that chooses
 * a queue, and `askInTurn` walks that queue until a network reports that an ad started.
 * `KEMB_showRewardVideoAds` also puts up the waiting view, and `KEMB_showRewardVideoComplete`
 * takes it down before it posts the outcome to the screens. The remaining calls pass straight on
 * to `ADS_api`, with the native ad's area turned into pixels first.
 */
#include "platform/ZUVO_Advertise.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Notifications.h"
#include "engine/core/TaskQueue.h"
#include "platform/ADS_api.h"
#include "platform/GameHooks.h"
#include "platform/ViewPixels.h"

using namespace engine;

namespace {

constexpr int kRewardVideoCallback = 0;
constexpr int kInterstitialCallback = 1;
/// One request for a video in this many starts from Google's queue.
constexpr int kVideoQueueCycle = 3;

using ShowAd = bool (*)();

// Both in the order of ADS_PLATFORM_TYPE. The last three networks have no videos.
constexpr ShowAd kInterstitials[] = {
    ADS_api::showADSInterstitial_Google,     ADS_api::showADSInterstitial_Facebook,
    ADS_api::showADSInterstitial_unity,      ADS_api::showADSInterstitial_Chartboost,
    ADS_api::showADSInterstitial_Vungle,     ADS_api::showADSInterstitial_Applovin,
    ADS_api::showADSInterstitial_Google_M,   ADS_api::showADSInterstitial_Google_L,
    ADS_api::showADSInterstitial_Facebook_H,
};
constexpr ShowAd kRewardVideos[] = {
    ADS_api::showADSRewardVideo_googleAds,  ADS_api::showADSRewardVideo_Facebook, ADS_api::showADSRewardVideo_unity,
    ADS_api::showADSRewardVideo_Chartboost, ADS_api::showADSRewardVideo_Vungle,   ADS_api::showADSRewardVideo_Applovin,
};

/// By network, the order in which the networks are asked. The last three queues hold Google alone.
constexpr std::array<ADS_PLATFORM_TYPE, ADS_None> kQueues[ADS_None] = {
    {ADS_Google, ADS_Facebook_H, ADS_Google_M, ADS_Facebook, ADS_Unity, ADS_Chartboost, ADS_Vungle, ADS_Applovin,
     ADS_Google_L},
    {ADS_Facebook_H, ADS_Google, ADS_Google_M, ADS_Facebook, ADS_Unity, ADS_Chartboost, ADS_Vungle, ADS_Applovin,
     ADS_Google_L},
    {ADS_Unity, ADS_Chartboost, ADS_Vungle, ADS_Applovin, ADS_Google, ADS_Facebook_H, ADS_Facebook, ADS_Google_M,
     ADS_Google_L},
    {ADS_Chartboost, ADS_Unity, ADS_Vungle, ADS_Applovin, ADS_Google, ADS_Facebook_H, ADS_Facebook, ADS_Google_M,
     ADS_Google_L},
    {ADS_Vungle, ADS_Unity, ADS_Chartboost, ADS_Applovin, ADS_Google, ADS_Facebook_H, ADS_Facebook, ADS_Google_M,
     ADS_Google_L},
    {ADS_Applovin, ADS_Unity, ADS_Chartboost, ADS_Vungle, ADS_Google, ADS_Facebook_H, ADS_Facebook, ADS_Google_M,
     ADS_Google_L},
};

// The bounds check lets the same queues serve both tables. `kRewardVideos` has six entries, so
// `ADS_Facebook_H`, which is 8, answers false without a call, and `askInTurn` moves on to the next
// network.
bool askNetwork(std::span<const ShowAd> networks, ADS_PLATFORM_TYPE network) {
    return network >= 0 && network < std::ssize(networks) && networks[network]();
}

// `lastQueue` is the highest queue the caller accepts, and it must stay below `ADS_None`, the
// number of rows in `kQueues`. The rows that aren't spelled out there are filled with zeros, and
// they mean Google only as long as `ADS_Google` is the first enumerator.
bool askInTurn(std::span<const ShowAd> networks, ADS_PLATFORM_TYPE queue, ADS_PLATFORM_TYPE lastQueue) {
    if (queue < 0 || queue > lastQueue) return false;
    // `any_of` stops at the first network that returns true, so one request starts at most one ad.
    return std::ranges::any_of(kQueues[queue],
                               [&](ADS_PLATFORM_TYPE network) { return askNetwork(networks, network); });
}

/// For the frame thread, which owns the language's texts.
void reportNoVideo() {
    ADS_api::showRewardVedioComplete(false);
    const auto& text = GameHooks::instance().languageText;
    ADS_api::showAlert(text("ad_alter_title"), "", text("ad_alter_yes"), "");
}

}  // namespace

// Interstitials

void ZUVO_Advertise::KEMB_showChaPinAds(bool facebookFirst) {
    ADS_api::runOnUIMainThread(kInterstitialCallback, KEMB_showChaPinAdsOnUIMainThread, facebookFirst);
}

void ZUVO_Advertise::KEMB_showChaPinAdsOnUIMainThread(bool facebookFirst) {
    // The flag picks a queue, not a network. Facebook's queue begins with `ADS_Facebook_H`,
    // `ADS_Google` and `ADS_Google_M`, and comes to `ADS_Facebook` itself fourth.
    KEMB_showChaPinWithAdsQueue(facebookFirst ? ADS_Facebook : ADS_Google);
}

bool ZUVO_Advertise::KEMB_showChaPinWithAdsQueue(ADS_PLATFORM_TYPE queue) {
    // `ADS_Google_L` and `ADS_Facebook_H` are refused as queues here, though both are still asked
    // as members of the other queues.
    return askInTurn(kInterstitials, queue, ADS_Google_M);
}

bool ZUVO_Advertise::KEMB_showChaPinWithPlatForm(ADS_PLATFORM_TYPE network) {
    return askNetwork(kInterstitials, network);
}

void ZUVO_Advertise::KEMB_showChaPinAdsTest(ADS_PLATFORM_TYPE network) {
    m_eWillShowPLATFORM = network;
    // The lambda captures nothing and reads the static member instead, so the network asked is the
    // one stored there when the UI thread gets to it.
    const auto show = [](bool) { KEMB_showChaPinWithPlatForm(m_eWillShowPLATFORM); };
    ADS_api::runOnUIMainThread(kInterstitialCallback, show, false);
}

// Reward videos

void ZUVO_Advertise::KEMB_showRewardVideoAds() {
    ADS_api::runOnUIMainThread(kRewardVideoCallback, KEMB_showRewardVideoAdsOnUIMainThread, false);
}

void ZUVO_Advertise::KEMB_showRewardVideoAdsOnUIMainThread(bool /*unused*/) {
    ADS_api::showWaitVideo();
    // The count starts at 2. The first request makes it 3, and 3 % 3 = 0 picks Facebook's queue.
    // The second makes it 4, and 4 % 3 = 1 picks Google's. Two more go to Facebook's before
    // Google's next turn, at 7.
    const bool isGooglesTurn = ++m_nRewardVideoCount % kVideoQueueCycle == 1;
    if (KEMB_showAdsRewardVideoWithAdsQueue(isGooglesTurn ? ADS_Google : ADS_Facebook)) return;
    // Posted and not called, because this runs on the UI thread and the report reads texts that
    // belong to the frame thread.
    TaskQueue::instance().post(reportNoVideo);
}

bool ZUVO_Advertise::KEMB_showAdsRewardVideoWithAdsQueue(ADS_PLATFORM_TYPE queue) {
    return askInTurn(kRewardVideos, queue, ADS_Facebook_H);
}

bool ZUVO_Advertise::KEMB_showAdsRewardVideoWithPlatForm(ADS_PLATFORM_TYPE network) {
    return askNetwork(kRewardVideos, network);
}

void ZUVO_Advertise::KEMB_showRewardVideoAdsTest(ADS_PLATFORM_TYPE network) {
    m_eWillShowPLATFORM = network;
    const auto show = [](bool) { KEMB_showAdsRewardVideoWithPlatForm(m_eWillShowPLATFORM); };
    ADS_api::runOnUIMainThread(kRewardVideoCallback, show, false);
}

void ZUVO_Advertise::KEMB_showRewardVideoComplete(bool rewarded) {
    ADS_api::hideWaitVideo();
    const int outcome = rewarded ? kVideoRewarded : kVideoNotRewarded;
    // The object is the address of a local, so a listener has to copy the int and must not keep
    // the pointer.
    Notifications::instance().post(MESSAGE_ADVERTISE_WATCH_COMPLETE, &outcome);
}

// The native ad, links and the waiting view

bool ZUVO_Advertise::KEMB_showNativeAds(float x, float y, float width, float height) {
    const ViewPixels area = toViewPixels(x, y, width, height);
    return ADS_api::showADSNative_Google(area.left, area.top, area.width, area.height);
}

bool ZUVO_Advertise::KEMB_IsCanShowNativeAds() {
    return ADS_api::isCanShowNative_Google();
}

void ZUVO_Advertise::KEMB_hideNativeAds(bool flag) {
    ADS_api::hideADSNative_Google(flag);
}

void ZUVO_Advertise::KEMB_refreshNativeAds() {
    ADS_api::refreshNative_Google();
}

void ZUVO_Advertise::KEMB_showPrivacyWeb() {
    ADS_api::goPolicyWebsite();
}

void ZUVO_Advertise::KEMB_showTermsOfService() {
    ADS_api::goTearmsOfService();
}

void ZUVO_Advertise::KEMB_showSendMail(int stage, int isVip) {
    ADS_api::sendMail(stage, isVip);
}

void ZUVO_Advertise::KEMB_rateTheApp() {
    ADS_api::rateApp();
}

void ZUVO_Advertise::KEMB_showMoreGames() {
    ADS_api::showMoreGames();
}

void ZUVO_Advertise::KEMB_showLoadingVideo() {
    ADS_api::showWaitVideo();
}

void ZUVO_Advertise::KEMB_hideLoadingVideo() {
    ADS_api::hideWaitVideo();
}

void ZUVO_Advertise::KEMB_deleteAdsCachedFiles() {
    ADS_api::deleteAdsCachedFiles();
}
