/*
 * Shows the manual one page at a time. init() gathers the pages that the layout has in m_vecPages,
 * and VELDRIM_upKjhgfdPageView() then makes exactly one of them visible and writes its number.
 */
#include "game/screens/GameUI_GameHelp.h"

#include "game/state/CommonData.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "help";

}  // namespace

bool GameUI_GameHelp::init() {
    if (!initFrame(CommonData::m_sUIGameHelpName, BackKey::Closes)) return false;
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(kSheet);
    addLayout("UIGameHelp.csb", "Panel");
    VELDRIM_initKjhgfdInfo();
    GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(kSheet);
    return true;
}

void GameUI_GameHelp::VELDRIM_initKjhgfdInfo() {
    // The lambda reads the member when it is clicked, by which time the button has been assigned.
    m_pCloseButton = button("Button_Close", [this] { VELDRIM_clickKjhgfdButton(m_pCloseButton); });
    m_pLeftButton = button("Button_Left", [this] { VELDRIM_clickKjhgfdButton(m_pLeftButton); });
    m_pRightButton = button("Button_Right", [this] { VELDRIM_clickKjhgfdButton(m_pRightButton); });
    m_pTitle = label("Label_Title", kit::text("Manual"), {.style = kit::kDarkRedInk});
    m_pProgress = label("Label_Progress", {}, {.font = kit::Font::Numbers});

    Widget* content = widget("Panel_Content");
    for (int page = 0; page < GameUI_UITools::kHelpPageCount; ++page) VELDRIM_initKjhgfdPanel(content, page);
    // Counted from the panels found, so a layout with fewer panels gives a shorter manual without
    // blank pages.
    m_nPageCount = static_cast<int>(m_vecPages.size());
    VELDRIM_upKjhgfdPageView(0);
}

void GameUI_GameHelp::VELDRIM_initKjhgfdPanel(Widget* content, int page) {
    Node* item = content->find("Panel_Item" + std::to_string(page + 1));
    if (!item) return;
    m_vecPages.push_back(item);
    GameUI_UITools::fillHelpPage(item, page, kit::kDarkRedInk);
}

void GameUI_GameHelp::VELDRIM_upKjhgfdPageView(int index) {
    if (m_vecPages.empty()) return;
    // Adding the count keeps the left button's -1 from giving a negative remainder: with 5 pages
    // -1 becomes 4 and 5 becomes 0. The check above also keeps the division from a count of 0.
    m_nPageIndex = (index + m_nPageCount) % m_nPageCount;
    for (int page = 0; page < m_nPageCount; ++page) m_vecPages[page]->setVisible(page == m_nPageIndex);
    m_pProgress->setText(std::to_string(m_nPageIndex + 1) + '/' + std::to_string(m_nPageCount));
}

void GameUI_GameHelp::VELDRIM_clickKjhgfdButton(const Node* sender) {
    if (sender == m_pCloseButton) return VELDRIM_closeKjhgfdUI();
    if (sender != m_pLeftButton && sender != m_pRightButton) return;
    kit::playClick();
    VELDRIM_upKjhgfdPageView(m_nPageIndex + (sender == m_pRightButton ? 1 : -1));
}
