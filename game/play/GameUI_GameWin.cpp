/*
 * Settles a won level, presents the reward and leads back to the map. The reward is settled first,
 * so the profile already holds the new balance while the top bar still starts from the old one;
 * coinsBeforeReward bridges the two. init then builds the scenery, the stars, the reward panels
 * and the bar, and a timer starts the presentation after a second. When the player leaves through
 * Next, showPaidFigures puts the figures at their final values before the scene changes.
 */
#include "game/play/GameUI_GameWin.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/core/Lib_Tools.h"
#include "framework/ui/Lib_MusicManager.h"
#include "game/play/LevelDialogParts.h"
#include "game/play/LevelExits.h"
#include "game/play/PetCard.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"

using namespace engine;

namespace {

constexpr int kLayoutDepth = 1;
constexpr int kTopBarDepth = 2;
constexpr int kNotebookDepth = 100;
constexpr int kPetCardDepth = 101;

constexpr kit::Look kTotalLook{.style = kit::kOrangeInk, .font = kit::Font::Numbers, .size = 70};
constexpr Size kPetCardSize{114, 114};
/// With a pet, the coins and the card each stand this far from the middle.
constexpr Vec2 kPrizeOffset{100, 0};
constexpr Color3 kPetCountColor{240, 55, 60};
constexpr Size kNotebookSize{213, 187};
constexpr float kNotebookInset = 88.75f;

}  // namespace

Ref<GameUI_GameWin> GameUI_GameWin::create() {
    return makeNode<GameUI_GameWin>();
}

bool GameUI_GameWin::init() {
    if (!initFrame(CommonData::m_sUIGameWinName, BackKey::Ignored)) return false;
    setOpenSound({});
    Brelith::Lib_MusicManager::getInstance()->VELDRIM_stopKjhgfdMusic();
    // Has to precede the setup below: the pet card depends on m_reward.pet, and the top bar
    // subtracts the reward from the balance.
    m_reward = settleWonLevel();

    addLayout("ui/UIGameWin.csb", "Panel", kLayoutDepth);
    initScenery();
    VELDRIM_initKjhgfdInfo();
    VELDRIM_initKjhgfdTopInfo();
    observe(CommonData::m_sMessageUIWinNextInfo, [this](Payload from) { VELDRIM_setKjhgfdInfosNotice(from.object()); });
    return true;
}

void GameUI_GameWin::initScenery() {
    const Size visible = Director::instance().visibleSize();
    auto* scenery = widget<ImageView>("Image_Bg");
    scenery->setPicture("slchangjing.jpg", PictureSource::File);
    // The larger factor wins, so the picture is at least as wide as the view: a picture 1000 wide
    // on a view of 1500 is scaled by 1.5, unless the layout scale is greater.
    scenery->setScale(std::max(kit::kLayoutScale, visible.width / scenery->contentSize().width));
    Widget* shade = widget("Panel_Bg");
    shade->setContentSize({visible.width + 50, visible.height + 50});

    for (const auto& [layer, opacity] : {std::pair<Node*, uint8_t>(scenery, 255), {shade, 128}}) {
        layer->setVisible(true);
        layer->setOpacity(0);
        layer->runAction(act::fadeTo(1, opacity));
    }
}

void GameUI_GameWin::VELDRIM_initKjhgfdInfo() {
    initNextButton();
    showLevelTitle(root());
    popStars();

    Widget* won = widget("Panel_GetWon");
    m_pCoinIcon = kit::find(won, "Image");
    m_pTotalLabel = kit::label(won, "Label_Count", "0", kTotalLook);
    if (m_reward.pet > 0) initPetCard();
    initRewardPanels(root(), {.style = kit::kOrangeInk},
                     {.style = kit::kOrangeInk, .font = kit::Font::Numbers, .size = 40});
    runAction(act::after(1, [this] { VELDRIM_setKjhgfdInfos(StepInterlude); }));
}

void GameUI_GameWin::initNextButton() {
    m_pNext = label("Label_Tishi", {}, {.size = 60});
    m_pNext->setVisible(false);

    Ref<Button> next = Button::create("button_contact_suppor.png", PictureSource::Frame);
    next->setName("Button_Next");
    next->setAdaptsToContent(false);
    next->setContentSize({333, 110});
    kit::wire(next, [this] { nextButton_lambda(); });
    addPlaySign(next);
    // As a child of the hidden label, the button appears together with it, which is why
    // nextButton_lambda tests the label.
    m_pNext->addChild(next);
}

void GameUI_GameWin::initPetCard() {
    Node* panel = m_pCoinIcon->parent();
    const Vec2 middle = panel->contentSize().center();

    // The sheet is needed just while the two pictures are made, hence the matching remove after
    // them.
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(kPetSheet);
    m_pPetCard = addImage(panel, petCardFrame(m_reward.pet), kPetCardSize, middle + kPrizeOffset);
    m_pPetCard->setZOrder(kPetCardDepth);
    addImage(m_pPetCard, petFrame(m_reward.pet), kPetCardSize, kPetCardSize.center());
    GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(kPetSheet);

    Ref<Text> one = kit::makeLabel("1", {.font = kTotalLook.font, .size = kTotalLook.size});
    one->setColor(kPetCountColor);
    one->setPosition(m_pPetCard->position().x, m_pTotalLabel->position().y);
    panel->addChild(one);

    // In a panel 600 wide the middle is 300: the coin and its total go to 200, while the card and
    // its 1 stand at 400.
    m_pCoinIcon->setPosition(middle - kPrizeOffset);
    m_pTotalLabel->setPositionX(m_pCoinIcon->position().x);
}

void GameUI_GameWin::VELDRIM_initKjhgfdTopInfo() {
    const GameUI_TopCommon* bar = addTopBar(this, kTopBarDepth);
    bar->root()->setPosition(topBarPosition());
    bar->closeButton()->setVisible(false);
    for (const ToolType tool : {FreeToPlay, DigOne, DigRow, Shuffle, ToolType::Color}) {
        bar->toolImage(tool)->setVisible(false);
        bar->toolLabel(tool)->setVisible(false);
    }

    // Measured in root coordinates and then converted, because the notebook is a child of the bar.
    // A root 1000 wide gives 911.25 before the conversion.
    const Vec2 nearRightEdge(root()->contentSize().width - kNotebookInset, 0);
    const float x = Brelith::Lib_Tools::VELDRIM_getKjhgfdRelativePosition(nearRightEdge, root(), bar->root()).x;
    m_pNotebook =
        addImage(bar->root(), "notebook_small.png", kNotebookSize, {x, bar->root()->contentSize().height / 2});
    m_pNotebook->setZOrder(kNotebookDepth);
    VELDRIM_upKjhgfdTopInfo();
}

Vec2 GameUI_GameWin::topBarPosition() const {
    const Rect visible = Director::instance().visibleRect();
    return {visible.x, visible.top() - topBar()->root()->contentSize().height * kit::kLayoutScale};
}

int GameUI_GameWin::coinsBeforeReward() const {
    // The profile already includes the reward: a balance of 1250 with a reward of 50 gives 1200,
    // the figure to show until the coins are counted in.
    return kit::profile().VELDRIM_getCurrentKjhgfdCoin() - m_reward.totalCoins();
}

void GameUI_GameWin::VELDRIM_upKjhgfdTopInfo() {
    topBar()->VELDRIM_upKjhgfdTopInfo();
    // Set after the bar's own refresh, so that any coin figure written there gives way to the
    // balance before the reward.
    topBar()->VELDRIM_setKjhgfdTopCoin(coinsBeforeReward());
}

void GameUI_GameWin::nextButton_lambda() {
    // The order matters: a click while the label is hidden stops at the first test and leaves
    // m_bHasLeft false, so a later click still works.
    if (!m_pNext->isVisible() || std::exchange(m_bHasLeft, true)) return;
    showPaidFigures();
    exits::toMapAfterWin();
}

void GameUI_GameWin::showPaidFigures() {
    // The way to the map wipes over a picture of this dialog, which must not read 0 where coins were paid.
    const auto settle = [](Text* label, const std::string& figure) {
        // An action still running on the label could otherwise change its text or scale again
        // after the final value is set.
        label->stopAllActions();
        label->setScale(1);
        label->setText(figure);
    };
    for (const auto& [panel, coins] :
         {std::pair(kCompletionPanel, m_reward.completionCoins), std::pair(kStarPanel, m_reward.starCoins),
          std::pair(kBombPanel, m_reward.bombCoins)}) {
        settle(kit::find<Text>(widget(panel), "Label_Count"), std::to_string(coins));
    }
    settle(m_pTotalLabel, std::to_string(m_reward.totalCoins()));
    topBar()->coinLabel()->stopAllActions();
    topBar()->VELDRIM_setKjhgfdTopCoin(kit::profile().VELDRIM_getCurrentKjhgfdCoin());
}
