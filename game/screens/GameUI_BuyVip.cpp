/*
 * Builds the VIP dialog: the perks and two legal links on the left, a button for each plan on the
 * right. A press passes the plan's goods id to pay(), and the answer returns through payResult(),
 * which marks the player as VIP and redraws the buttons. The VIP message leads to the same redraw,
 * which asks the profile and the shop afresh each time. The panels are arranged first because the
 * later steps measure them.
 */
#include "game/screens/GameUI_BuyVip.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Lib_Tools.h"
#include "framework/core/Saturate.h"
#include "game/screens/GameUI_RestoreSubs.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "platform/Lib_GameAbout.h"
#include "platform/Lib_ShopInfo.h"

using namespace Brelith;
using namespace engine;

namespace {

// A plan's place in kPlans is also its button's user number, and the redraw relies on the order by
// length.
struct Plan {
    const char* button;
    int goodId;
    const char* titleKey;
    int style;
};
/// From the shortest to the longest.
constexpr Plan kPlans[] = {{"Button_Week", 11, "vip_subscribe_week", kit::kLeafEdge},
                           {"Button_Mouth", 12, "vip_subscribe_mouth", kit::kSkyEdge},
                           {"Button_Year", 13, "vip_subscribe_year", kit::kSkyEdge}};

/// By row; 0 for a perk that has no rate.
constexpr float kPerkRates[] = {0,
                                CommonData::m_fVipRateDailyReward,
                                CommonData::m_fVipRateHarvestFarm,
                                CommonData::m_fVipRateRewardVedio,
                                CommonData::m_fVipRateBuyCoin,
                                CommonData::m_fVipRateLotter,
                                0};

constexpr const char* kCrownName = "NAME_HUANG_GUAN";
constexpr const char* kTimeLeftName = "NAME_REMIND_TIME";
constexpr kit::Look kOutlined{.style = kit::kBlackEdge};
constexpr int kPerkSize = 18;
constexpr int kLinkSize = 22;
constexpr int kUnderlineSize = 24;
/// Between the link's lowest ink and the top of its underline.
constexpr float kUnderlineGap = 1;
constexpr float kNoWrapSlack = 0.01f;
constexpr int kRestoreSize = 36;
constexpr float kSmallSize = 40 * kit::kLayoutScale;
constexpr float kGap = 10 * kit::kLayoutScale;
constexpr float kCloseMargin = 20;
constexpr float kInfoMargin = 50;
constexpr long long kHourMillis = 3600000;
constexpr int kDayHours = 24;

float inset() {
    return GameUI_UITools::VELDRIM_getKjhgfdAdjustPoint().x;
}

float textRise() {
    return std::trunc(kit::reviseHeight() * kit::kLayoutScale);
}

// The text is set first and the style after it. Only the title's height is then placed, at half
// the button's height plus the font's correction.
void setTitle(Button* button, const std::string& text, int style, int size = GameUI_UITools::kKeepSize) {
    kit::setTitle(button, text, {});
    GameUI_UITools::VELDRIM_setKjhgfdButtonInfo(button, kit::textStyle(style), size, kit::kLayoutScale);
    button->title()->setPositionY(button->contentSize().height / 2 + textRise());
}

// Whole hours only: 363,600,000 ms are 101 hours, shown as 4 days and 5 hours.
std::string timeLeftText() {
    const long long hours = Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdSubsExpireRemainTime() / kHourMillis;
    return kit::text("vip_subs_exprie_remain_time", saturatedSum(0, hours / kDayHours),
                     static_cast<int>(hours % kDayHours));
}

// The title's own text is emptied, and the title then serves as the anchor for a crown and a
// label. They are created once and found by name afterwards, so repeated redraws do not pile them
// up.
void showRunningPlan(Button& button) {
    button.setTitleText("");
    Label& title = *button.title();
    if (!title.childByName(kCrownName)) {
        title.addChild(kit::image("crown_2.png"), 1, kCrownName);
        title.addChild(kit::makeLabel("", {}), 1, kTimeLeftName);
    }
    Node* crown = title.childByName(kCrownName);
    auto* timeLeft = title.childByName<Text>(kTimeLeftName);
    timeLeft->setFontSize(kSmallSize);
    // The text must be set before its width is read for the two positions below.
    timeLeft->setText(timeLeftText());
    // Centres the pair as one. With a crown 40 wide, a text 100 wide and a gap of 4, the crown
    // sits at -52 and the text at 22, so together they reach from -72 to 72.
    crown->setPosition(-(kGap + timeLeft->contentSize().width) / 2, 0);
    timeLeft->setPosition((kGap + crown->contentSize().width) / 2, textRise());
    Lib_Tools::VELDRIM_switchKjhgfdColor(&button, false);
}

/// The line hangs from the link's bottom edge, but the underscores sit well above the bottom of their own box: they
/// would cross the descenders of Latin letters, and the lowest strokes of the ideographs, whose face ends its box right
/// under them. So the link's box reaches down until the line passes under all its ink.
void makeRoomUnder(Text& link, const Text& underline) {
    const float lineTop = underline.inkBox().top();
    const float inkBottom = link.inkBox().y;
    // If the line's top is at 6 and the link's ink ends at 4, 3 are missing: the ink has to end at
    // 7 to leave the gap of 1.
    const float missing = lineTop + kUnderlineGap - inkBottom;
    // Nothing to do when the ink is already clear of the line, or when the underline has no ink at
    // all.
    if (missing <= 0 || underline.inkBox().height <= 0) return;
    // A hair wider than the text, so that it does not wrap in its own width.
    const Size natural = link.contentSize();
    // With the text held at the top, all the added height falls below it.
    link.setVerticalAlign(TextVerticalAlign::Top);
    link.setBox({natural.width + kNoWrapSlack, natural.height + missing});
}

}  // namespace

bool GameUI_BuyVip::init() {
    if (!initFrame(CommonData::m_sUIBuyVipName, BackKey::Closes)) return false;
    Lib_ShopInfo::VELDRIM_upKjhgfdShopInfo();
    addLayout("ui/UIBuyVip.csb");
    arrangePanels();
    VELDRIM_initKjhgfdTopInfo();
    VELDRIM_initKjhgfdLeftInfo();
    VELDRIM_initKjhgfdRightInfo();
    observe(MESSAGE_VIP_IS_SUB, [this](Payload sender) { VELDRIM_upKjhgfdVipBtn(sender); });
    return true;
}

void GameUI_BuyVip::arrangePanels() {
    const Size visible = kit::screen().size();
    Widget* top = widget("Panel_Top");
    // Both halves get the height that the top panel leaves. Only the top panel is inset from the
    // screen's sides.
    const Size half{visible.width / 2, visible.height - top->contentSize().height};
    top->setContentSize({visible.width - 2 * inset(), top->contentSize().height});
    top->setPosition(inset(), half.height);
    widget("Panel_Lift")->setContentSize(half);
    widget("Panel_Lift")->setPosition(0, 0);
    widget("Panel_Right")->setContentSize(half);
    widget("Panel_Right")->setPosition(half.width, 0);
}

void GameUI_BuyVip::VELDRIM_initKjhgfdTopInfo() {
    const Size panel = widget("Panel_Top")->contentSize();
    Button* restore = button("Button_Restore", [this] { VELDRIM_clickKjhgfdRestore(nullptr); });
    setTitle(restore, kit::text("restore"), kit::kLeafEdge, kRestoreSize);
    Button* close = button("Button_Close", [this] { VELDRIM_clickKjhgfdClose(nullptr); });
    close->setPositionX(panel.width - close->contentSize().width / 2 - kCloseMargin);

    Text* title = label("Label_Title", kit::text("buy_vip_title"), kOutlined);
    Widget* crown = widget("Image_Vip");
    const float crownWidth = crown->contentSize().width;
    // Crown, gap and title are centred as one group. In a panel 1000 wide, with a crown of 60, a
    // gap of 4 and a title of 236, the group starts at 350 and the title at 414.
    const float left = (panel.width - crownWidth - title->contentSize().width - kGap) / 2;
    crown->setPosition(left + crownWidth / 2, panel.height / 2);
    title->setPosition(left + crownWidth + kGap, panel.height / 2 - textRise());
}

void GameUI_BuyVip::VELDRIM_initKjhgfdLeftInfo() {
    label("Label_Left", kit::text("buy_vip_left_title"), kOutlined);
    for (int row = 0; row < std::ssize(kPerkRates); ++row) {
        // The row number picks the rate, the text and the panel, so all three must keep the same
        // order.
        const std::string key = "vip_subscribe_title_" + std::to_string(row);
        const int percent = static_cast<int>(kPerkRates[row] * 100);
        // A perk without a rate uses a text that takes no number; a rate of 0.5 passes 50.
        kit::label(widget("Panel_Item_" + std::to_string(row)), "Label_Content",
                   percent > 0 ? kit::text(key, percent) : kit::text(key),
                   {.style = kit::kBlackEdge, .size = kPerkSize});
    }
    initLink("Label_Policy", "privacy_policy", 0, GameUI_UITools::VELDRIM_openKjhgfdPrivacyPolicy);
    initLink("Label_Service", "terms_of_service", 1, GameUI_UITools::VELDRIM_openKjhgfdSetvice);
}

// The underline is a separate text, looked up under "line_" plus the link's key, and becomes a
// child of the link so that it moves along.
void GameUI_BuyVip::initLink(const char* name, const std::string& key, float side, void (*open)()) {
    Text* link = label(name, kit::text(key), {.size = kLinkSize});
    kit::wireLink(link, open);
    const Ref<Text> underline = kit::makeLabel(kit::text("line_" + key), {.size = kUnderlineSize});
    TextStyle plainBold = underline->style();
    plainBold.font.clear();
    plainBold.isBold = true;
    underline->setStyle(plainBold);
    underline->setAnchor({0.5f, 0});
    // Comes after the underline has its final style, whose ink is measured, and before the link's
    // width is read, because this can change the link's box.
    makeRoomUnder(*link, *underline);

    const Size panel = widget("Panel_Btn")->contentSize();
    const float halfWidth = link->contentSize().width / 2;
    // Keeps the link inside the panel at either end: 120 wide in a panel of 600, its centre is at
    // 60 or at 540.
    link->setPosition(mix(halfWidth, panel.width - halfWidth, side), panel.height / 2);
    underline->setPosition(halfWidth, 0);
    link->addChild(underline, 1, "Line_Policy");
}

void GameUI_BuyVip::VELDRIM_initKjhgfdRightInfo() {
    label("Label_Prompt", kit::text("vip_subscribe_week_promp"), {})->setFontSize(kSmallSize);
    for (int index = 0; index < std::ssize(kPlans); ++index) {
        auto* plan = widget<Button>(kPlans[index].button);
        // The click handler reads this number back to find the plan.
        plan->setUserNumber(index);
        kit::wire(plan, [this, plan] { VELDRIM_clickKjhgfdBuyButton(plan); });
        setTitle(plan, "", kPlans[index].style);
    }
    VELDRIM_upKjhgfdButtonInfo();

    Widget* list = widget("ListView_Info");
    const float room = widget("Panel_Right")->contentSize().height - widget("Panel_RightTop")->contentSize().height;
    Text* info = label("Label_Info", kit::text("vip_subscribe_info_android"), kOutlined);
    // The width stays as it is, and the height comes from the game's data.
    info->setBox({info->contentSize().width, ZUVO_GameData::getInstance()->number("vip_subscribe_info_height")});
    list->setContentSize({list->contentSize().width, room - kInfoMargin});
}

void GameUI_BuyVip::VELDRIM_upKjhgfdButtonInfo() {
    bool hasLongerPlan = false;
    // Goes from the longest plan to the shortest, so that each one knows whether a longer one
    // runs. If the month runs, the year shows its price, the month its crown, and the week its
    // price with the colour switched. The test comes before the decrement takes effect, so the
    // unsigned index stops after 0.
    for (std::size_t index = std::size(kPlans); index-- > 0;) {
        const Plan& plan = kPlans[index];
        auto* planButton = widget<Button>(plan.button);
        // The profile and the shop must agree before a plan counts as running.
        const bool isRunning =
            kit::profile().VELDRIM_getIsKjhgfdVip() && Lib_ShopInfo::VELDRIM_getKjhgfdShopIsSubs(plan.goodId);
        if (isRunning) {
            showRunningPlan(*planButton);
        } else {
            const std::string price = GameUI_UITools::VELDRIM_getKjhgfdShopPrice(plan.goodId);
            planButton->setTitleText(kit::text(plan.titleKey, price.c_str()));
            if (hasLongerPlan) Lib_Tools::VELDRIM_switchKjhgfdColor(planButton, true);
        }
        // Hides the crown and the time again once a plan has ended. A title that never showed them
        // has no such children yet.
        for (Node* part : planButton->title()->children()) part->setVisible(isRunning);
        hasLongerPlan |= isRunning;
    }
}

void GameUI_BuyVip::VELDRIM_upKjhgfdVipBtn(Payload) {
    if (kit::profile().VELDRIM_getIsKjhgfdVip()) VELDRIM_upKjhgfdButtonInfo();
}

void GameUI_BuyVip::VELDRIM_clickKjhgfdBuyButton(Node* sender) {
    const int index = sender->userInt();
    if (index < 0 || index >= std::ssize(kPlans)) return;
    kit::playClick();
    pay(kPlans[index].goodId);
}

void GameUI_BuyVip::payResult(int goodId, bool success) {
    // Answers for goods that are not plans are ignored.
    if (std::ranges::count(kPlans, goodId, &Plan::goodId) == 0) return;
    // Done for failed payments too, and before the redraw, which asks which plan is subscribed.
    Lib_GameAbout::getInstance()->VELDRIM_upKjhgfdGoodInfoIsSubs();
    if (!success) return;
    kit::profile().VELDRIM_setIsKjhgfdVip(true);
    VELDRIM_upKjhgfdButtonInfo();
}

void GameUI_BuyVip::VELDRIM_clickKjhgfdRestore(Node*) {
    // A second press while the restore dialog is up opens no other and makes no sound.
    if (kit::isDialogShown(CommonData::m_sUIRestoreSubsName)) return;
    kit::playClick();
    kit::showDialogAtOnce(GameUI_RestoreSubs::create());
}
