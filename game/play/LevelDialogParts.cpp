/*
 * Helpers that the level dialogs share, each working on a layout passed in and keeping no state of
 * its own. Labels are filled first and then centred by their measured widths, so prices and titles
 * stay centred in any language. Payment touches the profile in takeCoinsOrOpenShop alone; the
 * payment animation merely shows an amount. The counting and payment animations return at once and
 * report their end through an action or a callback.
 */
#include "game/play/LevelDialogParts.h"

#include "engine/action/Actions.h"
#include "framework/core/Lib_Tools.h"
#include "game/play/LevelExits.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/ZUVO_Advertise.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;

namespace {

constexpr float kTitleGap = 40;
/// A button's face lies above its lip, and what stands on it is raised by as much.
constexpr Vec2 kButtonFace{0, 8};
constexpr Size kPriceIconSize{70, 70};

// A full count-up lasts 30 times 0.05, or 1.5 seconds, whatever the total.
constexpr int kCounterTicks = 30;
constexpr float kCounterTickSeconds = 0.05f;

}  // namespace

ImageView* addImage(Node* parent, const std::string& frame, Size size, Vec2 position) {
    Ref<ImageView> image = kit::image(frame, size);
    image->setPosition(position);
    parent->addChild(image);
    return image;
}

void setButtonTitle(Button* button, const std::string& key) {
    kit::setTitle(button, kit::text(key), {.style = kit::kLeafEdge});
    kit::placeTitle(button, kButtonFace);
}

void addPlaySign(Button* button) {
    addImage(button, "button_play_0.png", {80, 80}, button->contentSize().center());
}

Widget* starImage(Node* layout, int number) {
    return kit::find(layout, "Image_Star_" + std::to_string(number));
}

// The list must not be empty, and its nodes must share one parent, whose width is taken from the
// first. Sizes are content sizes, so a node's scale is not counted.
void centreInRow(std::initializer_list<Node*> nodes, float gap) {
    // Starting at minus one gap leaves gaps only between nodes. Widths of 100 and 50 with a gap of
    // 40 give 190, so in a parent 500 wide the row starts at 155.
    float width = -gap;
    for (const Node* node : nodes) width += node->contentSize().width + gap;

    float left = ((*nodes.begin())->parent()->contentSize().width - width) / 2;
    for (Node* node : nodes) {
        // Adds the anchor's share of the width: the node 100 wide, anchored at its middle, goes to
        // 205 and still begins at 155.
        node->setPositionX(left + node->anchor().x * node->contentSize().width);
        left += node->contentSize().width + gap;
    }
}

void showLevelTitle(Node* layout, const kit::Look& word, const kit::Look& number) {
    Widget* panel = kit::find(layout, "Panel_Level");
    const std::string level = std::to_string(ZUVODataManagers::getInstance()->getCurrentLevel());
    // The labels get their texts while the list is built, before centreInRow measures them.
    centreInRow({kit::label(panel, "Label_Level_Name", kit::text("stage"), word),
                 kit::label(panel, "Label_Level", level, number)},
                kTitleGap);
}

Node* priceIcon(Node* panel) {
    Widget* icon = kit::find(panel, "Image_Coin");
    icon->setAdaptsToContent(false);
    icon->setContentSize(kPriceIconSize);
    return icon;
}

void showCoinPrice(Node* layout, int coins, int fontSize) {
    Widget* panel = kit::find(layout, "Panel_Info_NoLife");
    const kit::Look words{.style = kit::kOrangeInk, .size = fontSize};
    const kit::Look numbers{.style = kit::kOrangeInk, .font = kit::Font::Numbers, .size = fontSize};
    centreInRow({kit::label(panel, "Label_Cost", kit::text("cost") + ":", words), priceIcon(panel),
                 kit::label(panel, "Label_Price", kit::thousands(coins), numbers)},
                kPriceGap);
}

// A balance equal to the price is enough. On false nothing has been taken and the shop is already
// opening, so the caller must not go on with the purchase.
bool takeCoinsOrOpenShop(int coins) {
    if (kit::profile().VELDRIM_getCurrentKjhgfdCoin() < coins) {
        ZUVO_Analytics::triggerAnEvent(E_LackOfCoins);
        exits::openShopAtOnce();
        return false;
    }
    kit::profile().VELDRIM_addCurrentKjhgfdCoin(-coins);
    return true;
}

// The picture rises 150 in half a second and fades over the last 0.2. `onDone` runs after that, so
// whatever it closes or opens does not cut the animation short.
void playPaymentAnimation(Node* layout, PaymentKind kind, int amount, std::function<void()> onDone) {
    auto* image = kit::find<ImageView>(layout, "Image_Ani");
    image->setPicture(kind == PaidWithTicket ? "pack_free.png" : "gold_2.png", PictureSource::Frame);
    // The count is a child of the picture and fades with it only if opacity is passed down.
    Brelith::Lib_Tools::VELDRIM_setKjhgfdCascadeOpacityEnabled(image);
    image->setOpacity(0);
    const Text* count = kit::label(image, "Label_Count", "-" + kit::thousands(amount),
                                   {.style = kit::kBlackEdge, .font = kit::Font::Numbers});
    // Moves the picture left by half of the count and the gap, to make room for the count. In a
    // parent 600 wide with a count of 90 it stands at 250 instead of 300.
    image->setPositionX((image->parent()->contentSize().width - count->contentSize().width - kPriceGap) / 2);
    image->runAction(act::sequence(act::together(act::show(), act::moveBy(0.3f, {0, 100}), act::fadeIn(0.3f)),
                                   act::together(act::moveBy(0.2f, {0, 50}), act::fadeOut(0.2f)),
                                   act::call(std::move(onDone))));
}

void initRewardPanels(Node* layout, const kit::Look& caption, const kit::Look& count) {
    for (const auto& [name, key] : {std::pair(kBombPanel, "streaks"), std::pair(kStarPanel, "stars"),
                                    std::pair(kCompletionPanel, "completion")}) {
        Widget* panel = kit::find(layout, name);
        kit::label(panel, "Label_Name", kit::text(key), caption);
        kit::label(panel, "Label_Count", "0", count);
    }
}

// A total of 100 gives steps of 3: the label shows 0, 3 and so on up to 87, and the closing call
// sets 100. That call makes up for the rounding of the division. A total of 20 gives a step of 0,
// so one tick shows 0 and then 20 appears.
int countUpTotal(Text* label, int total, float delay, Ref<Action> sound, Ref<Action> then) {
    const int step = total / kCounterTicks;
    const int ticks = step < 1 ? 1 : kCounterTicks;
    // The running figure lives inside the lambda, which is why it is mutable.
    const auto counterStep_lambda = [label, step, shown = 0]() mutable {
        label->setText(std::to_string(shown));
        shown += step;
    };
    label->runAction(act::sequence(act::delay(delay),
                                   act::repeat(act::after(kCounterTickSeconds, counterStep_lambda), ticks),
                                   act::call([label, total] { label->setText(std::to_string(total)); }), then));

    // A pulse takes two ticks, so 15 of them fill a count of 30. The lower bound keeps one pulse
    // when there is a single tick.
    const int pulses = std::max(1, ticks / 2);
    const Ref<Action> pulse =
        act::sequence(act::scaleTo(kCounterTickSeconds, 1.2f), act::scaleTo(kCounterTickSeconds, 1));
    // Runs beside the count and starts one tick later, together with the first figure.
    label->runAction(act::sequence(act::delay(delay + kCounterTickSeconds), sound, act::repeat(pulse, pulses)));
    return pulses;
}

void showInterstitialIfDue() {
    const ZUVOUsersManager& profile = kit::profile();
    // The minimum level itself already gets the advertisement; only stages below it are spared.
    if (profile.getIsRemoveAD() || profile.VELDRIM_getActiveKjhgfdStage() < CommonData::m_nAdsShowMinLevel) return;
    ZUVO_Advertise::KEMB_showChaPinAds(false);
}
