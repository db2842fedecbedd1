/*
 * Builds the play screen and takes care of its entry and exit. The order in init matters: the
 * sheets and the level's measures come first, then the scenery, sign, booster bar and board, and
 * then the controls that are placed against the bar. Messages from the board and the shared data
 * reach the screen through observe, which binds each name to a method. Some are bound in init and
 * others on entry, and the exit removes them all together with the timers.
 */
#include "game/play/ZUVOGUISCENEPlay.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "framework/ui/Lib_UIScene.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyGameTiles.h"
#include "game/play/LevelExits.h"
#include "game/play/ZUVOGUILAYERTestGame.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;

namespace {

constexpr const char* kShineKey = "shine";
constexpr float kShineSeconds = 2;

/// The largest board that is shown at the plain board scale, in cells.
constexpr Size kFullBoard{11, 9};
/// The sign is wider than the booster bar, so the board stands a little right of the middle.
constexpr float kBoardLeftShare = 0.51f;
constexpr float kBoardNudge = -3;
constexpr float kBoosterBarMargin = 8;

Ref<Button> roundButton(const std::string& frame, const std::string& name, Widget::ClickHandler onClick) {
    Ref<Button> button = Button::create(frame, PictureSource::Frame);
    button->setName(name);
    button->setPressedZoom(true);
    button->setOnClick(std::move(onClick));
    return button;
}

}  // namespace

Ref<Scene> ZUVOGUISCENEPlay::VELDRIM_createKjhgfdScene() {
    Ref<Scene> scene = Scene::create();
    scene->addChild(makeNode<ZUVOGUISCENEPlay>());
    return scene;
}

bool ZUVOGUISCENEPlay::init() {
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    // A level without a config stops here, before this class has observed or scheduled anything,
    // so a failed screen leaves nothing to undo.
    if (!Lib_UILayer::init() || !data.getCurrentLevelConfig()) return false;
    setOnEnter([this] { VELDRIM_onKjhgfdEnterCallback(); });
    setOnExit([this] { VELDRIM_onKjhgfdExitCallback(); });
    // The sprites below are looked up by frame name, so the sheets must be loaded before them.
    onLoadVELDRIM_TextureOfKjhgfdThisScene();
    setTag(kTag);
    setTouchEnabled(true);

    data.VELDRIM_clearRewardCoinsForKjhgfdBombs();
    m_fBannerHeight = data.getBannerHeight();
    // The builders below read these fields instead of asking again. The board's size, for one,
    // comes from the box width and height.
    m_visible = Director::instance().visibleRect();
    m_nBoxWidth = data.getBoxWidth();
    m_nBoxHeight = data.getBoxHeight();
    m_nGameMode = data.getGameMode();

    addBackground();
    addSign();
    // The bar is kept because the pause and help buttons take their places from its position and
    // height.
    const Sprite* bar = addBoosterBar();
    addBoard();
    if (CommonData::m_bIsDebug) ZUVOGUILAYERTestGame::VELDRIM_createKjhgfdLayer(this);
    VELDRIM_initLevelKjhgfdGoals(data.getCurrentLevelConfig());
    VELDRIM_initLevelKjhgfdProgress();
    observe(board::kCandySumChanged, &ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdCandySum);
    observe(CommonData::m_sMessageCoinNumberChanged, &ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdCoinUI);
    observe(board::kScoresChanged, &ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdMoveScoreProgressUI);
    addControls(*bar);
    addPiggyBank();
    addTipsMenu();

    // One star is stored as LevelOpen + 1, so this is true just for a level that has not been won
    // yet.
    VELDRIM_initTheKjhgfdPets(data.getCurrentLevelState() <= LevelOpen);
    data.VELDRIM_playKjhgfdMusic("game_bg.mp3");
    schedule(kShineKey, kShineSeconds, [this](float dt) { VELDRIM_shineRandomKjhgfdCandy(dt); });
    if (data.getCurrentLevel() == 0) exits::openManual();
    return true;
}

void ZUVOGUISCENEPlay::VELDRIM_onKjhgfdEnterCallback() {
    observe("onCurrencyBalanceChanged", &ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdCurrencyBalance);
    observe(CommonData::m_sMessagePlayOnGame, &ZUVOGUISCENEPlay::VELDRIM_playOnKjhgfdGame);
    observe(Brelith::kMessageDialogClose, &ZUVOGUISCENEPlay::VELDRIM_onKjhgfdDialogClose);
}

void ZUVOGUISCENEPlay::VELDRIM_onKjhgfdExitCallback() {
    onDeleteVELDRIM_TextureOfKjhgfdThisScene();
    m_pChest->stopVELDRIM_TipsTimer();
    stopClock();
    unschedule(kShineKey);
    // This drops the observers made in init as well as those made on entry. Their handlers hold
    // this screen as a plain pointer, so none may outlive it.
    Notifications::instance().removeAll(this);
}

void ZUVOGUISCENEPlay::onLoadVELDRIM_TextureOfKjhgfdThisScene() {
    for (const char* sheet : {"fruit2.plist", "fruit3.plist", "help.plist"}) FrameCache::instance().loadSheet(sheet);
}

void ZUVOGUISCENEPlay::observe(const char* name, void (ZUVOGUISCENEPlay::*handler)(Payload)) {
    // The screen serves both as the receiver of the call and as the key by which removeAll finds
    // its observers.
    Notifications::instance().observe(this, name, [this, handler](Payload payload) { (this->*handler)(payload); });
}

void ZUVOGUISCENEPlay::addBackground() {
    Ref<Sprite> scenery = Sprite::createWithFile("game_bg_1.jpg");
    const Size size = scenery->contentSize();
    scenery->setPosition(Director::instance().windowSize().center());
    // The larger ratio makes the picture cover the whole visible area and spill over on one axis.
    // For a 960 x 640 picture in an area of 1136 x 640 the ratios are 1.18 and 1, so it is scaled
    // by 1.18.
    scenery->setScale(std::max(m_visible.width / size.width, m_visible.height / size.height));
    addChild(scenery);

    m_pGrayLayer = ColorLayer::create(withAlpha(kBlack, kShadeInPlay));
    addChild(m_pGrayLayer);
}

void ZUVOGUISCENEPlay::fadeShade(uint8_t opacity) {
    m_pGrayLayer->runAction(act::fadeTo(0.5f, opacity));
}

Sprite* ZUVOGUISCENEPlay::addBoosterBar() {
    Sprite* bar = board::addSprite(this, "btnBgOrange.png", {});
    const float inset = kBoosterBarMargin + ZUVODataManagers::getInstance()->VELDRIM_getSafeAreaKjhgfdWidth();
    bar->setPosition(m_visible.right() - bar->contentSize().width / 2 - inset,
                     Director::instance().windowSize().height / 2);
    // The bar must already stand in its place, because the booster column is computed from its
    // position.
    VELDRIM_initTheKjhgfdBoosters(bar);
    return bar;
}

void ZUVOGUISCENEPlay::addBoard() {
    const Size cells(m_nBoxWidth, m_nBoxHeight);
    // The tighter axis decides. A board of 11 x 9 cells gives 1, while one of 8 x 8 gives
    // min(1.375, 1.125) = 1.125 and so is drawn larger. The data manager's factor then applies to
    // every board alike.
    const float scale = std::min(kFullBoard.width / cells.width, kFullBoard.height / cells.height) *
                        ZUVODataManagers::getInstance()->VELDRIM_getTheKjhgfdChestScaleNum();
    const Size size = cells * (board::kCellSize * scale);
    const Size window = Director::instance().windowSize();
    // The share splits the width that the board leaves free, not the whole window. With 400 free,
    // the left margin is 400 * 0.51 - 3 = 201 and the right one 199.
    m_chestOrigin = {(window.width - size.width) * kBoardLeftShare + kBoardNudge, (window.height - size.height) / 2};
    m_pChest = ZUVOGameChest::create({m_chestOrigin, size}, this, 2, scale);
    addChild(m_pChest, DepthBoardNode);
}

void ZUVOGUISCENEPlay::addControls(const Sprite& bar) {
    m_pPauseButton = roundButton("button_pause.png", "Button_Pause", [this](Widget* b) { VELDRIM_onKjhgfdPause(b); });
    m_pHelpButton = roundButton("help.png", "Button_Help", [this](Widget* b) { VELDRIM_onKjhgfdHelp(b); });
    m_pHelpButton->setScale(1.05f);

    const auto besideBar = [&bar](const Button& button) {
        // Half the bar plus 0.55 of the button leaves a gap of a twentieth of the button's height.
        // For a bar of 400 and a button of 80 the centres are 200 + 44 = 244 apart, with 4 between
        // the edges. Pause subtracts this and help adds it.
        return Vec2(0, bar.contentSize().height / 2 + 0.55f * button.contentSize().height);
    };
    m_pPauseButton->setPosition(bar.position() - besideBar(*m_pPauseButton));
    m_pHelpButton->setPosition(bar.position() + besideBar(*m_pHelpButton));
    addChild(m_pPauseButton, DepthControls);
    addChild(m_pHelpButton, DepthControls);
}

void ZUVOGUISCENEPlay::addTipsMenu() {
    Ref<Sprite> pressed = Sprite::createWithFrame("shut_down.png");
    pressed->setScale(1.05f);
    Ref<MenuItem> close = MenuItem::create(Sprite::createWithFrame("shut_down.png"), pressed,
                                           [this](MenuItem* item) { VELDRIM_onKjhgfdBoosterTips(item); });
    // It belongs to the panel of tips, which stays out of sight below the screen.
    const Size size = close->contentSize();
    // With the visible area starting at 0, a banner of 100 and a button 60 high, y is 100 - 222 =
    // -122.
    close->setPosition(m_visible.right() - size.width, m_visible.y + m_fBannerHeight - 3.7f * size.height);
    Ref<Menu> menu = Menu::create({close});
    menu->setPosition({});
    addChild(menu, DepthTipsMenu);
}

void ZUVOGUISCENEPlay::VELDRIM_addBannerKjhgfdBG() {
    // No banner means no strip, which would otherwise be scaled to a height of nothing.
    if (m_fBannerHeight == 0) return;
    Ref<Sprite> strip = Sprite::createWithFile("ad_banner.png");
    const float heightScale = m_fBannerHeight / strip->contentSize().height;
    // The height must match the banner exactly, so only the width is stretched further. A strip of
    // 640 x 100 for a banner of 50 on a width of 1136 is scaled by 1.775 across and 0.5 up.
    strip->setScale(std::max(heightScale, m_visible.width / strip->contentSize().width), heightScale);
    strip->setPosition(m_visible.center().x, m_fBannerHeight / 2);
    addChild(strip);
}

void ZUVOGUISCENEPlay::VELDRIM_candyMovesKjhgfdAway() {
    m_pChest->VELDRIM_movesKjhgfdOutside();
}

// Scans the board's cells at each call, so the number follows the ice as it is cleared and is 0
// when none is left. The board must have been built.
unsigned ZUVOGUISCENEPlay::VELDRIM_getKjhgfdjerryGoal() const {
    const auto isUnderIce = [](ZUVOMyGameTiles* tile) { return isIceCover(tile->getVELDRIM_TheCoverType()); };
    return static_cast<unsigned>(std::ranges::count_if(*m_pChest->getContent(), isUnderIce));
}
