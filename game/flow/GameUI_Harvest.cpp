/*
 * Shows the harvest's coin figures with a single button that collects them. The figures come from
 * CommonData and from the farm count given to init; nothing is credited here, since collecting
 * just closes the dialogs and posts a message.
 */
#include "game/flow/GameUI_Harvest.h"

#include "framework/ui/Lib_UIManager.h"
#include "game/state/CommonData.h"

using namespace engine;

namespace {

constexpr kit::Look kAmountLook{kit::kMint, kit::Font::Numbers};
constexpr kit::Look kHeadingLook{.style = kit::kSkyEdge};

}  // namespace

bool GameUI_Harvest::init(int activeFarms) {
    if (!initFrame(CommonData::m_sUIHarvestName, BackKey::Ignored)) return false;
    // Has to be stored before the figures are written below, which multiply by it.
    m_activeFarms = activeFarms;
    addLayout("ui/UIHarvest.csb", "Panel_Content");
    VELDRIM_initKjhgfdVipInfo();
    VELDRIM_initKjhgfdInfo();
    followVipState();
    return true;
}

void GameUI_Harvest::VELDRIM_initKjhgfdVipInfo() {
    addVipBadge(VipBadge::kHarvest, kit::playClick);
    VELDRIM_upKjhgfdVipInfo();
}

void GameUI_Harvest::VELDRIM_initKjhgfdInfo() {
    label("Label_CoinCount", std::to_string(CommonData::m_nFramHarvestBaseCoin), kAmountLook);
    label("Label_FreeCount", std::to_string(CommonData::m_nFramHarvestFreeCount), kAmountLook);
    // Grows with the number of active farms: 3 farms at an extra reward of 50 would read 150.
    label("Label_PlantCoinCount", std::to_string(m_activeFarms * CommonData::m_nFramHarvestExtraReward), kAmountLook);
    m_collectButton = button("Button_Collect", [this] { collect(); });
    VELDRIM_upKjhgfdInfo();
}

void GameUI_Harvest::VELDRIM_upKjhgfdInfo() {
    label("Label_Title", kit::text("harvest_bonus"), {.style = kit::kHeading});
    // Both panels have a child of this name, so each is looked up within its own panel.
    kit::label(widget("Panel_Left"), "Label_Title", kit::text("basic_bonus"), kHeadingLook);
    kit::label(widget("Panel_Right"), "Label_Title", kit::text("Crops_bonus"), kHeadingLook);
    kit::setTitle(m_collectButton, kit::text("collect"), {.style = kit::kLeafEdge});
}

void GameUI_Harvest::collect() {
    kit::playClick();
    // The dialogs go first, and the message follows. Nothing after this line touches the dialog's
    // own members.
    Brelith::Lib_UIManager::getInstance()->VELDRIM_closeKjhgfdAllDialog();
    Notifications::instance().post(CommonData::m_sMessageHarvest);
}
