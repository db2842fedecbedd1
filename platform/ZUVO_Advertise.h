#pragma once

#include "platform/PlatformMessages.h"

#include <atomic>

enum ADS_PLATFORM_TYPE : int {
    ADS_Google,
    ADS_Facebook,
    ADS_Unity,
    ADS_Chartboost,
    ADS_Vungle,
    ADS_Applovin,
    ADS_Google_M,
    ADS_Google_L,
    ADS_Facebook_H,
    ADS_None,
};

/// The game's ad controller: which networks are asked, in which order, and on which thread.
class ZUVO_Advertise {
public:
    // For screens, on the frame thread.

    /// Shows an interstitial if any network has one. Google is asked first, or Facebook with the flag.
    static void KEMB_showChaPinAds(bool facebookFirst);
    /// Always ends in `MESSAGE_ADVERTISE_WATCH_COMPLETE`. When no network has a video, an alert says so.
    static void KEMB_showRewardVideoAds();
    static void KEMB_showRewardVideoComplete(bool rewarded);
    /// These two ask a single network.
    static void KEMB_showChaPinAdsTest(ADS_PLATFORM_TYPE network);
    static void KEMB_showRewardVideoAdsTest(ADS_PLATFORM_TYPE network);
    static void KEMB_setIsShowAds(bool show) { m_bIsShowADS = show; }

    /// Left, top and size, in design units.
    static bool KEMB_showNativeAds(float x, float y, float width, float height);
    static void KEMB_hideNativeAds(bool flag);
    static void KEMB_refreshNativeAds();
    static bool KEMB_IsCanShowNativeAds();

    static void KEMB_showPrivacyWeb();
    static void KEMB_showTermsOfService();
    static void KEMB_showSendMail(int stage, int isVip);
    static void KEMB_rateTheApp();
    static void KEMB_showMoreGames();
    static void KEMB_showLoadingVideo();
    static void KEMB_hideLoadingVideo();
    static void KEMB_deleteAdsCachedFiles();

    // On the UI thread, where the networks must be called. True when an ad started.

    static bool KEMB_showChaPinWithPlatForm(ADS_PLATFORM_TYPE network);
    static bool KEMB_showChaPinWithAdsQueue(ADS_PLATFORM_TYPE queue);
    static void KEMB_showChaPinAdsOnUIMainThread(bool facebookFirst);
    static bool KEMB_showAdsRewardVideoWithPlatForm(ADS_PLATFORM_TYPE network);
    static bool KEMB_showAdsRewardVideoWithAdsQueue(ADS_PLATFORM_TYPE queue);
    static void KEMB_showRewardVideoAdsOnUIMainThread(bool unused);

    static inline bool m_bIsShowADS = true;

private:
    static inline std::atomic<ADS_PLATFORM_TYPE> m_eWillShowPLATFORM = ADS_None;
    static inline std::atomic<int> m_nRewardVideoCount = 2;
};
