#pragma once

#include <span>

#include "game/uikit/GameUI_Dialog.h"
#include "platform/ZUVO_Advertise.h"

/// A developer's dialog that asks one ad network at a time for one kind of ad, and reports what came of it. The map
/// offers it only while the debug switch is on.
class GameUI_AdsTest : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_AdsTest> create() { return engine::makeNode<GameUI_AdsTest>(); }
    bool init() override;
    void update(float dt) override;

    /// Takes a native ad away first, and closes only when there is none.
    void VELDRIM_closeKjhgfdUI() override;

protected:
    // Each wires the buttons of its panel.
    virtual void initRewardVedio(engine::Widget* panel);
    virtual void initNative(engine::Widget* panel);
    virtual void initBanner(engine::Widget* panel);
    virtual void initInterstitial(engine::Widget* panel);

    virtual void VELDRIM_showKjhgfdToast(const std::string& text);
    virtual void onVedioComplete(engine::Payload result);

private:
    struct Trial {
        const char* button;
        const char* report;
        ADS_PLATFORM_TYPE network;
    };

    void wireTrials(engine::Widget* panel, std::span<const Trial> trials, void (*show)(ADS_PLATFORM_TYPE));
    void toggleNativeAd();
    void hideNativeAd();

    engine::Text* m_report = nullptr;
    std::string m_requested;
    /// The request that the label last showed. A video's result stays until there is another.
    std::string m_reported;
    bool m_isNativeShown = false;
};
