/*
 * Gives each kind of ad a panel of buttons, where a working button stores the name of its request
 * and asks for the ad. The label is not written on the press: update() compares the request with
 * the last one shown and writes it when they differ. A video's result goes straight to the label
 * and leaves that record alone, so the next frames do not overwrite it. The native ad is a toggle,
 * and its flag also decides what closing does.
 */
#include "game/screens/GameUI_AdsTest.h"

using namespace engine;

namespace {

/// The native ad's shares of the screen, from its top-left corner.
constexpr float kNativeWidth = 0.25f;
constexpr float kNativeHeight = 0.5f;

/// They can be pressed, but the game has no such ad to ask for.
void wireIdleButtons(Widget* panel) {
    for (const char* name :
         {"Button_Facebook", "Button_Google1", "Button_Unity3d", "Button_Chartboost", "Button_Vungle"}) {
        kit::button(panel, name, {});
    }
}

}  // namespace

bool GameUI_AdsTest::init() {
    if (!initFrame({}, BackKey::Closes)) return false;
    setOpenSound({});
    addLayout("ui/UIAdsTest.csb", "Panel");
    initRewardVedio(widget("Panel_RewardVedio"));
    initInterstitial(widget("Panel_Interstitial"));
    initBanner(widget("Panel_Banner"));
    initNative(widget("Panel_Native"));

    Widget* header = widget("Panel_Return");
    // Has to be found before the observer and the updates are set up, since both write through it.
    m_report = kit::find<Text>(header, "Label_Title");
    kit::button(header, "Button_Close", [this] { VELDRIM_closeKjhgfdUI(); });
    observe(MESSAGE_ADVERTISE_WATCH_COMPLETE, [this](Payload result) { onVedioComplete(result); });
    scheduleUpdate();
    return true;
}

void GameUI_AdsTest::initRewardVedio(Widget* panel) {
    static constexpr Trial kTrials[] = {
        {"Button_Facebook", "ReardVedio--Facebook", ADS_Facebook},
        {"Button_Google1", "ReardVedio--Google", ADS_Google},
        {"Button_Unity3d", "ReardVedio--Unity", ADS_Unity},
        {"Button_Chartboost", "ReardVedio--Chartboost", ADS_Chartboost},
        {"Button_Vungle", "ReardVedio--Vungle", ADS_Vungle},
    };
    wireTrials(panel, kTrials, ZUVO_Advertise::KEMB_showRewardVideoAdsTest);
}

void GameUI_AdsTest::initInterstitial(Widget* panel) {
    static constexpr Trial kTrials[] = {
        {"Button_Facebook1", "Interstitial--Facebook", ADS_Facebook},
        {"Button_Facebook2", "Interstitial--Facebook_H", ADS_Facebook_H},
        {"Button_Google1", "Interstitial--Google", ADS_Google},
        {"Button_Google2", "Interstitial--GoogleM", ADS_Google_M},
        {"Button_Google3", "Interstitial--GoogleL", ADS_Google_L},
        {"Button_Unity3d", "Interstitial--Unity", ADS_Unity},
        {"Button_Chartboost", "Interstitial--Chartboost", ADS_Chartboost},
        {"Button_Vungle", "Interstitial--Vungle", ADS_Vungle},
    };
    wireTrials(panel, kTrials, ZUVO_Advertise::KEMB_showChaPinAdsTest);
}

void GameUI_AdsTest::initBanner(Widget* panel) {
    wireIdleButtons(panel);
}

void GameUI_AdsTest::initNative(Widget* panel) {
    wireIdleButtons(panel);
    // This name is also among the idle buttons, so its real action is wired after theirs.
    kit::button(panel, "Button_Google1", [this] { toggleNativeAd(); });
}

void GameUI_AdsTest::wireTrials(Widget* panel, std::span<const Trial> trials, void (*show)(ADS_PLATFORM_TYPE)) {
    for (const Trial& trial : trials) {
        // The lambda keeps its own copy of the trial, whose texts are literals, so it does not
        // depend on the span once wiring is over.
        kit::button(panel, trial.button, [this, trial, show] {
            // Set before the ad is asked for, so that a result that comes at once already carries
            // the right name.
            m_requested = trial.report;
            show(trial.network);
        });
    }
}

void GameUI_AdsTest::toggleNativeAd() {
    // The flag still holds the state before the press, so a shown ad is reported as being hidden.
    m_requested = m_isNativeShown ? "Native--Google--hide" : "Native--Google--show";
    if (m_isNativeShown) return hideNativeAd();
    const Rect visible = kit::screen();
    // On a screen of 1000 by 600 the ad gets 250 by 300.
    ZUVO_Advertise::KEMB_showNativeAds(visible.x, visible.top(), visible.width * kNativeWidth,
                                       visible.height * kNativeHeight);
    m_isNativeShown = true;
}

void GameUI_AdsTest::hideNativeAd() {
    m_isNativeShown = false;
    ZUVO_Advertise::KEMB_hideNativeAds(true);
}

void GameUI_AdsTest::update(float /*dt*/) {
    // Pressing the same button again changes nothing here, so an earlier result stays on the label
    // until the new one arrives.
    if (m_requested == m_reported) return;
    m_reported = m_requested;
    VELDRIM_showKjhgfdToast(m_reported);
}

void GameUI_AdsTest::VELDRIM_showKjhgfdToast(const std::string& text) {
    m_report->setText(text);
}

void GameUI_AdsTest::onVedioComplete(Payload result) {
    // The result is added to the latest request, as in "ReardVedio--Unity--Succ".
    VELDRIM_showKjhgfdToast(m_requested + (kit::isVideoRewarded(result) ? "--Succ" : "--Faile"));
}

void GameUI_AdsTest::VELDRIM_closeKjhgfdUI() {
    if (m_isNativeShown) {
        // This clears the flag, so the next call closes the dialog.
        hideNativeAd();
    } else {
        kit::closeDialog(this);
    }
}
