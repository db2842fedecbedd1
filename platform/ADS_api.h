#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace engine {
class Node;
}

/// The app's Java ad bridge. Each wrapper calls the Java method of its name on the calling thread.
class ADS_api {
public:
    using UICallback = std::function<void(bool)>;

    // True when the network showed an interstitial. For the UI thread.
    static bool showADSInterstitial_Google();
    static bool showADSInterstitial_Facebook();
    static bool showADSInterstitial_unity();
    static bool showADSInterstitial_Chartboost();
    static bool showADSInterstitial_Vungle();
    static bool showADSInterstitial_Applovin();
    static bool showADSInterstitial_Google_M();
    static bool showADSInterstitial_Google_L();
    static bool showADSInterstitial_Facebook_H();

    // True when the network started a video, whose outcome is reported later. For the UI thread.
    static bool showADSRewardVideo_googleAds();
    static bool showADSRewardVideo_Facebook();
    static bool showADSRewardVideo_unity();
    static bool showADSRewardVideo_Chartboost();
    static bool showADSRewardVideo_Vungle();
    static bool showADSRewardVideo_Applovin();

    /// The rectangle is in view pixels.
    static bool showADSNative_Google(float x, float y, float width, float height);
    static bool showADSNative_Google();
    static void hideADSNative_Google(bool flag);
    static void refreshNative_Google();
    static bool isCanShowNative_Google();
    static void showBannerAds();
    static void hideBannerAds();
    static void deleteAdsCachedFiles();

    static void showWaitVideo();
    static void hideWaitVideo();
    /// An empty text leaves that part out.
    static void showAlert(const std::string& title, const std::string& message, const std::string& confirm,
                          const std::string& cancel);

    static void rateApp();
    static void goPolicyWebsite();
    static void goTearmsOfService();
    static void showMoreGames();
    static void sendMail(int stage, int isVip);

    /// Stores `callback` in place of the one under `id`, and asks Java to have it run on the UI thread.
    static void runOnUIMainThread(int id, UICallback callback, bool flag);
    /// Java's answer to that. Any thread. Each request runs the call-back stored under its id once: a UI thread that
    /// answers more often than it was asked, after a stall or twice over, runs nothing more.
    static void runUICallback(int id, bool flag);

    /// Notes a video's outcome for the next `upAdReward`, which hands on the outcomes noted since the last, in turn, so
    /// that two in one frame reach the game as they would in two. A few a frame: each may pay a reward and save, and a
    /// flood of them must not stop the frames. Frame thread.
    static void showRewardVedioComplete(bool rewarded);
    static void upAdReward(float dt);

private:
    /// The latest call-back under an id, and how many requests under it are still to be answered.
    struct UIRequests {
        UICallback callback;
        int unanswered = 0;
    };

    static inline std::mutex g_callbackMutex;
    static inline std::map<int, UIRequests> g_mapOnMainUICallbacks;
    /// A video's outcome waits to be handed on, and whether it was rewarded.
    static inline bool m_bIsHavaVedioOver = false;
    static inline bool m_bIsHavaReward = false;
    /// Whether each video that ended after that one, within the same frame, was rewarded.
    static inline std::deque<bool> m_vecVedioResults;
    static inline engine::Node* g_pTimerNode = nullptr;
};
