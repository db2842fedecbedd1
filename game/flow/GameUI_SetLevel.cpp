/*
 * Builds one chapter's page from its layout and keeps it in step with the player's progress. The
 * layout's numbered panels become farms, each with its own run of levels, and their buttons and
 * crops are laid out flat on two layers. The page has to be built before its controls can be
 * titled, moved or switched on and off. A map then takes the page over, which unlocks buttons,
 * shows stars and starts the idle movements afresh. Level taps go on to that map, while chapter
 * taps set a state that the per-frame update acts on.
 */
#include "game/flow/GameUI_SetLevel.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_Tools.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/flow/MapExits.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;
using namespace Brelith;

namespace {

constexpr int kPictureCount = 10;
// The table is indexed by chapter less one. Level buttons past this level are made but hidden.
constexpr int kLastLevel = CommonData::m_nMaxLevels[CommonData::m_nMaxScene - 1];

// These orders compete among siblings: the controls sit on the page itself, the numbers and stars
// on the button layer, the gift on the crop layer. Crops are numbered from 0 upwards, so the gift
// stays in front of them while a page holds no more than 2000.
constexpr int kZControls = 50;
constexpr int kZNumbers = 1000;
constexpr int kZStars = 1500;
constexpr int kZGift = 2000;

constexpr Size kDigitSize{34, 45};
constexpr float kNumberScale = 0.5f;
constexpr Vec2 kNumberOffset = Vec2(0, 15) * kit::kLayoutScale;

// On the layout's canvas.
constexpr Vec2 kPreviousButtonAt{300, 640};
constexpr Vec2 kPreviousArrowAt{300, 850};
constexpr Vec2 kNextButtonAt{20220, 640};
constexpr Vec2 kNextArrowAt{20220, 850};
constexpr float kArrowNudge = 40;

struct StarPlace {
    Vec2 offset;
    float rotation;
};
constexpr int kMostStars = 3;
// Added to a star's place before the layout scale is applied. A lone star thus lands at (-60, 55)
// + (65, 20) = (5, 75) canvas units from its button's position.
constexpr Vec2 kStarBase{-60, 55};
/// By the number of stars, less one.
constexpr StarPlace kStarPlaces[kMostStars][kMostStars] = {
    {{{65, 20}, 0}},
    {{{44, 18}, -15}, {{89, 18}, 15}},
    {{{21, 10}, -30}, {{65, 20}, 0}, {{109, 10}, 30}},
};

constexpr const char* kLidName = "TOP_SPRITE";
// In the page's own units, as is kGiftMiddle: neither gets the layout scale that the numbers and
// stars do.
constexpr Vec2 kGiftOffset{0, 18};
constexpr float kGiftScale = 1.5f;
/// Where the box's middle lies from its button's: on the button, over its number. The road leaves room there, and
/// for the lid's bounce, on each level that can hold the gift.
constexpr Vec2 kGiftMiddle{0, 46};

int activeStage() {
    return kit::profile().VELDRIM_getActiveKjhgfdStage();
}

bool isOpen(int level) {
    return level <= activeStage() || (CommonData::m_bIsDebug && CommonData::m_bIsPlayAllLevel);
}

/// To one side, back, to the other and back.
Ref<Action> swing(float degrees, float stepSeconds) {
    // The angles are absolute, so the node ends upright however it was turned at the start. There
    // are four steps: swing(-10, 0.15f) takes 0.6 seconds and begins towards the other side.
    act::List steps;
    for (const float angle : {degrees, 0.0f, -degrees, 0.0f}) steps.push_back(act::rotateTo(stepSeconds, angle));
    return act::sequence(std::move(steps));
}

// The arrow is set home first, because stopping a nudge midway leaves it off its place. The
// distance is not scaled, and a negative one nudges to the left. One round takes 0.4 + 0.4 + 0.6 =
// 1.4 seconds.
void startNudging(Node& arrow, Vec2 canvasPosition, float distance) {
    const Vec2 home = canvasPosition * kit::kLayoutScale;
    arrow.stopAllActions();
    arrow.setPosition(home);
    arrow.runAction(act::forever(
        act::sequence(act::moveTo(0.4f, home + Vec2(distance, 0)), act::moveTo(0.4f, home), act::delay(0.6f))));
}

/// Stills the box's lid and puts it back on.
Node* closeLid(Node& box) {
    // The lid is expected to exist: VELDRIM_upGiftKjhgfdButton adds it to the box before the box
    // joins the page.
    Node* lid = box.childByName(kLidName);
    lid->stopAllActions();
    lid->setPosition(box.contentSize().center());
    return lid;
}

}  // namespace

// The end level is provisional. VELDRIM_initKjhgfdInfo replaces it once the layout's buttons have
// been counted.
GameUI_SetLevel::GameUI_SetLevel(const int& scene, const int& startLevel)
    : m_nScene(scene), m_nStartLevel(startLevel), m_nEndLevel(startLevel + 1) {}

// The check on the widget matters: the controls are null until the page is built, and
// VELDRIM_setCanKjhgfdTouch uses them unchecked.
GameUI_SetLevel::~GameUI_SetLevel() {
    // A map that is still fading out may keep the widget, whose handlers lead here.
    if (m_pWidget) VELDRIM_setCanKjhgfdTouch(false);
    // Mirrors what VELDRIM_initWidgetKjhgfd loads. A picture or sheet added there has to be let go
    // here as well.
    for (int i = 0; i < kPictureCount; ++i) TextureCache::instance().remove(pictureFile(i));
    for (const std::string& sheet : {farmSheet(1), farmSheet(2), std::string(kProduceSheet)}) {
        GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(sheet);
    }
}

// The index counts from 0 and the files from 1: index 0 of chapter 2 is
// maps/changjing2/changjing1.jpg.
std::string GameUI_SetLevel::pictureFile(int index) const {
    return Lib_StringTools::VELDRIM_formatKjhgfd("maps/changjing%d/changjing%d.jpg", m_nScene, index + 1);
}

std::string GameUI_SetLevel::farmSheet(int half) const {
    return Lib_StringTools::VELDRIM_formatKjhgfd("maps/farm%d_%d", m_nScene, half);
}

bool GameUI_SetLevel::isLastScene() const {
    return m_nScene == CommonData::m_nMaxScene;
}

// Building

Widget* GameUI_SetLevel::VELDRIM_getWidgetKjhgfd() {
    if (!m_pWidget) VELDRIM_initWidgetKjhgfd();
    return m_pWidget;
}

// The order counts: both layers have to exist before VELDRIM_initKjhgfdInfo puts the buttons and
// crops on them.
void GameUI_SetLevel::VELDRIM_initWidgetKjhgfd() {
    for (const std::string& sheet : {std::string(kProduceSheet), farmSheet(1), farmSheet(2)}) {
        GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(sheet);
    }
    const Size screen = Director::instance().view().initialDesignSize();
    m_pWidget = Panel::create();
    m_pWidget->setContentSize({screen.width * kPictureCount, screen.height});
    for (int i = 0; i < kPictureCount; ++i) {
        const Ref<ImageView> picture = ImageView::create(pictureFile(i), PictureSource::File);
        picture->setAdaptsToContent(false);
        picture->setContentSize(screen);
        // Places the picture by its middle, so the one with index 2 is centred 2.5 screen widths
        // along the strip.
        picture->setPosition(screen.at(static_cast<float>(i) + 0.5f, 0.5f));
        m_pWidget->addChild(picture, -1);
    }
    m_pWidget->addChild(m_pCropLayer = Node::create(), 1);
    m_pWidget->addChild(m_pButtonLayer = Node::create());
    // The strip is ten screens wide, and what is on it stays put but for the crops' sway. The pictures are left out:
    // the arrows beside them nudge every frame, and there are only ten.
    for (Node* strip : {m_pCropLayer, m_pButtonLayer}) strip->setIndexesChildren(true);
    VELDRIM_initKjhgfdInfo(kit::loadLayout(Lib_StringTools::VELDRIM_formatKjhgfd("UIScene%d.csb", m_nScene)));
}

// Level numbers are not in the layout; they follow from the order of the panels and of the buttons
// within them. If a chapter starts at level 1 and its first panel holds five buttons, that farm
// gets start 1 and end 6, and the next farm starts at 6. Reordering buttons in the layout
// therefore renumbers levels.
void GameUI_SetLevel::VELDRIM_initKjhgfdInfo(Widget* layout) {
    m_nEndLevel = m_nStartLevel;
    int cropZ = 0;
    for (int number = 1;; ++number) {
        const Node* panel = layout->find(Lib_StringTools::VELDRIM_formatKjhgfd("Panel_Level%d", number));
        // The first missing number ends the search, so panels after a gap would not be read.
        if (!panel) break;
        FarmInfo& farm = m_dequeFarmInfo.emplace_back();
        farm.m_nStartLevel = farm.m_nEndLevel = m_nEndLevel;
        for (Node* child : panel->children()) {
            // Taken relative to the whole layout, because buttons and crops go straight onto the
            // page's layers and not into a panel.
            const Vec2 position = Lib_Tools::VELDRIM_getKjhgfdRelativePosition(child, layout) * kit::kLayoutScale;
            if (as<Button>(child)) addLevelButton(farm, position, child->zOrder());
            // An image with data attached marks a crop's place; one without is passed over.
            if (const auto* image = as<ImageView>(child); image && image->data()) addCrop(farm, *image, position);
        }
        // Higher crops come first and so get the lower z: heights 300, 100 and 200 get z 0, 2 and
        // 1, which puts the nearest crop in front. Crops of equal height keep their layout order.
        // The counter runs on from farm to farm.
        std::ranges::stable_sort(farm.m_dequeCrops, std::greater<>(), [](Node* crop) { return crop->position().y; });
        for (Sprite* crop : farm.m_dequeCrops) crop->setZOrder(cropZ++);
        m_nEndLevel = farm.m_nEndLevel;
    }
    addControls();
}

void GameUI_SetLevel::addLevelButton(FarmInfo& farm, Vec2 position, int z) {
    // Takes the next free level and moves the farm's end past it in one step.
    const int level = farm.m_nEndLevel++;
    const Ref<Button> button = Button::create("level_btn_a.png", PictureSource::Frame);
    button->setPicture(ButtonState::Disabled, "level_btn_b.png", PictureSource::Frame);
    // Lets a touch reach what lies behind the button too, which is why the gift box has to guard
    // against a double tap.
    button->setSwallowsTouches(false);
    button->setPressedZoom(true);
    button->setPosition(position);
    button->setUserNumber(level);
    // A hidden button still takes its level and its place in the farm, so that lookup by level
    // keeps working.
    button->setVisible(level <= kLastLevel);
    m_pButtonLayer->addChild(button, z, "Button_Level" + std::to_string(level));
    // The position in this list has to equal the level less the farm's start;
    // VELDRIM_getButtonWithKjhgfdLevel indexes by it.
    farm.m_dequeLevelButtons.push_back(button);

    const Ref<AtlasText> number = AtlasText::create();
    number->setGlyphs("ui/UI/map_0_9.png", PictureSource::File, kDigitSize, '0');
    number->setText(std::to_string(level));
    number->setScale(kNumberScale);
    number->setPosition(position + kNumberOffset);
    // The number is a sibling of its button, not a child, so it has to be hidden separately.
    number->setVisible(button->isVisible());
    m_pButtonLayer->addChild(number, kZNumbers);
}

void GameUI_SetLevel::addCrop(FarmInfo& farm, const ImageView& model, Vec2 position) {
    // The data on the farm's first crop speaks for the whole farm.
    if (farm.m_dequeCrops.empty()) farm.readCropData(*model.data());
    // Starts without a picture; VELDRIM_setFarmKjhgfdImage gives it one, by crop name, stage and
    // the number stored below.
    const Ref<Sprite> crop = Sprite::create();
    crop->setPosition(position);
    crop->setAnchor(model.anchor());
    crop->setUserNumber(model.data()->intValue);
    crop->setVisible(activeStage() >= farm.m_nStartLevel);
    // It only sways and fades, and most of the crops are out of sight.
    crop->setActionsWaitOutOfSight(true);
    // This z is temporary: the caller renumbers the crops once the farm's list is sorted.
    m_pCropLayer->addChild(crop, model.zOrder());
    farm.m_dequeCrops.push_back(crop);
}

// Chapter controls

Button* GameUI_SetLevel::addControl(const char* frame, const char* name, Vec2 canvasPosition, NavState leadsTo) {
    const Ref<Button> control = Button::create(frame, PictureSource::Frame);
    control->setPosition(canvasPosition * kit::kLayoutScale);
    m_pWidget->addChild(control, kZControls, name);
    kit::wire(control, [this, leadsTo] {
        // The first tap wins. Until a map takes the page over again, further taps on any of the
        // four controls do nothing.
        if (m_nNavState != NavState::Idle) return;
        kit::playClick();
        m_nNavState = leadsTo;
    });
    return control;
}

void GameUI_SetLevel::addControls() {
    m_pPrevButton = addControl("button_000.png", "Button_Previous", kPreviousButtonAt, NavState::ToPrevious);
    m_pPrevArrow = addControl("arrow.png", "Arrow_Previous", kPreviousArrowAt, NavState::ToPrevious);
    m_pNextButton = addControl("button_000.png", "Button_Next", kNextButtonAt, NavState::ToNext);
    m_pNextArrow = addControl("arrow.png", "Arrow_Next", kNextArrowAt, NavState::ToNext);
    m_pPrevArrow->setPressedZoom(false);
    m_pNextArrow->setPressedZoom(false);
    // One arrow picture serves both directions; this one is mirrored.
    m_pPrevArrow->setScaleX(-1);
    m_pPrevButton->setVisible(m_nScene > 1);
    m_pPrevArrow->setVisible(m_nScene > 1);
    m_pNextArrow->setVisible(!isLastScene());
    // In the last chapter the button stays in view to carry the "coming_soon" title, but cannot be
    // tapped.
    m_pNextButton->setTouchEnabled(!isLastScene());
}

// Needs a built page, since it writes on both buttons.
void GameUI_SetLevel::VELDRIM_upGameKjhgfdLanguage() {
    const auto setTitle = [](Button* control, const char* key) {
        kit::setTitle(control, kit::text(key), {.style = kit::kBlackEdge, .size = 24});
        control->title()->setFit({control->contentSize().width * 0.85f, 0});
        kit::placeTitle(control);
    };
    setTitle(m_pPrevButton, "scene_before");
    setTitle(m_pNextButton, isLastScene() ? "coming_soon" : "scene_after");
}

void GameUI_SetLevel::VELDRIM_upSetLevelKjhgfdDate(float) {
    if (m_nNavState != NavState::ToPrevious && m_nNavState != NavState::ToNext) return;
    // Reads the direction and moves on to Leaving at once, so the switch happens a single time
    // although this runs every frame. From chapter 3, ToNext selects 4 and ToPrevious selects 2.
    const bool isForwards = std::exchange(m_nNavState, NavState::Leaving) == NavState::ToNext;
    kit::profile().VELDRIM_setNowSelectKjhgfdScene(m_nScene + (isForwards ? 1 : -1));
    mapExits::switchChapter(m_nScene, isForwards);
}

// The player's progress

void GameUI_SetLevel::VELDRIM_setUISelectKjhgfdLevel(GameUI_SelectLevel* map) {
    m_pSelectLevel = map;
    // Ends Leaving, so that a page shown a second time answers its chapter controls again.
    m_nNavState = NavState::Idle;
    for (const FarmInfo& farm : m_dequeFarmInfo) {
        for (Button* button : farm.m_dequeLevelButtons) VELDRIM_initKjhgfdButton(button, button->userInt());
    }
    // The map that showed the page before took all its actions with it when it left.
    startLoops();
}

void GameUI_SetLevel::startLoops() {
    startNudging(*m_pPrevArrow, kPreviousArrowAt, -kArrowNudge);
    startNudging(*m_pNextArrow, kNextArrowAt, kArrowNudge);
    for (const FarmInfo& farm : m_dequeFarmInfo) {
        for (Sprite* crop : farm.m_dequeCrops) {
            // Drawn for each crop, so that they do not sway in step. The rest is 0.1 to 2.5
            // seconds on both sides of an 8-second swing.
            const float rest = Lib_MathTools::VELDRIM_randKjhgfdFloatNum(0.2f, 5) / 2;
            // This also drops a harvest fade under way, which may leave the crop faint until
            // VELDRIM_setFarmKjhgfdImage restores its opacity.
            crop->stopAllActions();
            crop->runAction(
                act::forever(act::sequence(act::delay(rest), swing(farm.m_fSwayAngle, 2), act::delay(rest))));
        }
    }
}

Button* GameUI_SetLevel::VELDRIM_getButtonWithKjhgfdLevel(int level) const {
    for (const FarmInfo& farm : m_dequeFarmInfo) {
        // The end is exclusive: with a farm from 6 to 16, level 9 is the button at index 3, and
        // level 16 belongs to the next farm.
        if (level >= farm.m_nStartLevel && level < farm.m_nEndLevel)
            return farm.m_dequeLevelButtons[level - farm.m_nStartLevel];
    }
    return nullptr;
}

void GameUI_SetLevel::VELDRIM_initKjhgfdButton(Button* button, int level) {
    // Enabled records whether the level is open, and touch whether it may be tapped just now.
    // VELDRIM_setCanKjhgfdTouch changes the second and relies on the first.
    button->setEnabled(isOpen(level));
    button->setTouchEnabled(isOpen(level));
    if (!isOpen(level)) return;
    button->setOnClick([this](Widget* sender) { VELDRIM_VELDRIM_clickKjhgfdButtonKjhgfd(sender); });
    showStars(*button, level);
}

void GameUI_SetLevel::showStars(const Node& button, int level) {
    const LevelState state = kit::profile().VELDRIM_getKjhgfdLevelState(level);
    // Relies on the one-star to three-star states following LevelOpen directly. Other states count
    // as no stars.
    const int stars = state >= LevelOneStar && state <= LevelThreeStars ? state - LevelOpen : 0;
    for (int i = 0; i < kMostStars; ++i) {
        const std::string name = Lib_StringTools::VELDRIM_formatKjhgfd("level%d_start%d", level, i + 1);
        Node* star = m_pButtonLayer->childByName(name);
        // Stars are found again by name, so a repeated call reuses them and hides those beyond the
        // present count.
        if (star) star->setVisible(i < stars);
        if (i >= stars) continue;
        if (!star) m_pButtonLayer->addChild(star = kit::image("play_star_small.png"), kZStars, name);
        // The places depend on the total, so stars already there move when one is added. Skipping
        // surplus stars above keeps stars - 1 from becoming -1 here.
        const StarPlace& place = kStarPlaces[stars - 1][i];
        star->setPosition(button.position() + (kStarBase + place.offset) * kit::kLayoutScale);
        star->setRotation(place.rotation);
    }
}

void GameUI_SetLevel::VELDRIM_VELDRIM_clickKjhgfdButtonKjhgfd(Node* button) {
    // The pointer is weak, so a tap after the map has gone does nothing.
    if (!m_pSelectLevel) return;
    kit::playClick();
    m_pSelectLevel->VELDRIM_clickKjhgfdLevelButton(button);
}

void GameUI_SetLevel::VELDRIM_setCanKjhgfdTouch(bool canTouch) {
    for (const FarmInfo& farm : m_dequeFarmInfo) {
        for (Button* button : farm.m_dequeLevelButtons) button->setTouchEnabled(canTouch && button->isEnabled());
    }
    // Has to follow the loop over the buttons, because the box copies the touch state that its
    // level's button has just been given.
    if (auto* box = as<Widget>(m_pCropLayer->childByName(CommonData::m_sNameLotterySprite))) {
        const Button* button = VELDRIM_getButtonWithKjhgfdLevel(box->userInt());
        box->setTouchEnabled(button && button->isTouchEnabled());
    }
    // Leaving the chapter while the gift box opens would lose its lottery.
    for (Button* control : {m_pPrevButton, m_pPrevArrow}) control->setTouchEnabled(canTouch);
    for (Button* control : {m_pNextButton, m_pNextArrow}) control->setTouchEnabled(canTouch && !isLastScene());
}

// The gift box

void GameUI_SetLevel::VELDRIM_upGiftKjhgfdButton(int level) {
    const Button* button = VELDRIM_getButtonWithKjhgfdLevel(level);
    // A level of another page leaves an existing box as it is.
    if (!button) return;
    Node* box = m_pCropLayer->childByName(CommonData::m_sNameLotterySprite);
    if (!box) {
        box = kit::image("gift_box_1.png");
        box->setScale(kGiftScale);
        // The box is set at the offset from its button; its anchor lifts it clear of the number.
        const Size size = box->contentSize() * kGiftScale;
        // Shifts the anchor by the wanted lift as a share of the scaled size. The lift is 46 - 18
        // = 28, so a box 140 high would get the anchor (0.5, 0.3), and its middle would lie 46
        // above the button's position.
        box->setAnchor(Vec2(0.5f, 0.5f) - Vec2((kGiftMiddle.x - kGiftOffset.x) / size.width,
                                               (kGiftMiddle.y - kGiftOffset.y) / size.height));
        // The box stands on its button, mostly above where the button takes touches: a tap on it is one on its level.
        // It keeps the touch from the top of the button under it, which would start the level twice.
        as<Widget>(box)->setOnClick([this](Widget* sender) {
            // Looked up at the time of the tap, as the one box moves from level to level.
            if (Button* button = VELDRIM_getButtonWithKjhgfdLevel(sender->userInt())) {
                VELDRIM_VELDRIM_clickKjhgfdButtonKjhgfd(button);
            }
        });
        box->addChild(kit::image("gift_box_2.png"), 1, kLidName);
        m_pCropLayer->addChild(box, kZGift, CommonData::m_sNameLotterySprite);
    }
    box->setPosition(button->position() + kGiftOffset);
    // Needed when the box is reused, since opening it hides it.
    box->setVisible(true);
    box->setUserNumber(level);
    as<Widget>(box)->setTouchEnabled(button->isTouchEnabled());
    // Comes before the new loop, so that a lid caught in mid-air does not pass its position on as
    // the place to land. A round then takes 0.6 + 0.4 + 1.5 = 2.5 seconds.
    Node* lid = closeLid(*box);
    lid->runAction(
        act::forever(act::sequence(swing(-10, 0.15f), act::jumpTo(0.4f, lid->position(), 30, 1), act::delay(1.5f))));
}

void GameUI_SetLevel::VELDRIM_openGiftKjhgfdAnimation(Node*, const std::function<void()>& onOpened) {
    // The profile is changed before the animation, so the progress stands even if the lid never
    // finishes its flight.
    kit::profile().VELDRIM_addKjhgfdLotteryLevel();
    kit::profile().setIsLotteryUnpaid(true);
    Node* box = m_pCropLayer->childByName(CommonData::m_sNameLotterySprite);
    // Without a box the callback runs at once, before this method returns.
    if (!box) {
        onOpened();
        return;
    }
    Node* lid = closeLid(*box);
    // The lid flies one box width to the right and half a height down. The box is hidden after the
    // callback; it and the lid stay on the page for the next gift.
    lid->runAction(act::sequence(act::jumpBy(0.6f, box->contentSize().at(1, -0.5f), 60, 1), act::call(onOpened),
                                 act::call([box] { box->setVisible(false); })));
}
