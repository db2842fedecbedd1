/*
 * Asks a yes-or-no question about rating the game. "Yes" starts the rating and clears the flag for
 * asking, while "no" only closes and leaves the flag as it was. The back key is ignored, and
 * finishing posts the message that the level-won flow waits for.
 */
#include "game/screens/GameUI_Contact.h"

#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/ZUVO_Advertise.h"

using namespace engine;

bool GameUI_Contact::init() {
    if (!initFrame(CommonData::m_sUIContactName, BackKey::Ignored)) return false;
    addLayout("ui/UIContact.csb", "Panel");
    VELDRIM_initKjhgfdInfo();
    setOpenSound({});
    setOnStart([] { kit::playSound(kit::kOpenSound); });
    setOnFinish([] { Notifications::instance().post(CommonData::m_sMessageUIWinNextInfo); });
    return true;
}

void GameUI_Contact::VELDRIM_initKjhgfdInfo() {
    label("Label_Content", kit::text("show_contact"), {.style = kit::kOrangeInk});
    const auto addAnswer = [this](const char* name, const char* key, int style, kit::Click onClick) {
        Button* answer = button(name, std::move(onClick));
        kit::setTitle(answer, kit::text(key), {.style = style});
        kit::placeTitle(answer);
    };
    addAnswer("Button_Later", "no", kit::kSkyEdge, [this] { VELDRIM_closeKjhgfdUI(); });
    addAnswer("Button_Contact", "yes", kit::kLeafEdge, [this] { rate(); });
    VELDRIM_upKjhgfdInfo();
}

void GameUI_Contact::rate() {
    ZUVO_Advertise::KEMB_rateTheApp();
    // Cleared before closing, so that whoever hears the finishing message already finds the new
    // value.
    kit::profile().VELDRIM_setIsShowKjhgfdContact(false);
    VELDRIM_closeKjhgfdUI();
}
