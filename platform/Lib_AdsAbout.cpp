/*
 * Queues ad requests and passes them to Java one per frame, while queries and settings go to Java
 * at once. The public show, hide, video and exit calls only add to `m_requests`; `update` takes
 * the oldest and picks its handler. A video's outcome takes the same queue but ends as a
 * notification inside the game. Nothing leaves the queue until `init` has scheduled `update`.
 */
#include "platform/Lib_AdsAbout.h"

#include "engine/bridge/Java.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "platform/PlatformMessages.h"
#include "platform/ViewPixels.h"

namespace Brelith {

using namespace engine;
using Kind = Lib_AdHandleInfo::Kind;

namespace {

constexpr const char* kAdsClass = "com/Brelith/ad/common/Lib_AdsAbout";
constexpr const char* kGameClass = "com/Brelith/common/Lib_GameAbout";
constexpr int kUpdatePriority = 10;
constexpr int kLastRequestID = 100000;
constexpr int kNoRequest = -1;
constexpr float kBannerHeight = 150;

template <typename Result = void>
Result callWithType(const char* method, const char* signature, AdType type) {
    return java::callInstance<Result>(kAdsClass, method, signature, {static_cast<int>(type)});
}

}  // namespace

Lib_AdsAbout* Lib_AdsAbout::getInstance() {
    if (!g_pAdsAbout) {
        g_pAdsAbout = new Lib_AdsAbout;
        // The cast is possible here because members may see the private `Node` base. The reference
        // held in `m_self` keeps the object alive, though no scene owns it.
        g_pAdsAbout->m_self = static_cast<Node*>(g_pAdsAbout);
    }
    return g_pAdsAbout;
}

bool Lib_AdsAbout::init() {
    Node::init();
    Scheduler::instance().scheduleUpdate(m_self, kUpdatePriority, [this](float dt) { update(dt); });
    // Places the banner before any show request can leave the queue: as wide as the window and 150
    // design units high.
    VELDRIM_setKjhgfdAdViewInfo(AdTypeBanner, 0, kBannerHeight, Director::instance().windowSize().width, kBannerHeight);
    return true;
}

void Lib_AdsAbout::update(float dt) {
    // Ids start again at 1 only between frames. Requests queued within one frame may still run
    // past 100000, and an id may come back after the wrap, so it is not unique for good.
    if (m_nextRequestId > kLastRequestID) m_nextRequestId = 1;
    Node::update(dt);
    if (m_requests.empty()) return;

    // Copied and removed before it is handled, so a handler may queue more requests; they wait for
    // later frames behind those already there.
    const Lib_AdHandleInfo request = m_requests.front();
    m_requests.pop_front();
    switch (request.kind) {
        case Kind::Show: return showAdHandle(request);
        case Kind::Hide: return hideAdHandle(request);
        case Kind::VideoFinished: return watchVedioCompleteHandle(request);
        case Kind::GameExit: return VELDRIM_gameKjhgfdExitHandler();
    }
}

int Lib_AdsAbout::enqueue(Lib_AdHandleInfo request) {
    // Replaces whatever id the caller's request carried, so ids rise in queue order between wraps.
    request.id = m_nextRequestId++;
    m_requests.push_back(request);
    return request.id;
}

int Lib_AdsAbout::VELDRIM_showKjhgfdAd(AdType type, void* data) {
    // The flag is tested only on entry: a show that was queued before ads were removed still goes
    // to Java.
    return m_isRemoveADS ? kNoRequest : enqueue({.type = type, .kind = Kind::Show, .data = data});
}

void Lib_AdsAbout::VELDRIM_hideKjhgfdAd(AdType type) {
    enqueue({.type = type, .kind = Kind::Hide});
}

void Lib_AdsAbout::VELDRIM_watchKjhgfdVedioComplete(bool rewarded) {
    const int result = rewarded ? kVideoRewarded : kVideoNotRewarded;
    enqueue({.result = result, .type = AdTypeRewardVideo, .kind = Kind::VideoFinished});
}

void Lib_AdsAbout::VELDRIM_gameKjhgfdExit() {
    enqueue({.kind = Kind::GameExit});
}

void Lib_AdsAbout::setIsRemoveADS(bool remove) {
    m_isRemoveADS = remove;
    // The question goes to Java at once, but the hide waits its turn in the queue. Hiding is not
    // blocked by `m_isRemoveADS`, so it works after the flag is set.
    if (VELDRIM_getKjhgfdIsHasAD(AdTypeBanner)) VELDRIM_hideKjhgfdAd(AdTypeBanner);
}

void Lib_AdsAbout::showAdHandle(const Lib_AdHandleInfo& request) {
    callWithType("showAD", "(I)V", request.type);
}

void Lib_AdsAbout::hideAdHandle(const Lib_AdHandleInfo& request) {
    callWithType("hideAD", "(I)V", request.type);
}

void Lib_AdsAbout::watchVedioCompleteHandle(const Lib_AdHandleInfo& request) {
    // The pointer leads into the local copy in `update`, which ends with that call. An observer
    // must read the int during the post and not keep the address.
    Notifications::instance().post(g_sNotificationShowRewardComplete, &request.result);
}

void Lib_AdsAbout::VELDRIM_gameKjhgfdExitHandler() {
    java::callInstance(kGameClass, "VELDRIM_gameKjhgfdExit", "()V");
}

bool Lib_AdsAbout::VELDRIM_getKjhgfdIsHasAD(AdType type) {
    return callWithType<bool>("getHasAD", "(I)Z", type);
}

bool Lib_AdsAbout::VELDRIM_getKjhgfdAdIsShow(AdType type) {
    return callWithType<bool>("VELDRIM_getKjhgfdAdIsShow", "(I)Z", type);
}

float Lib_AdsAbout::VELDRIM_getKjhgfdAdViewHeight(AdType type) {
    // Java measures in view pixels, and dividing by the view's scale gives design units: 300
    // pixels at a scale of 2 are 150.
    return callWithType<float>("VELDRIM_getKjhgfdAdViewHeight", "(I)F", type) / Director::instance().view().scale();
}

void Lib_AdsAbout::VELDRIM_setKjhgfdAdViewInfo(AdType type, float x, float y, float width, float height) {
    const ViewPixels area = toViewPixels(x, y, width, height);
    // The casts drop fractions, so 149.6 pixels are sent as 149. The order must stay type, left,
    // top, width, height, since five ints look alike to the signature.
    java::callInstance(kAdsClass, "setViewInfo", "(IIIII)V",
                       {static_cast<int>(type), static_cast<int>(area.left), static_cast<int>(area.top),
                        static_cast<int>(area.width), static_cast<int>(area.height)});
}

void Lib_AdsAbout::VELDRIM_openKjhgfdUrlWithWebView(const std::string& url) {
    java::callInstance(kAdsClass, "VELDRIM_openKjhgfdUrlWithWebView", "(Ljava/lang/String;)V", {url});
}

void Lib_AdsAbout::VELDRIM_sendKjhgfdMail(const std::string& address, const std::string& subject,
                                          const std::string& body) {
    java::callInstance(kAdsClass, "VELDRIM_sendKjhgfdMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                       {address, subject, body});
}

void Lib_AdsAbout::VELDRIM_rateKjhgfdGame() {
    java::callInstance(kAdsClass, "showRateGame", "()V");
}

}  // namespace Brelith
