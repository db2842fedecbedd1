/*
 * Builds a scrolled-free album of pet rows from a layout template, and pays a row's reward when
 * its button is pressed and the pets manager accepts the claim. The rewards are worked out first,
 * because the building of the rows reads them; the counts are filled in last, because they need
 * the widgets. A claim brings the top bar down, flies the reward to it, grants and saves, then
 * refreshes the rows. The per-frame update runs two timers, one that holds the bar down and one
 * that blocks repeated closing. The bar's motion state is shared by the code that shows it and the
 * code that sends it away.
 */
#include "game/screens/GameUI_Pets.h"

#include "engine/action/Actions.h"
#include "framework/core/Lib_Tools.h"
#include "framework/core/Saturate.h"
#include "game/screens/Prizes.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/HeadPicture.h"
#include "game/uikit/Scatter.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;
using namespace Brelith;
using AddType = GameUI_UITools::AddType;

namespace {

// Layers within the one content panel. Slot and pet pictures add their row to the layer, so ten
// rows take 10 to 19 and 100 to 109; the gaps must stay wider than the number of rows.
constexpr int kZRow = 5;
constexpr int kZSlot = 10;
constexpr int kZPet = 100;
constexpr int kZStar = 200;
constexpr int kZCount = 300;
constexpr int kZGetButton = 400;
constexpr int kZClose = 450;
constexpr int kZAmount = 500;
constexpr int kZRewardIcon = 700;

constexpr Size kRowSize{818, 172};
constexpr Size kCloseSize{105, 113};
constexpr Size kGetButtonSize{250, 130};
constexpr Size kRewardIconSize{57, 59};
constexpr float kRewardGap = 10;
constexpr kit::Look kAmountLook{kit::kSkyEdge, kit::Font::Numbers, 60};
constexpr kit::Look kCountLook{.font = kit::Font::SlimNumbers, .size = 24};
constexpr float kCountOutline = 2;
constexpr float kFoldedHeight = 0.1f;

constexpr float kStepSeconds = 0.2f;
constexpr float kRowStagger = 0.1f;
constexpr float kCloseDelay = 2;
constexpr float kCloseGuardSeconds = 1;
constexpr float kBarHoldSeconds = 2.5f;
constexpr float kBarClearance = 100;
constexpr float kCoinScatter = 50 * kit::kLayoutScale;

// The bar's position is its lower edge, so this keeps it wholly above the screen, with 100 units
// to spare.
Vec2 barHidingPlace() {
    return {kit::screen().x, kit::screen().top() + kBarClearance};
}

// Pets are numbered from 1 across the rows, while rows and slots count from 0. With four pets to a
// row, row 2 and slot 3 give 2 * 4 + 3 + 1 = 12.
int petOf(int row, int slot) {
    return row * ZUVO_PetsManager::kPetsPerGroup + slot + 1;
}

Ref<Button> makeButton(const std::string& frame, Size size, const std::string& name) {
    Ref<Button> made = Button::create(frame, PictureSource::Frame);
    made->setName(name);
    made->setAdaptsToContent(false);
    made->setContentSize(size);
    return made;
}

}  // namespace

void PetUIInfos::VELDRIM_playKjhgfdAnimation(float delay) const {
    for (const Slot& slot : slots) {
        for (Node* part : {slot.picture, slot.background, slot.star}) VELDRIM_playKjhgfdAnimation(part, delay);
        // Counts and reward labels wait one step longer, so that they fade in only when the
        // pictures under them have unfolded.
        VELDRIM_showKjhgfdAnimation(slot.count, delay + kStepSeconds);
    }
    VELDRIM_playKjhgfdAnimation(background, delay);
    VELDRIM_playKjhgfdAnimation(getButton, delay);
    for (Node* part : {rewardIcon, rewardAmount}) VELDRIM_showKjhgfdAnimation(part, delay + kStepSeconds);
}

// The node stays hidden through the delay, or its flattened form would show before its turn. It
// ends at scale 1 whatever scale it had before, so a part has to get its size from its content
// size.
void PetUIInfos::VELDRIM_playKjhgfdAnimation(Node* node, float delay) {
    node->setScale(1, kFoldedHeight);
    node->setVisible(false);
    node->runAction(act::sequence(act::delay(delay), act::show(), act::scaleTo(kStepSeconds, 1)));
}

void PetUIInfos::VELDRIM_showKjhgfdAnimation(Node* node, float delay) {
    node->setOpacity(0);
    node->setVisible(false);
    node->runAction(act::sequence(act::delay(delay), act::show(), act::fadeIn(kStepSeconds)));
}

GameUI_Pets::Rewards GameUI_Pets::rewardsFor(int entryCost) {
    const auto coins = [entryCost](int least, float share) {
        // The share of the entry cost is rounded up, but never falls below the fixed minimum. For
        // coins(1500, 0.5f), an entry cost of 1000 gives 500 and so pays 1500, while a cost of
        // 4000 pays 2000.
        return Reward{AddType::Coin, std::max(least, saturatedInt(std::ceil(share * static_cast<float>(entryCost))))};
    };
    return {coins(1000, 0.2f),    {AddType::FreeToPlay, 1}, coins(1500, 0.5f),    {AddType::FreeToPlay, 3},
            {AddType::DigOne, 1}, coins(3000, 1.5f),        {AddType::DigOne, 3}, {AddType::Color, 2},
            {AddType::DigOne, 8}, {AddType::Color, 5}};
}

bool GameUI_Pets::init() {
    if (!initFrame(CommonData::m_sUIPetsName, BackKey::Closes)) return false;
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(heads::kSheet);
    // Has to come before the build, which writes these amounts on the buttons. The same values are
    // paid out later, so what a row shows is what it gives.
    m_rewards = rewardsFor(prizes::entryCost());
    VELDRIM_buildKjhgfdUI();
    VELDRIM_upKjhgfdInfo();
    postOnExit(CommonData::m_sMessageUpPetButton);
    schedule("upLoading", 0, [this](float dt) { VELDRIM_upKjhgfdLoading(dt); });
    return true;
}

void GameUI_Pets::VELDRIM_buildKjhgfdUI() {
    const Ref<Widget> layout = kit::loadLayout("ui/UIPets.csb");
    const Ref<Panel> content = Panel::create();
    content->setScale(kit::kLayoutScale);
    // Half the layout's size, scaled like the content, is taken off the screen's centre, so that
    // the template's middle lands there.
    content->setPosition(kit::screen().center() - layout->contentSize().center() * kit::kLayoutScale);
    addChild(content);
    setRoot(m_content = content);
    VELDRIM_initKjhgfdTopInfo();
    VELDRIM_initKjhgfdInfo(layout);
}

void GameUI_Pets::VELDRIM_initKjhgfdTopInfo() {
    GameUI_TopCommon* bar = addTopBar(this, 1);
    bar->root()->setPosition(barHidingPlace());
    bar->root()->setVisible(false);
    kit::wire(bar->closeButton(), [this] { VELDRIM_closeKjhgfdUI(); });
    bar->closeButton()->setVisible(false);
}

template <class T>
T* GameUI_Pets::place(const Ref<T>& node, const Node* model, const Node* layout, int z) {
    // The template's position is shifted by m_contentOffset, which must therefore be set before
    // the first call.
    node->setPosition(Lib_Tools::VELDRIM_getKjhgfdRelativePosition(model, layout) + m_contentOffset);
    m_content->addChild(node, z);
    return node;
}

void GameUI_Pets::VELDRIM_initKjhgfdInfo(Widget* layout) {
    Widget* rows = kit::find(layout, "Panel_Content");
    // The distance from the middle of the rows' panel to the middle of the layout. Added to every
    // placed node, it centres the rows on the screen.
    m_contentOffset = layout->contentSize().center() - rows->boundingBox().center();

    const Widget* album = kit::find(layout, "Panel_Album");
    place(album->clone(), album, layout, 0);
    label("Label_Title", kit::text("pets_title"), {});
    // The title is looked up in the content, so the album's copy has to be in place by now.
    m_title = m_content->find("Image_Title");
    Lib_Tools::VELDRIM_setKjhgfdCascadeOpacityEnabled(m_title);
    addCloseButton(layout);

    for (int row = 0; row < std::ssize(m_rows); ++row) {
        VELDRIM_initKjhgfdPetInfos(layout, kit::find(rows, Lib_StringTools::VELDRIM_formatKjhgfd("Panel_Item_%i", row)),
                                   row);
        // Rows follow one another by 0.1 s: row 0 starts at 0.2 s, row 9 at 1.1 s, and its labels
        // are done at 1.5 s, before the close button appears at 2 s.
        m_rows[row].VELDRIM_playKjhgfdAnimation(kStepSeconds + kRowStagger * static_cast<float>(row));
    }
}

void GameUI_Pets::addCloseButton(Widget* layout) {
    const std::string name = "Button_Close";
    Button* close = place(makeButton("shut_down.png", kCloseSize, name), kit::find(layout, name), layout, kZClose);
    close->setVisible(false);
    close->runAction(act::sequence(act::delay(kCloseDelay), act::show()));
    kit::wire(close, [this] {
        // A further press within a second of an accepted one is ignored; the per-frame update
        // counts the guard down.
        if (m_closeGuard > 0) return;
        m_closeGuard = kCloseGuardSeconds;
        VELDRIM_closeKjhgfdUI();
    });
}

void GameUI_Pets::VELDRIM_initKjhgfdPetInfos(Widget* layout, Widget* item, int row) {
    PetUIInfos& widgets = m_rows[row];
    widgets.background = place(kit::image("notebook_17.png", kRowSize), item, layout, kZRow);
    // The item's position alone would put the picture on the item's origin, so half the item's
    // size moves it to the middle.
    widgets.background->setPosition(widgets.background->position() + item->contentSize().center());

    for (int i = 0; i < std::ssize(widgets.slots); ++i) {
        Widget* model = kit::find(item, Lib_StringTools::VELDRIM_formatKjhgfd("Panel_%d", i + 1));
        const auto copy = [&](const char* name, int z) {
            const Widget* part = kit::find(model, name);
            return place(part->clone(), part, layout, z);
        };
        const Widget* picture = kit::find(model, "Image_pets");
        const std::string frame = Lib_StringTools::VELDRIM_formatKjhgfd("pets_%d.png", petOf(row, i));
        const Ref<Text> count = kit::makeLabel({}, kCountLook);
        count->setOutline(withAlpha(kRed), kCountOutline);
        widgets.slots[i] = {place(kit::image(frame, picture->contentSize()), picture, layout, kZPet + row),
                            copy("Image_bg", kZSlot + row), copy("Image_Star", kZStar),
                            place(count, kit::find(model, "Label_Count"), layout, kZCount)};
    }

    Button* get = place(makeButton("play_0a.png", kGetButtonSize, "Button_get_" + std::to_string(row)),
                        kit::find(item, "Button_get"), layout, kZGetButton);
    // The press handler reads the row back from this number, to find both the group to claim and
    // the reward.
    get->setUserNumber(row);
    kit::wire(get, [this, get] { VELDRIM_playKjhgfdRewardAnimation(get); });
    widgets.getButton = get;
    addReward(widgets, m_rewards[row]);
}

void GameUI_Pets::addReward(PetUIInfos& widgets, const Reward& reward) {
    const Ref<ImageView> icon = kit::image(prizes::iconOf(reward.kind, "free_coins_gold.png"), kRewardIconSize);
    const Ref<Text> amount = kit::makeLabel(std::to_string(reward.amount), kAmountLook);
    // Icon, gap and amount are centred on the button as one block. With an amount 83 wide, the
    // block is 57 + 10 + 83 = 150, so it starts 75 left of the centre and the text starts 8 left
    // of it.
    const float width = kRewardIconSize.width + kRewardGap + amount->contentSize().width;
    const Vec2 left = widgets.getButton->position() - Vec2(width / 2, 0);
    icon->setPosition(left + Vec2(kRewardIconSize.width / 2, 0));
    amount->setAnchor({0, 0.5f});
    amount->setPosition(left + Vec2(kRewardIconSize.width + kRewardGap, 0));
    m_content->addChild(widgets.rewardIcon = icon, kZRewardIcon);
    m_content->addChild(widgets.rewardAmount = amount, kZAmount);
}

// Runs at the start and again after a claim, since a claim changes the counts and may leave the
// row incomplete. A count of 0 is shown as no text, and the button takes touches only while the
// group is full.
void GameUI_Pets::VELDRIM_upKjhgfdInfo() {
    const ZUVO_PetsManager& pets = *ZUVO_PetsManager::getInstance();
    for (int row = 0; row < std::ssize(m_rows); ++row) {
        const PetUIInfos& widgets = m_rows[row];
        for (int i = 0; i < std::ssize(widgets.slots); ++i) {
            const PetUIInfos::Slot& slot = widgets.slots[i];
            const int count = pets.VELDRIM_getPetKjhgfdCounts(petOf(row, i));
            slot.count->setText(count > 0 ? std::to_string(count) : "");
            if (count > 0) continue;
            for (Node* part : {slot.picture, slot.background, slot.star})
                Lib_Tools::VELDRIM_switchKjhgfdColor(part, true);
        }
        const bool isFull = pets.VELDRIM_isKjhgfdGroupFull(row + 1);
        widgets.getButton->setTouchEnabled(isFull);
        Lib_Tools::VELDRIM_switchKjhgfdColor(widgets.getButton, !isFull);
    }
}

void GameUI_Pets::VELDRIM_playKjhgfdRewardAnimation(Widget* getButton) {
    const int row = getButton->userInt();
    // The manager decides whether the claim holds; when it refuses, nothing is shown or paid.
    // Groups count from 1, hence the row + 1.
    if (!ZUVO_PetsManager::getInstance()->VELDRIM_claimRewardKjhgfdOfGroup(row + 1)) return;
    VELDRIM_showKjhgfdPanelTop(kBarHoldSeconds);
    kit::playClick();

    const auto [kind, amount] = m_rewards[row];
    // Must run before the reward is given, because it takes the amount held so far as its starting
    // value.
    GameUI_UITools::VELDRIM_playKjhgfdAddAnimation(this, topBar()->counterOf(kind), kind, kit::spot(getButton, this),
                                                   landingPlace(kind), prizes::held(kind), amount, 0);
    if (kind == AddType::Coin) ZUVO_Analytics::getCoinsBonus(amount, Bonus_Pets);
    prizes::give(kind, amount);
    // Saving follows the grant so that the reward is in the saved data, and the coin message comes
    // after both, so that its listeners find the new amount.
    kit::profile().VELDRIM_savaKjhgfdData();
    Notifications::instance().post(CommonData::m_sMessageUpCoin);
    VELDRIM_upKjhgfdInfo();
}

Vec2 GameUI_Pets::barRestingPlace() const {
    return {kit::screen().x, kit::screen().top() - topBar()->root()->boundingBox().height};
}

void GameUI_Pets::makeRoomForTheBar(bool isComing) {
    const Node* bar = topBar()->root();
    // Tests the place where the bar will rest, not where it is now, so the answer is the same for
    // coming and going, even in the middle of a slide.
    const Rect band = bar->parent()->toWorld().bounds({barRestingPlace(), bar->boundingBox().size()});
    if (!band.intersects(m_title->worldBox())) return;
    // Ends a fade that is still running, which would otherwise pull the opacity against the new
    // one.
    m_title->stopAllActions();
    m_title->runAction(act::fadeTo(kStepSeconds, isComing ? 0 : 255));
}

Rect GameUI_Pets::landingPlace(AddType kind) const {
    const bool isCoins = kind == AddType::Coin;
    const Node* picture = isCoins ? topBar()->coinImage() : topBar()->toolImage(GameUI_UITools::toolOf(kind));
    // The bar may still be on its way, so the rest of its slide is added to the picture's present
    // spot. With the bar at 1380 and a resting place at 1160, that is -220; once it is down, it is
    // 0.
    const Vec2 stillToSlide = barRestingPlace() - topBar()->root()->position();
    return {kit::spot(picture, this).origin() + stillToSlide,
            {isCoins ? scatter::draw({-kCoinScatter, kCoinScatter}) : 0, 0}};
}

void GameUI_Pets::slideBar(BarMotion motion, const Ref<Action>& slide) {
    m_barMotion = motion;
    // Stopping the old slide also drops its closing call, which would otherwise report the bar at
    // rest in the middle of the new slide.
    topBar()->root()->stopAllActions();
    topBar()->root()->runAction(act::sequence(slide, act::call([this] { m_barMotion = BarMotion::AtRest; })));
}

void GameUI_Pets::VELDRIM_showKjhgfdPanelTop(float seconds) {
    // A new call restarts the hold time even when the bar is already sliding in. The time runs
    // from the call, so it includes the 0.2 s of the slide. A bar on its way out is turned back.
    m_barHoldTime = seconds;
    if (m_barMotion == BarMotion::SlidingIn) return;
    makeRoomForTheBar(true);
    slideBar(BarMotion::SlidingIn, act::sequence(act::show(), act::moveTo(kStepSeconds, barRestingPlace())));
}

void GameUI_Pets::VELDRIM_upKjhgfdLoading(float dt) {
    // Counted down before the early return, because the guard has to run out while the bar is away
    // too.
    m_closeGuard = std::max(m_closeGuard - dt, 0.0f);
    if (m_barHoldTime <= 0) return;
    m_barHoldTime -= dt;
    // Passed only in the frame where the time runs out, so the bar is sent away once: 0.01 left
    // and a frame of 0.016 give -0.006, and the next frame stops at the first check.
    if (m_barHoldTime > 0) return;
    makeRoomForTheBar(false);
    slideBar(BarMotion::SlidingOut, act::sequence(act::moveTo(kStepSeconds, barHidingPlace()), act::hide()));
}
