/*
 * Answers the game's requests for ads with prompts and a layout of its own, as far as the offers
 * allow. The video and the interstitial go through the prompts, while the native ad is a node that
 * is kept here and put on the director's overlay while it shows.
 */
#include "host/standin/PracticeAds.h"

#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "game/uikit/ScreenKit.h"
#include "host/standin/Prompts.h"
#include "host/standin/Texts.h"
#include "platform/NativeEntries.h"

namespace standin {

using namespace engine;

// The reward's outcome is reported by the prompt later. With videos off, nothing is reported and
// only the answer tells.
bool PracticeAds::showVideo() {
    if (offers.videos) m_prompts.playVideo(native::AdsApi::nativePlayRewardResult);
    return offers.videos;
}

bool PracticeAds::showInterstitial() {
    if (!offers.interstitials) return false;
    m_prompts.ask("interstitial",
                  {.title = localText("ad_title"),
                   .emblem = "emblem_film.png",
                   .message = localText("ad_message"),
                   .note = localText("ad_note"),
                   .confirm = localText("ok")},
                  {});
    return true;
}

bool PracticeAds::showNativeAd(Vec2 corner, Size size) {
    // Takes the old ad off the overlay while it can still be reached; after the next line it would
    // stay there with no way to hide it.
    setNativeAdHidden(true);
    m_nativeAd = offers.nativeAds ? loadLayout("PracticeNativeAd.csb") : nullptr;
    if (!m_nativeAd) return false;

    const View& view = Director::instance().view();
    m_nativeAd->setAnchor({0, 1});
    m_nativeAd->setPosition(view.pixelToWorld(corner));
    m_nativeAd->setScale(kit::kLayoutScale);
    // The node's scale multiplies its size again, so it is divided out here. At 2 pixels per unit
    // and a scale of 0.5, 300 pixels become 300 units, which are drawn 150 units or 300 pixels
    // wide.
    m_nativeAd->setContentSize(size / (view.pixelsPerUnit() * kit::kLayoutScale));
    PromptView::setLabel(*m_nativeAd, "Label_Practice", localText("ad_title"));
    setNativeAdHidden(false);
    return true;
}

void PracticeAds::setNativeAdHidden(bool isHidden) {
    if (!m_nativeAd) return;
    // Removed even when it is to be shown, so that showing it twice doesn't add it twice. The
    // reference kept here holds the node meanwhile.
    m_nativeAd->removeFromParent();
    if (!isHidden) Director::instance().overlay().addChild(m_nativeAd, 0, "PracticeNativeAd");
}

}  // namespace standin
