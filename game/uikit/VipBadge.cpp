/*
 * Hangs a crown, a coin and a rate label on a button's title, and wires the button's click to a
 * dialog made by one factory that all badges share. Until that factory is set, a click opens
 * nothing. The constructor colours the parts once; later changes of the VIP state show only after
 * a call of `refresh`.
 */
#include "game/uikit/VipBadge.h"

#include "engine/action/Actions.h"
#include "framework/core/Lib_Tools.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;
using namespace Brelith;

namespace {

constexpr Vec2 kStandaloneCentre{115, 115};
constexpr Vec2 kCrownPosition{0, 30};
constexpr Vec2 kStandaloneCoinPosition{-55, -45};
constexpr Vec2 kTopBarCoinPosition{-45, -45};
constexpr float kRateRise = 5;

constexpr float kWobbleLeadSeconds = 0.5f;
constexpr float kWobbleStepSeconds = 0.1f;
constexpr float kWobbleRestSeconds = 2.5f;

// Built on the first call, so it can be used during static initialisation too. The function is
// empty until `setDialogFactory` fills it, and `openDialog` tests for that.
VipBadge::DialogFactory& dialogFactory() {
    static VipBadge::DialogFactory factory;
    return factory;
}

/// Squashes and stretches by less and less.
Ref<Action> wobble() {
    // One round lasts 0.5 + 8 * 0.1 + 0.1 + 2.5 = 3.9 seconds. The scales are absolute and end at
    // 1, so a button with another scale of its own would lose it.
    act::List steps{act::delay(kWobbleLeadSeconds)};
    for (const float amount : {0.12f, 0.09f, 0.06f, 0.03f}) {
        steps.push_back(act::scaleTo(kWobbleStepSeconds, 1 + amount, 1 - amount));
        steps.push_back(act::scaleTo(kWobbleStepSeconds, 1 - amount, 1 + amount));
    }
    steps.push_back(act::scaleTo(kWobbleStepSeconds, 1));
    steps.push_back(act::delay(kWobbleRestSeconds));
    return act::forever(act::sequence(std::move(steps)));
}

// The title holds the part as its child, which is why a plain pointer is enough for the caller.
template <class T>
T* addPart(Button& button, const Ref<T>& part, Vec2 position) {
    part->setPosition(position);
    button.title()->addChild(part);
    return part;
}

}  // namespace

void VipBadge::setDialogFactory(DialogFactory factory) {
    dialogFactory() = std::move(factory);
}

void VipBadge::openDialog(const BeforeOpen& beforeOpen) {
    if (!dialogFactory() || kit::isDialogShown(CommonData::m_sUIBuyVipName)) return;
    if (beforeOpen) beforeOpen();
    kit::showDialog(dialogFactory()());
}

VipBadge::VipBadge(Button* button, const Look& look, BeforeOpen beforeOpen) : m_button(button) {
    // The click handler captures the callback and not the badge, so it doesn't depend on the
    // badge's lifetime.
    kit::wire(button, [beforeOpen = std::move(beforeOpen)] { openDialog(beforeOpen); });
    button->title()->setPosition(look.isStandalone ? kStandaloneCentre : button->contentSize().center());

    m_crown = addPart(*button, kit::image("crown_2.png", look.crownSize), kCrownPosition);
    m_crown->setScale(look.crownScale);
    m_coin = addPart(*button, kit::image("free_coins_gold.png", {look.coinSide, look.coinSide}),
                     look.isStandalone ? kStandaloneCoinPosition : kTopBarCoinPosition);

    // The cast drops the fraction: a rate of 0.125 gives 12.5 and shows as "+12%".
    const int percent = static_cast<int>(CommonData::m_fVipRateDailyReward * 100);
    const Ref<Text> rate = kit::makeLabel(Lib_StringTools::VELDRIM_formatKjhgfd("+%d%%", percent),
                                          {kit::kBlackEdge, kit::Font::Numbers, look.fontSize});
    rate->setAnchor({0, 0.5f});
    // Read only after `addPart` has placed the coin, as the label starts at the coin's right edge.
    // With its anchor at the left, a longer number grows away from the coin.
    const Rect coinBox = m_coin->boundingBox();
    m_rate = addPart(*button, rate, {coinBox.right(), coinBox.center().y + kRateRise});

    if (look.isStandalone) button->runAction(wobble());
    refresh();
}

void VipBadge::refresh() const {
    const bool isVip = kit::profile().VELDRIM_getIsKjhgfdVip();
    Lib_Tools::VELDRIM_switchKjhgfdColor(m_crown, !isVip);
    Lib_Tools::VELDRIM_switchKjhgfdColor(m_coin, !isVip);
    m_rate->setColor(isVip ? kWhite : kGray);
}
