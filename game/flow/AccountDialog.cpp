/*
 * Waits for the answer to a login or logout and then hands over to the subclass. The answer only
 * sets a flag, and a tick every half second moves the dots and checks isWaitOver(), so
 * onWaitOver() runs from the tick and not from inside the notification.
 */
#include "game/flow/AccountDialog.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/flow/GameUI_Next.h"
#include "game/state/ZUVOUsersManager.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 0.5f;
constexpr int kMostDots = 3;
constexpr int kPromptSize = 100;
constexpr int kZPrompt = 10;

}  // namespace

bool AccountDialog::initWait(const std::string& uiName, const std::string& answerMessage) {
    if (!initFrame(uiName, BackKey::Ignored)) return false;
    // Kept now because the profile may belong to another user by the time reloadGame() needs the
    // chapter.
    m_chapterAtOpen = kit::profile().VELDRIM_getNowSelectKjhgfdScene();
    observe(answerMessage, [this](Payload sender) { VELDRIM_loginKjhgfdOver(sender); });

    m_prompt = kit::text("sigin_prompt");
    // Edged like a dialog's title, so that it reads over the darkened screen. The word stays where it is while the
    // dots grow after it.
    const Ref<Text> prompt = kit::makeLabel(m_prompt, {.style = kit::kHeading, .size = kPromptSize});
    prompt->setAnchor({0, 0.5f});
    prompt->setPosition(Director::instance().visibleRect().center() - Vec2(prompt->contentSize().width / 2, 0));
    prompt->setVisible(false);
    addChild(prompt, kZPrompt, "Label_Prompt");
    m_promptLabel = prompt;
    runAction(act::after(kTickSeconds, [this] {
        m_promptLabel->setVisible(true);
        schedule("upLoading", kTickSeconds, [this](float dt) { VELDRIM_upKjhgfdLoading(dt); });
    }));
    return true;
}

void AccountDialog::VELDRIM_loginKjhgfdOver(Payload) {
    m_isResultOver = true;
}

void AccountDialog::VELDRIM_upKjhgfdLoading(float) {
    // Runs through 0 to 3 dots and back: (3 + 1) % 4 is 0.
    m_dots = (m_dots + 1) % (kMostDots + 1);
    m_promptLabel->setText(m_prompt + std::string(m_dots, '.'));
    if (!isWaitOver()) return;
    // Stops the ticks first, so that onWaitOver() is not called a second time.
    unscheduleAll();
    onWaitOver();
}

void AccountDialog::reloadGame() const {
    GameUI_Next::open(NextMapReloaded, m_chapterAtOpen);
}
