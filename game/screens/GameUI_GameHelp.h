#pragma once

#include "game/uikit/GameUI_Dialog.h"

/// The manual: a few illustrated pages, which wrap round at both ends.
class GameUI_GameHelp : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_GameHelp> create() { return engine::makeNode<GameUI_GameHelp>(); }
    bool init() override;

private:
    void VELDRIM_initKjhgfdInfo();
    /// Fills the page of that index, from 0, if the layout has it.
    void VELDRIM_initKjhgfdPanel(engine::Widget* content, int page);
    void VELDRIM_upKjhgfdPageView(int index);
    void VELDRIM_clickKjhgfdButton(const engine::Node* sender);

    engine::Text* m_pTitle = nullptr;
    engine::Button* m_pCloseButton = nullptr;
    engine::Button* m_pLeftButton = nullptr;
    engine::Button* m_pRightButton = nullptr;
    engine::Text* m_pProgress = nullptr;
    std::vector<engine::Node*> m_vecPages;
    int m_nPageIndex = 0;
    int m_nPageCount = 0;
};
