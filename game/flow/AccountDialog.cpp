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
    m_nChapterAtOpen = kit::profile().VELDRIM_getNowSelectKjhgfdScene();
    observe(answerMessage, [this](Payload sender) { VELDRIM_loginKjhgfdOver(sender); });

    m_sPrompt = kit::text("sigin_prompt");
    const Ref<Text> prompt = kit::makeLabel(m_sPrompt, {.size = kPromptSize});
    prompt->setPosition(Director::instance().visibleRect().center());
    prompt->setVisible(false);
    addChild(prompt, kZPrompt, "Label_Prompt");
    m_pPromptLabel = prompt;
    runAction(act::after(kTickSeconds, [this] {
        m_pPromptLabel->setVisible(true);
        schedule("upLoading", kTickSeconds, [this](float dt) { VELDRIM_upKjhgfdLoading(dt); });
    }));
    return true;
}

void AccountDialog::VELDRIM_loginKjhgfdOver(Payload) {
    m_bIsResultOver = true;
}

void AccountDialog::VELDRIM_upKjhgfdLoading(float) {
    m_nDots = (m_nDots + 1) % (kMostDots + 1);
    m_pPromptLabel->setText(m_sPrompt + std::string(m_nDots, '.'));
    if (!isWaitOver()) return;
    unscheduleAll();
    onWaitOver();
}

void AccountDialog::reloadGame() const {
    GameUI_Next::open(NextMapReloaded, m_nChapterAtOpen);
}
