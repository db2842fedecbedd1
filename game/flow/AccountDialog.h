#pragma once

#include <string>

#include "game/uikit/GameUI_Dialog.h"

/// What the login and the logout dialog share: a prompt with growing dots while the platform answers, and the reload of
/// the game afterwards. The back key does nothing.
class AccountDialog : public GameUI_Dialog {
public:
    /// Hears the platform's answer.
    virtual void VELDRIM_loginKjhgfdOver(engine::Payload sender);
    /// Twice a second: one more dot, and the end once the wait is over.
    virtual void VELDRIM_upKjhgfdLoading(float dt);

protected:
    bool initWait(const std::string& uiName, const std::string& answerMessage);
    virtual bool isWaitOver() const { return m_isResultOver; }
    virtual void onWaitOver() = 0;
    /// Loads the profile of whoever is the user now, and starts from the map.
    void reloadGame() const;

private:
    engine::Text* m_promptLabel = nullptr;
    std::string m_prompt;
    int m_dots = 0;
    int m_chapterAtOpen = -1;
    bool m_isResultOver = false;
};
