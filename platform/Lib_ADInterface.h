#pragma once

#include "framework/core/Lib_MyClass.h"
#include "platform/Lib_AdsAbout.h"

#include <memory>
#include <string>

namespace Brelith {

/// What a native ad back end supplies to the framework's ad layer. It registers itself as `g_sADPlayName`.
class Lib_ADInterface : public Lib_MyClass {
public:
    static constexpr const char* g_sADPlayName = "AD_ABOUT";

    /// Null when no back end is registered.
    static std::unique_ptr<Lib_ADInterface> create();

    /// Hands a video's outcome to the ad queue.
    virtual void VELDRIM_watchKjhgfdVedioComplete(bool rewarded);

    virtual void init() = 0;
    virtual void showAd(AdType type, void* data) = 0;
    virtual void hideAd(AdType type) = 0;
    virtual bool hasAd(AdType type) = 0;
    virtual bool isAdShown(AdType type) = 0;
    virtual float adViewHeight(AdType type) = 0;
    virtual void setAdViewInfo(AdType type, int x, int y, int width, int height) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void sendMail(const std::string& address, const std::string& subject, const std::string& body) = 0;
    virtual void rateGame() = 0;
};

}  // namespace Brelith
