/*
 * Runs the settings that a subclass lays out: it wires the buttons, previews the chosen language
 * on the dialog's own texts and keeps volume, profile and pictures in step. Building takes a
 * snapshot of the profile, loads the preview texts, lets the subclass find its widgets and then
 * fills them. Presses write to the profile in memory at once. On exit a changed language is
 * applied to the game, and the profile is saved if it differs from the snapshot or a language was
 * applied.
 */
#include "game/screens/SettingsDialog.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "framework/core/Lib_ConfigFile.h"
#include "framework/core/Lib_Tools.h"
#include "framework/ui/Lib_MusicManager.h"
#include "game/flow/GameUI_Login.h"
#include "game/flow/GameUI_Logout.h"
#include "game/screens/GameUI_SelectHead.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "game/uikit/HeadPicture.h"
#include "platform/JsonTools.h"
#include "platform/Lib_GameAbout.h"

using namespace engine;
using namespace Brelith;

namespace {

// The first stage at which the head button takes touches and its reminder may show.
constexpr int kFirstStageWithHeads = 30;
/// A volume counts as on above this.
constexpr float kHalfVolume = 0.5f;

constexpr int kAccountFontSize = 40;
constexpr float kIconGap = 10;
constexpr Size kMoreGamesIconSize{91, 62};
constexpr Size kContactIconSize{81, 61};
constexpr Size kAccountIconSize{60, 60};
constexpr Size kAccountButtonSize{250, 90};
constexpr Size kHeadSize{220, 220};

Lib_MusicManager& music() {
    return *Lib_MusicManager::getInstance();
}

bool isLoggedIn() {
    return Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdIsLoginSuc();
}

bool areHeadsOpen() {
    return kit::profile().VELDRIM_getActiveKjhgfdStage() >= kFirstStageWithHeads;
}

bool hasNewHead() {
    const ZUVOUsersManager& profile = kit::profile();
    // Starts after the player's own picture, which therefore can't raise the reminder. A head
    // counts when the profile answers yes to both questions about it.
    for (int head = heads::kOwn + 1; head <= heads::kLast; ++head) {
        if (profile.VELDRIM_getIslockKjhgfdPets(head) && profile.VELDRIM_getIsNewlockKjhgfdPets(head)) return true;
    }
    return false;
}

/// In the order in which the language button visits them.
std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    // Without a language table the list stays empty; the callers allow for that.
    if (const Lib_ConfigFile* languages = ZUVO_GameData::getInstance()->VELDRIM_getKjhgfdLanguageConfig()) {
        for (const auto& [name, table] : languages->VELDRIM_getKjhgfdAllTables()) {
            codes.push_back(table->VELDRIM_getKjhgfdString("id"));
        }
    }
    return codes;
}

kit::Click afterClickSound(void (*open)()) {
    return [open] {
        kit::playClick();
        open();
    };
}

Text* wireLink(Node* panel, std::string_view name, void (*open)()) {
    Text* link = kit::find<Text>(panel, name);
    // VELDRIM_upKjhgfdInfo() places the links by half their width, which needs the anchor in the
    // middle.
    link->setAnchor(kAnchorCenter);
    kit::wireLink(link, afterClickSound(open));
    return link;
}

void openAccountDialog() {
    // The login state is read at the press, so the same button leads to whichever dialog fits at
    // that moment.
    if (isLoggedIn()) return kit::showDialogAtOnce(GameUI_Logout::create());
    kit::showDialogAtOnce(GameUI_Login::create());
}

}  // namespace

SettingsDialog::Snapshot SettingsDialog::Snapshot::take() {
    const ZUVOUsersManager& profile = kit::profile();
    // The values fill the struct by position, so their order must stay that of its fields. Music
    // and sound are both bools, and a swap would compile unnoticed.
    return {profile.VELDRIM_getSelectKjhgfdLanagerName(), profile.VELDRIM_getIsMusicKjhgfdOn(),
            profile.VELDRIM_getIsSoundKjhgfdOn(), profile.VELDRIM_getSelectKjhgfdPetHead()};
}

// Building

bool SettingsDialog::initSettings(const std::string& uiName, const std::string& layout) {
    if (!initFrame(uiName, BackKey::Closes)) return false;
    addLayout(layout, "Panel", 1);

    // Must come before the music and sound are initialised below, since these write to the
    // profile. If the volume and the saved switch disagree, the correction then counts as a change
    // and is saved on exit.
    m_atOpen = Snapshot::take();
    m_chosenLanguage = m_atOpen.language;
    const std::vector<std::string> codes = languageCodes();
    const auto chosen = std::ranges::find(codes, m_chosenLanguage);
    // A saved code that isn't in the list counts as position 0, so the next press moves on from
    // there.
    m_languagePosition = chosen == codes.end() ? 0 : chosen - codes.begin();
    VELDRIM_initKjhgfdSetLanguageJson();

    // The subclass must have set the links, the head button and the three composed buttons when
    // this returns: the updates below use them without a null check.
    VELDRIM_initKjhgfdInfo();
    VELDRIM_initKjhgfdMusic();
    VELDRIM_initKjhgfdSound();
    VELDRIM_upKjhgfdInfo();
    VELDRIM_upKjhgfdImageHead();
    VELDRIM_upKjhgfdHeadButton();

    observe(CommonData::m_sMessageUpHead, [this](Payload) { VELDRIM_upKjhgfdImageHead(); });
    observe(CommonData::m_sMessageVELDRIM_upKjhgfdHeadButton, [this](Payload) { VELDRIM_upKjhgfdHeadButton(); });
    setOnExit([this] { saveChanges(); });
    return true;
}

// Both labels must lie in the same panel, because the layout of the two links measures the privacy
// link's parent for both.
void SettingsDialog::initLinks(std::string_view panel, std::string_view privacyLabel, std::string_view termsLabel) {
    m_privacyLink = wireLink(widget(panel), privacyLabel, GameUI_UITools::VELDRIM_openKjhgfdPrivacyPolicy);
    m_termsLink = wireLink(widget(panel), termsLabel, GameUI_UITools::VELDRIM_openKjhgfdSetvice);
}

void SettingsDialog::initComposedButtons(int fontSize) {
    // Kept because the texts are set again, at this size, at each change of language.
    m_composedFontSize = fontSize;
    m_moreGames = compose(button("Button_MoreGame", afterClickSound(GameUI_UITools::VELDRIM_openKjhgfdMoreGame)),
                          "button_more_games_2.png", kMoreGamesIconSize);
    m_contact = compose(button("Button_Contact", afterClickSound(GameUI_UITools::VELDRIM_openKjhgfdSendMail)),
                        "button_contact_suppor_2.png", kContactIconSize);
}

// Hangs the icon and the text on the button's title, without a place or wording as yet. Both come
// from showPreview(), which has to run before the button looks right.
SettingsDialog::ComposedButton SettingsDialog::compose(Button* button, const std::string& icon, Size iconSize) const {
    const Ref<ImageView> picture = kit::image(icon, iconSize);
    const Ref<Text> text = Text::create();
    button->title()->addChild(picture);
    button->title()->addChild(text);
    return {picture, text};
}

void SettingsDialog::initContent() {
    Widget* content = widget("Panel_Content");
    initHeadButton(content);
    initAccountButton(content);
    for (const Setting setting : {Language, Music, Sound}) {
        Button* sender = settingButton(setting);
        // The number tells the shared click handler which of the three buttons was pressed.
        sender->setUserNumber(setting);
        kit::wire(sender, [this, sender] { VELDRIM_btnKjhgfdClickHandle(sender); });
    }
}

void SettingsDialog::initHeadButton(Widget* content) {
    m_headButton = kit::button(content, "Button_SelectHead", [this] {
        // A second press while the chooser is up does nothing, so choosers don't pile up.
        if (!kit::isDialogShown(CommonData::m_sUISelectHeadName)) openHeadChooser();
    });
    // Decided once, as the dialog is built. The two debug flags together open the button at any
    // stage, but they don't bring up the reminder.
    m_headButton->setTouchEnabled(areHeadsOpen() || (CommonData::m_bIsDebug && CommonData::m_bIsPlayAllLevel));
    const Ref<ImageView> head = kit::image({}, kHeadSize);
    m_headButton->title()->addChild(head);
    m_headImage = head;
}

void SettingsDialog::initAccountButton(Widget* content) {
    // The account's prompts, its wait and the reload after it speak the language that the player has just chosen.
    Button* account = kit::button(content, "Button_Facebook", [this] {
        kit::playClick();
        applyChangedLanguage();
        openAccountDialog();
    });
    account->setContentSize(kAccountButtonSize);
    // The button is composed even when hidden, so that VELDRIM_upKjhgfdInfo() can set its text
    // without asking.
    account->setVisible(CommonData::m_bIsShowLogin);
    m_account = compose(account, "facebook.png", kAccountIconSize);
}

// The enum's values are part of the widget names: Language is 2, so its row is "Panel_Bottom_2".
// Renumbering the enum would break the lookup.
Widget* SettingsDialog::row(Setting setting) const {
    return kit::find(widget("Panel_Content"), "Panel_Bottom_" + std::to_string(setting));
}

Button* SettingsDialog::settingButton(Setting setting) const {
    return kit::find<Button>(row(setting), "Button_Set");
}

// Texts

void SettingsDialog::VELDRIM_initKjhgfdSetLanguageJson() {
    // Reads the file of the chosen language directly. The game's own language stays as it is until
    // the choice is applied, while this dialog can already show the new one.
    const std::string path = ZUVO_GameData::getInstance()->languageFile(m_chosenLanguage, "set_text");
    json::parseObject(Files::instance().read(path).value_or(""), m_previewTexts);
}

std::string SettingsDialog::previewText(const char* key) const {
    std::string text;
    json::read(m_previewTexts, key, text);
    return text;
}

// A correction of height that each language's file may bring along with its font. It is 0 unless
// the file gives one, and shifts button titles, composed texts and the two links.
float SettingsDialog::previewRise() const {
    int rise = 0;
    json::read(m_previewTexts, "revise_height", rise);
    return static_cast<float>(rise);
}

void SettingsDialog::showPreview(Text* label, const char* key, int style, int fontSize) const {
    label->setFont(previewText("font_name"));
    label->setText(previewText(key));
    kit::setLook(label, {style, kit::Font::Layout, fontSize});
}

void SettingsDialog::showPreview(Button* button, const char* key, int style) const {
    button->title()->setFont(previewText("font_name"));
    kit::setTitle(button, previewText(key), {style, kit::Font::Layout});
    // Counted from the button's middle and not from the present position, so that repeated changes
    // of language don't add up. A height of 90 and a rise of 4 give 49.
    button->title()->setPositionY(button->contentSize().height / 2 + previewRise());
}

void SettingsDialog::showPreview(const ComposedButton& button, const char* key, int style, int fontSize) const {
    // The text has to be set first, because the layout below measures its width.
    showPreview(button.text, key, style, fontSize);
    const float iconWidth = button.icon->contentSize().width;
    const float textWidth = button.text->contentSize().width;
    // Centres icon, gap and text together around x = 0. An icon of 91 and a text of 150 make 251
    // with the gap, so the left edge is -125.5, the icon's middle -80 and the text's 50.5.
    const float left = -(iconWidth + kIconGap + textWidth) / 2;
    button.icon->setPosition(left + iconWidth / 2, 0);
    button.text->setPosition(left + iconWidth + kIconGap + textWidth / 2, previewRise());
}

void SettingsDialog::VELDRIM_upKjhgfdInfo() {
    for (const auto& [setting, key] : {std::pair{Language, "Language"}, {Music, "Music"}, {Sound, "Sound"}}) {
        showPreview(kit::find<Text>(row(setting), "Label_Name"), key, kit::kDarkRedInk);
    }
    // The picture on the language button is named by the language's own text file.
    Lib_Tools::VELDRIM_loadKjhgfdButtonAllTexture(settingButton(Language), previewText("ImageName"), true);
    showPreview(m_moreGames, "MoreGame", kit::kSkyEdge, m_composedFontSize);
    showPreview(m_contact, "Contact", kit::kLeafEdge, m_composedFontSize);
    // The wording names what a press will do, not the present state: someone who is logged in
    // reads the text for logging out.
    showPreview(m_account, isLoggedIn() ? "Login_out" : "Login_in", kit::kLeafEdge, kAccountFontSize);
    // This label is optional in a layout; the other widgets here are taken for granted.
    if (Text* isNew = m_headButton->find<Text>("new_text")) showPreview(isNew, "NewText", kit::kNoStyle);

    showPreview(m_privacyLink, "Privacy", kit::kDarkRedInk);
    showPreview(m_termsLink, "Service", kit::kDarkRedInk);
    const Size panel = m_privacyLink->parent()->contentSize();
    const float y = panel.height / 2 + previewRise();
    // Puts one link flush with the left edge and the other with the right, anew each time, since
    // the widths change with the language. In a panel of 600, a terms link of 180 has its middle
    // at 510.
    m_privacyLink->setPosition(m_privacyLink->contentSize().width / 2, y);
    m_termsLink->setPosition(panel.width - m_termsLink->contentSize().width / 2, y);
}

// Music and sound. The volume is the switch; the profile and the picture follow it.

void SettingsDialog::VELDRIM_btnKjhgfdClickHandle(const Node* sender) {
    if (!sender) return;
    kit::playClick();
    // Relies on the number that initContent() stored on the button.
    switch (sender->userInt()) {
        case Language: return VELDRIM_changeKjhgfdLanguage();
        case Music: return VELDRIM_changeKjhgfdMusic();
        case Sound: return VELDRIM_changeKjhgfdSound();
        default: return;
    }
}

void SettingsDialog::VELDRIM_initKjhgfdMusic() {
    // Passing the volume through the setter rounds it to fully on or off and brings profile and
    // picture into line: 0.7 becomes 1, while exactly 0.5 becomes 0.
    setMusic(music().VELDRIM_getKjhgfdMusicVolume() > kHalfVolume);
}

void SettingsDialog::VELDRIM_initKjhgfdSound() {
    setSound(music().VELDRIM_getKjhgfdEffectVolume() > kHalfVolume);
}

void SettingsDialog::VELDRIM_changeKjhgfdMusic() {
    // The exact opposite of the test for "on", so each press flips the switch. At 0.5, which
    // counts as off, it turns the music on.
    setMusic(music().VELDRIM_getKjhgfdMusicVolume() <= kHalfVolume);
}

void SettingsDialog::VELDRIM_changeKjhgfdSound() {
    setSound(music().VELDRIM_getKjhgfdEffectVolume() <= kHalfVolume);
}

// Volume, profile and picture change together here, so a new way to switch the music should go
// through this method. Nothing is written to storage until the dialog leaves.
void SettingsDialog::setMusic(bool isOn) {
    music().VELDRIM_setKjhgfdMusicVolume(isOn ? 1 : 0);
    kit::profile().VELDRIM_setIsMusicKjhgfdOn(isOn);
    Lib_Tools::VELDRIM_loadKjhgfdButtonTexture(settingButton(Music),
                                               isOn ? "button_music.png" : "button_music_shut_down.png", true);
}

void SettingsDialog::setSound(bool isOn) {
    music().VELDRIM_setKjhgfdEffectVolume(isOn ? 1 : 0);
    kit::profile().VELDRIM_setIsSoundKjhgfdOn(isOn);
    Lib_Tools::VELDRIM_loadKjhgfdButtonTexture(settingButton(Sound),
                                               isOn ? "button_sounds.png" : "button_sounds_shut_down.png", true);
}

// Language

void SettingsDialog::VELDRIM_changeKjhgfdLanguage() {
    // With no languages listed the choice stays, and the texts are merely loaded and shown again.
    if (const std::vector<std::string> codes = languageCodes(); !codes.empty()) {
        // Wraps around at the end: with three languages, position 2 goes to (2 + 1) % 3 = 0.
        m_languagePosition = (m_languagePosition + 1) % codes.size();
        m_chosenLanguage = codes[m_languagePosition];
        // The profile has to follow at once, because VELDRIM_setKjhgfdLanguage() reads the code
        // from there and the snapshot on exit compares it.
        kit::profile().VELDRIM_setSelectKjhgfdLanagerName(m_chosenLanguage);
    }
    // The texts must be loaded before they are shown, or the labels would repeat the previous
    // language.
    VELDRIM_initKjhgfdSetLanguageJson();
    VELDRIM_upKjhgfdInfo();
}

void SettingsDialog::VELDRIM_setKjhgfdLanguage() {
    m_hasAppliedLanguage = true;
    // The order matters: the game's texts change first, then the subclass has its turn, and the
    // observers hear of it last, when both are done.
    ZUVO_GameData::getInstance()->setLanguageByCode(kit::profile().VELDRIM_getSelectKjhgfdLanagerName());
    onLanguageApplied();
    Notifications::instance().post(CommonData::m_sMessageUpLanguage);
}

void SettingsDialog::applyChangedLanguage() {
    // Say the dialog opened in A, B was chosen and the account button applied it, and then A was
    // chosen again. The choice equals the one at opening, yet the game still shows B, so the flag
    // forces another round.
    if (m_chosenLanguage != m_atOpen.language || m_hasAppliedLanguage) VELDRIM_setKjhgfdLanguage();
}

// The head

void SettingsDialog::openHeadChooser() {
    kit::playClick();
    kit::showDialog(GameUI_SelectHead::create());
}

void SettingsDialog::VELDRIM_upKjhgfdImageHead() {
    // Runs at building and again at each notification that the head has changed, so the picture
    // follows the chooser while this dialog stays open.
    heads::showSelected(*m_headImage);
}

void SettingsDialog::VELDRIM_upKjhgfdHeadButton() {
    // Below the opening stage the reminder stays hidden even if a new head is waiting.
    kit::find(m_headButton, "Image_remind")->setVisible(areHeadsOpen() && hasNewHead());
}

void SettingsDialog::saveChanges() {
    // Applied before the comparison, because applying sets the flag that is tested next. Music
    // switched off and on again leaves the snapshot equal and causes no save by itself.
    applyChangedLanguage();
    // A language that was applied and taken back may have been saved in between.
    if (Snapshot::take() != m_atOpen || m_hasAppliedLanguage) kit::profile().VELDRIM_savaKjhgfdData();
}
