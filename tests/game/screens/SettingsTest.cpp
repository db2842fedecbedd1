/*
 * Drives the two settings dialogs and the rate prompt by touch and checks what reaches the stored
 * profile, the game's texts and the list of opened addresses. A test stores its profile and boots
 * first, since the dialogs work on the loaded profile; then it opens a dialog and touches nodes
 * found by path. Opening and touching both let a second pass, so the next step sees a settled
 * screen.
 */
#include "engine/io/Settings.h"
#include "game/screens/GameUI_Contact.h"
#include "game/screens/GameUI_GameSetting1.h"
#include "game/screens/GameUI_GameSetting2.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"

using namespace engine;

namespace {

constexpr const char* kLanguageButton = "Panel_Content/Panel_Bottom_2/Button_Set";

class SettingsScreens : public GameTest {
protected:
    void bootWith(const std::string& profile) {
        storeProfile(profile);
        boot();
    }

    template <class Dialog>
    void open() {
        kit::showDialog(Dialog::create());
        advance(1);
    }

    void touch(const std::string& path) {
        tap(drive::findInSight(path));
        advance(1);
    }

    // Compared before and after a visit to a dialog: an unchanged number means that nothing was
    // saved.
    static int savedVersion() { return kit::profile().VELDRIM_getKjhgfdLocalVersion(); }
};

TEST_F(SettingsScreens, OnlyALastingChangeIsSaved) {
    bootWith(R"({"m_bIsSoundOn": false})");
    const int before = savedVersion();
    open<GameUI_GameSetting1>();
    // Each button is touched twice and so ends where it began, which must leave the version alone.
    for (const char* twice : {kLanguageButton, "Panel_Bottom_3/Button_Set"}) {
        touch(twice);
        touch(twice);
    }
    touch("Button_Close");
    EXPECT_EQ(savedVersion(), before);

    // Two switches change in this visit, yet the version rises by one, not two. The profile began
    // with sound off, so sound ends on and music off.
    open<GameUI_GameSetting1>();
    touch("Panel_Bottom_3/Button_Set");
    touch("Panel_Bottom_4/Button_Set");
    touch("Button_Close");
    EXPECT_EQ(savedVersion(), before + 1);
    EXPECT_FALSE(kit::profile().VELDRIM_getIsMusicKjhgfdOn());
    EXPECT_TRUE(kit::profile().VELDRIM_getIsSoundKjhgfdOn());
}

TEST_F(SettingsScreens, ALanguageThatWasAppliedForTheChooserCanBeTakenBack) {
    bootWith(R"({"m_nActiveStage": 30})");
    open<GameUI_GameSetting1>();
    touch(kLanguageButton);
    EXPECT_EQ(kit::text("Setting"), "Settings") << "so far only the dialog has changed";
    // Opening the head chooser applies the language picked so far, which is why the game's own
    // text turns Chinese before the settings dialog is closed.
    touch("Button_SelectHead");
    EXPECT_EQ(kit::text("Setting"), "设置");
    touch("Button_Ok");
    touch(kLanguageButton);
    touch("Button_Close");
    EXPECT_EQ(kit::text("Setting"), "Settings");
}

TEST_F(SettingsScreens, HeadsStayShutUntilStageThirty) {
    // 29 is the last stage at which heads are shut: the button shows no reminder, and touching it
    // leaves the settings dialog as the only one open.
    bootWith(R"({"m_nActiveStage": 29, "m_mapLockPets": "5,1,1"})");
    open<GameUI_GameSetting1>();
    EXPECT_FALSE(drive::findInSight("Image_remind"));
    touch("Button_SelectHead");
    EXPECT_EQ(drive::openDialogs().size(), 1u);
}

TEST_F(SettingsScreens, AHeadAndALanguageThatDontExistFallBack) {
    bootWith(R"({"m_nActiveStage": 30, "m_nSelectPetHead": 4000, "m_sSelectLanagerName": "xx"})");
    open<GameUI_GameSetting1>();
    EXPECT_EQ(drive::textOf(*drive::findInSight("Label_Title")), "Settings");
    touch("Button_SelectHead");
    // The selection mark lies on the first picture, and Ok then stores 0 in place of 4000.
    EXPECT_EQ(drive::findInSight("select")->position(), drive::findInSight("image0")->position());
    touch("Button_Ok");
    EXPECT_EQ(kit::profile().VELDRIM_getSelectKjhgfdPetHead(), 0);
}

TEST_F(SettingsScreens, EachLinkOpensWhatItSaysInBothDialogs) {
    Settings::instance().policyUrl = "https://example.org/privacy";
    Settings::instance().termsUrl = "https://example.org/terms";
    boot();
    open<GameUI_GameSetting1>();
    touch("Label_Policy");
    touch("Label_Service");
    touch("Button_Close");
    open<GameUI_GameSetting2>();
    // In this dialog the node named Label_Service carries the privacy text, so the two labels are
    // touched in the opposite order to give the same sequence of addresses.
    EXPECT_EQ(drive::textOf(*drive::findInSight("Label_Service")), "Privacy Policy");
    touch("Label_Service");
    touch("Label_Policy");
    const std::string privacy = Settings::instance().policyUrl;
    const std::string terms = Settings::instance().termsUrl;
    EXPECT_EQ(openedAddresses, (std::vector{privacy, terms, privacy, terms}));
}

TEST_F(SettingsScreens, TheRatePromptWaitsForAnAnswerAndOnlyYesEndsItForGood) {
    boot();
    int wentOn = 0;
    Notifications::instance().observe(this, CommonData::m_sMessageUIWinNextInfo, [&](Payload) { ++wentOn; });
    open<GameUI_Contact>();
    // The Back key is no answer: the count is still 1 after Back and Later together.
    press(Key::Back);
    touch("Button_Later");
    EXPECT_EQ(wentOn, 1);
    EXPECT_TRUE(kit::profile().VELDRIM_getIsShowKjhgfdContact());

    open<GameUI_Contact>();
    touch("Button_Contact");
    EXPECT_EQ(wentOn, 2);
    EXPECT_FALSE(kit::profile().VELDRIM_getIsShowKjhgfdContact());
}

}  // namespace
