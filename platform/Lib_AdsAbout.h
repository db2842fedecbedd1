#pragma once

#include "engine/scene/Node.h"

#include <deque>
#include <string>

namespace Brelith {

/// The kind of ad, as the framework's Java class numbers them.
enum AdType : int { AdTypeNone = 0, AdTypeBanner = 1, AdTypeRewardVideo = 5 };

/// One queued request.
struct Lib_AdHandleInfo {
    enum class Kind { Show = 0, Hide = 1, VideoFinished = 3, GameExit = 4 };

    int result = 0;
    AdType type = AdTypeNone;
    Kind kind = Kind::Show;
    void* data = nullptr;
    int id = 0;
};

/// The framework's own ad layer, for a game without a controller of its own. Once `init` has run it passes one queued
/// request per frame to the Java side. It lives as long as the process, in no scene. Frame thread only.
class Lib_AdsAbout : private engine::Node {
public:
    /// Its object is an int: 1 when the reward was earned, else -1.
    static constexpr const char* g_sNotificationShowRewardComplete = "ShowRewardComplete";

    static Lib_AdsAbout* getInstance();

    bool init() override;
    void update(float dt) override;

    // Queued.
    /// Answers the request's id, or -1 while ads are removed.
    int VELDRIM_showKjhgfdAd(AdType type, void* data);
    void VELDRIM_hideKjhgfdAd(AdType type);
    void VELDRIM_watchKjhgfdVedioComplete(bool rewarded);
    void VELDRIM_gameKjhgfdExit();

    /// Also takes down the banner, if there is one.
    void setIsRemoveADS(bool remove);
    bool getIsRemoveADS() const { return m_isRemoveADS; }

    // Straight to the Java side. Lengths are in design units.
    bool VELDRIM_getKjhgfdIsHasAD(AdType type);
    bool VELDRIM_getKjhgfdAdIsShow(AdType type);
    float VELDRIM_getKjhgfdAdViewHeight(AdType type);
    void VELDRIM_setKjhgfdAdViewInfo(AdType type, float x, float y, float width, float height);
    void VELDRIM_openKjhgfdUrlWithWebView(const std::string& url);
    void VELDRIM_sendKjhgfdMail(const std::string& address, const std::string& subject, const std::string& body);
    void VELDRIM_rateKjhgfdGame();

private:
    Lib_AdsAbout() = default;

    int enqueue(Lib_AdHandleInfo request);
    void showAdHandle(const Lib_AdHandleInfo& request);
    void hideAdHandle(const Lib_AdHandleInfo& request);
    void watchVedioCompleteHandle(const Lib_AdHandleInfo& request);
    void VELDRIM_gameKjhgfdExitHandler();

    static inline Lib_AdsAbout* g_pAdsAbout = nullptr;

    /// Keeps the one instance for good.
    engine::Ref<engine::Node> m_self;
    std::deque<Lib_AdHandleInfo> m_requests;
    int m_nextRequestId = 1;
    bool m_isRemoveADS = false;
};

}  // namespace Brelith
