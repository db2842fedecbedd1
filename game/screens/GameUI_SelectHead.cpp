/*
 * Builds a grid of head cells in code, taking only positions and backgrounds from a loaded layout,
 * and lets one head be chosen and confirmed. The constructor loads the picture sheet, init()
 * builds the grid and marks the stored choice, and then each head is either greyed or wired for
 * taps. A tap moves the choice inside the dialog through markChosen(), while the profile's
 * selection changes in confirm(), which then closes. Closing by either button also clears the
 * "new" marks of the usable heads.
 */
#include "game/screens/GameUI_SelectHead.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/core/Lib_Tools.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/Scatter.h"
#include "platform/PlatformMessages.h"

using namespace engine;
using namespace Brelith;

namespace {

// Drawing order from back to front. The pulsing selection frame must stay above the heads, and the
// "new" badges above the frame.
constexpr int kZFrame = -2;
constexpr int kZPage = -1;
constexpr int kZControl = 1;
constexpr int kZCell = 3;
constexpr int kZHead = 5;
constexpr int kZSelection = 10;
constexpr int kZBadge = 15;

// This makes 48 cells. A pitch of 120 with cells 112 wide leaves a gap of 8 between neighbours.
constexpr int kColumns = 8;
constexpr int kRows = 6;
constexpr float kCellPitch = 120;

constexpr Size kFrameSize{1634, 911};
constexpr Size kGridPageSize{1048, 810};
constexpr Size kPreviewPageSize{480, 810};
constexpr Size kCellSize{112, 112};
constexpr Size kFarmerInCellSize{82, 98};
constexpr Size kPreviewPlateSize{310, 310};
constexpr Size kPreviewSize{250, 250};
constexpr Size kFarmerInPreviewSize{210, 250};
constexpr Size kCloseSize{105, 113};
constexpr Size kOkSize{337, 151};

constexpr const char* kPlainCell = "bottom_d.png";
constexpr const char* kChosenCell = "bottom_e.png";
constexpr kit::Look kOkLook{.style = kit::kBlackEdge, .size = 80};
constexpr kit::Look kBadgeLook{.style = kit::kBlackEdge, .size = 25};
constexpr Color4 kBadgeColor{152, 224, 40, 255};
constexpr Color3 kLockedGrey{128, 128, 128};
constexpr Vec2 kBadgeOffset{-30, 40};

constexpr float kSwell = 1.2f;
constexpr float kSelectionBeatSeconds = 0.2f;
constexpr float kBadgeSwellSeconds = 0.8f;
constexpr float kBadgeShrinkSeconds = 0.5f;
constexpr scatter::Range kBadgePauseBefore{0.1f, 1};
constexpr scatter::Range kBadgePauseAfter{1, 2};
constexpr float kOkCooldownSeconds = 1;

// The own head without a picture of its own is drawn in a narrower box than the others, both in
// the grid and in the preview.
bool isFarmer(int head) {
    return head == heads::kOwn && !heads::hasOwnPicture();
}

Vec2 placeOf(Node* model, const Node* layout) {
    return Lib_Tools::VELDRIM_getKjhgfdRelativePosition(model, layout);
}

}  // namespace

GameUI_SelectHead::GameUI_SelectHead() {
    GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(heads::kSheet);
}

GameUI_SelectHead::~GameUI_SelectHead() {
    GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(heads::kSheet);
}

bool GameUI_SelectHead::init() {
    if (!initFrame(CommonData::m_sUISelectHeadName, BackKey::Closes)) return false;
    Director& director = Director::instance();
    const Ref<Panel> content = Panel::create();
    // Half the difference between window and design size: a window 200 wider than the design moves
    // the content 100 to the right.
    content->setPosition(director.windowSize().center() - director.view().initialDesignSize().center());
    content->setScale(kit::kLayoutScale);
    addChild(content);
    setRoot(content);

    // The badge template and the grid must both exist before the loop below, which clones the one
    // and fills in the cells of the other.
    m_badgeTemplate = kit::makeLabel(kit::text("text_new"), kBadgeLook);
    m_badgeTemplate->setTextColor(kBadgeColor);
    VELDRIM_initKjhgfdInfo(kit::loadLayout("ui/UISelectHead.csb"));
    for (int head = heads::kOwn; head <= heads::kLast; ++head) VELDRIM_initKjhgfdPetInfos(head);

    observe(MESSAGE_ADVERTISE_WATCH_COMPLETE, [this](Payload result) { VELDRIM_playKjhgfdVedioComplete(result); });
    setOnExit([] { Notifications::instance().post(CommonData::m_sMessageVELDRIM_upKjhgfdHeadButton); });
    schedule("upLoading", 0, [this](float dt) { VELDRIM_upKjhgfdLoading(dt); });
    return true;
}

// Puts a piece under the root, centred on the given position. Adapting to content is switched off
// before the size is set, so that the piece keeps this size and not its picture's. The root holds
// the piece from then on, and callers keep a plain pointer.
template <class T>
T* GameUI_SelectHead::add(const Ref<T>& piece, Vec2 position, Size size, int z) {
    piece->setAnchor(kAnchorCenter);
    piece->setAdaptsToContent(false);
    piece->setContentSize(size);
    piece->setPosition(position);
    root()->addChild(piece, z);
    return piece;
}

void GameUI_SelectHead::VELDRIM_initKjhgfdInfo(Widget* layout) {
    // Clones a background out of the template layout and places it where the model stood, measured
    // relative to the whole layout and not to the model's parent.
    const auto copy = [&](Node* parent, const char* name, Size size, int z) {
        Widget* model = kit::find<ImageView>(parent, name);
        return as<ImageView>(add(model->clone(), placeOf(model, layout), size, z));
    };
    Widget* right = kit::find(layout, "Panel_Right");
    copy(layout, "Image_Bg", kFrameSize, kZFrame);
    copy(kit::find(layout, "Panel_Left"), "Image_bg", kGridPageSize, kZPage);
    copy(right, "Image_Bg", kPreviewPageSize, kZPage);
    addGrid(placeOf(kit::find(layout, "Panel_Content"), layout));

    const int head = heads::selected();
    add(kit::image("bottom_blue.png"), placeOf(kit::find(right, "Image_HeafBg"), layout), kPreviewPlateSize, kZControl);
    m_preview = copy(right, "Image_Head", isFarmer(head) ? kFarmerInPreviewSize : kPreviewSize, kZCell);
    // Comes after the grid, the selection frame and the preview have been made, since markChosen()
    // touches all three.
    markChosen(head);
    addButtons(layout);
}

void GameUI_SelectHead::addGrid(Vec2 origin) {
    m_selectionFrame = add(kit::image("choose.png"), origin, kCellSize, kZSelection);
    m_selectionFrame->setName("select");
    m_selectionFrame->runAction(act::forever(
        act::sequence(act::scaleTo(kSelectionBeatSeconds, kSwell), act::scaleTo(kSelectionBeatSeconds, 1))));

    for (int head = 0; head < kColumns * kRows; ++head) {
        // Heads are numbered from the top row down, while positions count upwards. Head 10 has
        // column 2 and row 5 - 10 / 8 = 4 from the bottom, so its cell's corner lies 240 right of
        // the origin and 480 above it.
        const int rowFromBottom = kRows - 1 - head / kColumns;
        const Vec2 corner(static_cast<float>(head % kColumns), static_cast<float>(rowFromBottom));
        const Vec2 centre = origin + (corner + kAnchorCenter) * kCellPitch;
        ImageView* background = add(kit::image(kPlainCell), centre, kCellSize, kZCell);
        background->setName("image" + std::to_string(head));
        background->setUserNumber(head);
        // Cells past the last head keep their plain background as filler and get no entry in
        // m_cells.
        if (head > heads::kLast) continue;

        ImageView* picture = add(ImageView::create(), centre, isFarmer(head) ? kFarmerInCellSize : kCellSize, kZHead);
        picture->setName("pets" + std::to_string(head));
        heads::show(*picture, head);
        m_cells[head] = {background, picture};
    }
}

void GameUI_SelectHead::addButtons(Widget* layout) {
    const auto addButton = [&](const char* name, const char* frame, Size size, kit::Click onClick) {
        Button* made =
            add(Button::create(frame, PictureSource::Frame), placeOf(kit::find(layout, name), layout), size, kZControl);
        made->setName(name);
        kit::wire(made, std::move(onClick));
        return made;
    };
    addButton("Button_Close", "shut_down.png", kCloseSize, [this] { VELDRIM_closeKjhgfdUI(); });
    kit::setTitle(addButton("Button_Ok", "play_0b.png", kOkSize, [this] { confirm(); }), kit::text("select"), kOkLook);
}

void GameUI_SelectHead::VELDRIM_initKjhgfdPetInfos(int head) {
    const Cell& cell = m_cells[head];
    // Despite the name, true stands for a head that can be used. False greys the picture and
    // returns before the cell is given a click handler.
    if (!kit::profile().VELDRIM_getIslockKjhgfdPets(head)) {
        return Lib_Tools::VELDRIM_switchKjhgfdColor(cell.picture, true, kLockedGrey);
    }
    kit::wire(cell.background, [this, head] { onCellTapped(head); });
    const bool isNew = kit::profile().VELDRIM_getIsNewlockKjhgfdPets(head);
    // The badge is made once and afterwards only shown or hidden, so calling this again for the
    // same head adds no second one.
    if (isNew && !cell.newBadge) addNewBadge(head);
    if (cell.newBadge) cell.newBadge->setVisible(isNew);
}

void GameUI_SelectHead::addNewBadge(int head) {
    const Ref<Widget> badge = m_badgeTemplate->clone();
    badge->setPosition(m_cells[head].background->position() + kBadgeOffset);
    root()->addChild(badge, kZBadge, "new_text_" + std::to_string(head));
    m_cells[head].newBadge = badge;

    // Each badge has its own pace, so that they twinkle.
    const float pauseBefore = scatter::draw(kBadgePauseBefore);
    const float pauseAfter = scatter::draw(kBadgePauseAfter);
    badge->runAction(act::forever(act::sequence(act::delay(pauseBefore), act::scaleTo(kBadgeSwellSeconds, kSwell),
                                                act::scaleTo(kBadgeShrinkSeconds, 1), act::delay(pauseAfter))));
}

void GameUI_SelectHead::onCellTapped(int head) {
    // Happens even when the head is already chosen. Only the badge on screen goes; the profile's
    // mark stays until the dialog closes.
    if (Node* badge = m_cells[head].newBadge) badge->setVisible(false);
    if (head == m_chosenHead) return;
    kit::playClick();
    markChosen(head);
}

void GameUI_SelectHead::markChosen(int head) {
    // The old cell is reset before the new one is marked. When both are the same head, as can
    // happen on the first call, the chosen background wins.
    m_cells[m_chosenHead].background->setPicture(kPlainCell, PictureSource::Frame);
    m_chosenHead = head;
    const Cell& cell = m_cells[head];
    cell.background->setPicture(kChosenCell, PictureSource::Frame);
    m_selectionFrame->setPosition(cell.background->position());
    // Not by name: whoever else shows a head unloads the sheet afterwards.
    m_preview->setFrame(cell.picture->frame());
}

void GameUI_SelectHead::confirm() {
    // Ignores further taps on the button for a second after an accepted one;
    // VELDRIM_upKjhgfdLoading() counts the time down.
    if (m_okCooldown > 0) return;
    m_okCooldown = kOkCooldownSeconds;
    // An unchanged choice is neither written nor announced, but the dialog closes all the same.
    if (m_chosenHead != kit::profile().VELDRIM_getSelectKjhgfdPetHead()) {
        kit::profile().VELDRIM_setSelectKjhgfdPetHead(m_chosenHead);
        Notifications::instance().post(CommonData::m_sMessageUpHead);
    }
    VELDRIM_closeKjhgfdUI();
}

void GameUI_SelectHead::VELDRIM_closeKjhgfdUI() {
    ZUVOUsersManager& profile = kit::profile();
    // Marks are cleared before the base class starts to close, so they are already settled for
    // whoever hears the message that the exit handler posts. Heads that are still greyed keep
    // their mark.
    for (int head = heads::kOwn; head <= heads::kLast; ++head) {
        if (profile.VELDRIM_getIslockKjhgfdPets(head)) profile.VELDRIM_setIsNewlockKjhgfdPets(head, false);
    }
    GameUI_Dialog::VELDRIM_closeKjhgfdUI();
}

void GameUI_SelectHead::VELDRIM_upKjhgfdLoading(float dt) {
    // Stops at zero, so a long frame cannot leave a negative rest.
    m_okCooldown = std::max(m_okCooldown - dt, 0.0f);
}
