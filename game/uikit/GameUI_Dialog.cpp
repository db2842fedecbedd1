/*
 * Ties a dialog's observers to its time on stage. They are kept in a list by name, registered on
 * entering and removed on leaving, just before the exit messages go out. A registered name leads
 * back to that list, so a notification reaches the handlers stored under it. The back key and the
 * sound of closing share one virtual method.
 */
#include "game/uikit/GameUI_Dialog.h"

#include "framework/ui/Lib_UIScene.h"

using namespace engine;

void GameUI_Dialog::VELDRIM_closeKjhgfdUI() {
    kit::playSound(kit::kCloseSound);
    kit::closeDialog(this);
}

void GameUI_Dialog::VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) {
    if (key == Brelith::KeyBack && m_backKey == BackKey::Closes) VELDRIM_closeKjhgfdUI();
}

void GameUI_Dialog::VELDRIM_upKjhgfdVipInfo(Object* sender) {
    if (sender == this) return;
    if (m_vipBadge) m_vipBadge->refresh();
    // No sender is passed on, so the bar takes this as a refresh that no top bar asked for and
    // recolours its badge.
    if (m_topBar) m_topBar->VELDRIM_upKjhgfdVipInfo();
}

bool GameUI_Dialog::initFrame(const std::string& uiName, BackKey backKey) {
    if (!Lib_UIDialog::init()) return false;
    setUIName(uiName);
    m_backKey = backKey;
    return true;
}

Widget* GameUI_Dialog::addLayout(const std::string& file, std::string_view panel, int z) {
    return m_pRoot = kit::addLayout(this, file, panel, z);
}

void GameUI_Dialog::observe(const std::string& name, Notifications::Handler handler) {
    m_observations.push_back({name, std::move(handler)});
    // Off stage the entry just waits in the list, and onEnter registers it.
    if (isRunning()) startObserving(name);
}

const VipBadge& GameUI_Dialog::addVipBadge(const VipBadge::Look& look, VipBadge::BeforeOpen beforeOpen) {
    return m_vipBadge.emplace(widget<Button>("Button_Vip"), look, std::move(beforeOpen));
}

GameUI_TopCommon* GameUI_Dialog::addTopBar(Node* parent, int z, const VipBadge::Look& look,
                                           VipBadge::BeforeOpen beforeVipDialog) {
    const Ref<GameUI_TopCommon> bar = GameUI_TopCommon::create(look, std::move(beforeVipDialog));
    parent->addChild(bar, z);
    return m_topBar = bar;
}

void GameUI_Dialog::followVipState() {
    observe(Brelith::kMessageDialogClose, [this](Payload sender) { VELDRIM_upKjhgfdVipInfo(sender.object()); });
}

void GameUI_Dialog::onEnter() {
    kit::playSound(m_openSound);
    for (const Observation& observation : m_observations) startObserving(observation.name);
}

void GameUI_Dialog::onExit() {
    // Observers go first, so the dialog doesn't hear its own exit messages.
    for (const Observation& observation : m_observations) Notifications::instance().remove(this, observation.name);
    for (const std::string& message : m_exitMessages) Notifications::instance().post(message, this);
}

/// The engine keeps one handler for each owner and name, so that one serves all of this dialog's.
void GameUI_Dialog::startObserving(const std::string& name) {
    Notifications::instance().observe(this, name, [this, name](Payload payload) {
        // The loop runs over a copy because a handler may call observe(), which can reallocate the
        // list. A handler added that way is first called at the next notification.
        for (const Observation& observation : std::vector(m_observations)) {
            if (observation.name == name) observation.handler(payload);
        }
    });
}
