#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

namespace standin {

class Prompts;

/// Shows labelled placeholders where the game asks for ads. Each `show` answers whether there was one to show.
class PracticeAds {
public:
    struct Offers {
        bool videos = true;
        bool interstitials = false;
        bool nativeAds = false;
    };

    explicit PracticeAds(Prompts& prompts) : m_prompts(prompts) {}

    /// A video that is watched to its end earns the reward, and one that is skipped doesn't.
    bool showVideo();
    bool showInterstitial();
    /// In pixels; `corner` is the top-left one, from the surface's.
    bool showNativeAd(engine::Vec2 corner, engine::Size size);
    /// A hidden ad is kept, and can come back.
    void setNativeAdHidden(bool isHidden);

    Offers offers;

private:
    Prompts& m_prompts;
    engine::Ref<engine::Node> m_nativeAd;
};

}  // namespace standin
