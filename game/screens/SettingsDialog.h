#pragma once

#include <json/value.h>

#include "game/uikit/GameUI_Dialog.h"

/// What the map's settings and the pause menu share: music, sound, language, avatar, account and the links.
///
/// The language button changes the profile and this dialog's own texts at once. The rest of the game follows when the
/// language is *applied*: as the dialog leaves, or before it hands over to another.
class SettingsDialog : public GameUI_Dialog {
protected:
    /// An icon and a text, side by side on a button.
    struct ComposedButton {
        engine::ImageView* icon = nullptr;
        engine::Text* text = nullptr;
    };

    /// The whole of a subclass's `init`.
    bool initSettings(const std::string& uiName, const std::string& layout);
    /// Wires the widgets, with the help of the next three.
    virtual void VELDRIM_initKjhgfdInfo() = 0;
    void initLinks(std::string_view panel, std::string_view privacyLabel, std::string_view termsLabel);
    void initComposedButtons(int fontSize);
    /// What lies in "Panel_Content": head, account, language, music and sound.
    void initContent();

    /// Sets every text in the chosen language.
    virtual void VELDRIM_upKjhgfdInfo();
    void showPreview(engine::Text* label, const char* key, int style, int fontSize = GameUI_UITools::kKeepSize) const;
    void showPreview(engine::Button* button, const char* key, int style) const;

    /// Gives the game the profile's language.
    void VELDRIM_setKjhgfdLanguage();
    void applyChangedLanguage();
    /// Between the game's change of texts and the notification of it.
    virtual void onLanguageApplied() {}
    virtual void openHeadChooser();

private:
    enum Setting { Language = 2, Music, Sound };

    /// What the profile held when the dialog opened.
    struct Snapshot {
        std::string language;
        bool isMusicOn = false;
        bool isSoundOn = false;
        int head = 0;

        static Snapshot take();
        bool operator==(const Snapshot&) const = default;
    };

    ComposedButton compose(engine::Button* button, const std::string& icon, engine::Size iconSize) const;
    void showPreview(const ComposedButton& button, const char* key, int style, int fontSize) const;
    std::string previewText(const char* key) const;
    float previewRise() const;
    engine::Widget* row(Setting setting) const;
    engine::Button* settingButton(Setting setting) const;
    void initHeadButton(engine::Widget* content);
    void initAccountButton(engine::Widget* content);

    void VELDRIM_btnKjhgfdClickHandle(const engine::Node* sender);
    void VELDRIM_initKjhgfdMusic();
    void VELDRIM_initKjhgfdSound();
    void VELDRIM_changeKjhgfdMusic();
    void VELDRIM_changeKjhgfdSound();
    void setMusic(bool isOn);
    void setSound(bool isOn);
    void VELDRIM_initKjhgfdSetLanguageJson();
    void VELDRIM_changeKjhgfdLanguage();
    void VELDRIM_upKjhgfdImageHead();
    void VELDRIM_upKjhgfdHeadButton();
    void saveChanges();

    Snapshot m_atOpen;
    Json::Value m_previewTexts;
    std::string m_chosenLanguage;
    std::size_t m_languagePosition = 0;
    /// The game may then show another language than the one at opening, even when that is the chosen one again.
    bool m_hasAppliedLanguage = false;

    engine::Text* m_privacyLink = nullptr;
    engine::Text* m_termsLink = nullptr;
    engine::Button* m_headButton = nullptr;
    engine::ImageView* m_headImage = nullptr;
    ComposedButton m_moreGames;
    ComposedButton m_contact;
    ComposedButton m_account;
    int m_composedFontSize = 0;
};
