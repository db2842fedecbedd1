/*
 * Draws one task into widgets that the layout panel already has. The constructor looks them up and
 * styles them once; fill() then sets everything for a task, while refresh() redoes only the
 * description, the buttons and the running figures. The description's text has to be set before
 * showTarget() runs, since the picture is placed by the height of that text.
 */
#include "game/screens/TaskCard.h"

#include "engine/ui/LoadingBar.h"
#include "game/screens/Prizes.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"

using namespace engine;

namespace {

constexpr kit::Look kTitleLook{.style = kit::kHeading};
constexpr kit::Look kDescriptionLook{.style = kit::kOrangeInk};
constexpr kit::Look kClaimLook{.style = kit::kLeafEdge, .size = 60};
constexpr kit::Look kTimeOutLook{.style = kit::kWineEdge, .size = 60};
constexpr kit::Look kRewardLook{.style = kit::kBlackEdge, .font = kit::Font::SlimWords};
constexpr Color4 kRewardColor{15, 237, 16, 255};
constexpr float kFigureOutline = 2;
constexpr float kAmountFontSize = 30;
constexpr float kAmountY = 5;
constexpr float kAmountGap = 5;
constexpr float kRewardNameDrop = 20;
constexpr float kTargetGap = 10;
constexpr Size kRewardSize{110, 100};

// The look names only a font, so the colour and the outline are set on the finished label.
Text* figure(Node* panel, std::string_view name) {
    Text* label = kit::label(panel, name, {}, {.font = kit::Font::SlimNumbers});
    label->setTextColor(withAlpha(kWhite));
    label->setOutline(withAlpha(kBlack), kFigureOutline);
    return label;
}

Text* rewardLabel(Node* panel, std::string_view name, const std::string& text) {
    Text* label = kit::label(panel, name, text, kRewardLook);
    label->setTextColor(kRewardColor);
    return label;
}

}  // namespace

// The offset from RewardCoins becomes the AddType, so RewardCoins itself gives 0. This holds only
// while both enums list these rewards in the same order. The range check comes first, so that no
// type outside the known ones is cast.
std::optional<GameUI_UITools::AddType> TaskCard::rewardOf(const ZUVO_TasksInfo& task) {
    const TaskConfigInfo::RewardType type = task.VELDRIM_getTaskKjhgfdConfigInfo().VELDRIM_getTaskKjhgfdRewardType();
    if (type < TaskConfigInfo::RewardCoins || type > TaskConfigInfo::RewardColor) return std::nullopt;
    return static_cast<GameUI_UITools::AddType>(type - TaskConfigInfo::RewardCoins);
}

// Members are initialised in the order in which the header declares them, and two need an earlier
// one: m_descriptionY reads m_description, and m_progressText is looked up inside m_progress. The
// title and the reward's name are moved relative to where they stand, so a second card made on the
// same panel would shift them again.
TaskCard::TaskCard(Widget* panel)
    : m_panel(panel),
      m_title(kit::label(panel, "Label_TaskName", {}, kTitleLook)),
      m_description(kit::label(panel, "Label_TaskContent", {}, kDescriptionLook)),
      m_descriptionY(m_description->position().y),
      m_countdown(figure(panel, "Label_TaskTime")),
      m_progress(kit::find(panel, "Panel_Progress")),
      m_progressText(figure(m_progress, "Label_Progress")),
      m_claimButton(kit::find<Button>(panel, "Button_Clum")),
      m_timeOutButton(kit::find<Button>(panel, "Button_TimeOut")),
      m_rewardHolder(kit::find(panel, "Image_RewardBg")) {
    m_title->setPositionY(m_title->position().y + kit::reviseHeight());
    m_description->setPositionX(m_description->parent()->contentSize().width / 2);
    kit::setTitle(m_claimButton, kit::text("claim"), kClaimLook);
    kit::setTitle(m_timeOutButton, kit::text("time_out"), kTimeOutLook);
    rewardLabel(panel, "Label_RewardTitle", kit::text("task_reward"));
    Text* rewardName = rewardLabel(panel, "Label_RewardName", {});
    rewardName->setPositionY(rewardName->position().y - kRewardNameDrop);
}

void TaskCard::fill(const ZUVO_TasksInfo& task, const std::string& title) {
    m_title->setText(title);
    // refresh() leaves this alone, so a button that was switched off for an earlier task stays off
    // until the panel is filled again.
    m_claimButton->setTouchEnabled(true);
    refresh(task);
    showTarget(task);
    showReward(task);
}

void TaskCard::refresh(const ZUVO_TasksInfo& task) {
    showDescription(task);
    const ZUVO_TasksInfo::TaskStaus status = task.VELDRIM_getTaskKjhgfdStaus();
    const bool isRunning = status == ZUVO_TasksInfo::Running;
    // At most one of the claim button, the time-out button and the running figures is visible. In
    // a status other than these three, none is.
    m_claimButton->setVisible(status == ZUVO_TasksInfo::Completed);
    m_timeOutButton->setVisible(status == ZUVO_TasksInfo::Expired);
    m_progress->setVisible(isRunning);
    m_countdown->setVisible(isRunning);
    if (isRunning) showProgress(task);
}

void TaskCard::showDescription(const ZUVO_TasksInfo& task) {
    m_description->setText(ZUVO_GameData::getInstance()->taskDescription(
        kit::profile().VELDRIM_getSelectKjhgfdLanagerName(),
        task.VELDRIM_getTaskKjhgfdConfigInfo().VELDRIM_getTaskKjhgfdName(),
        task.VELDRIM_getTaskNeedKjhgfdCompleteCount()));
}

void TaskCard::showTarget(const ZUVO_TasksInfo& task) {
    // The pointer is cleared along with the removal, because a task without a picture returns
    // early below, and the next call would otherwise use a picture that is gone.
    if (m_target) std::exchange(m_target, nullptr)->removeFromParent();
    // A task without a picture would leave the room for one empty under its text: the text takes the middle instead.
    const bool hasPicture = task.VELDRIM_getTaskKjhgfdConfigInfo().isCollectTask();
    m_description->setPositionY(hasPicture ? m_descriptionY : m_description->parent()->contentSize().height / 2);
    if (!hasPicture) return;

    std::string frame;
    int side = 0;
    task.VELDRIM_getTaskKjhgfdClumBoxInfo().VELDRIM_getImageKjhgfdFile(frame, side);
    const Ref<ImageView> target = kit::image(frame, {static_cast<float>(side), static_cast<float>(side)});
    // The distance between the two centres: a text 60 high and a picture 80 high give 70 + 10 =
    // 80, which leaves a gap of 10 between their edges.
    const float drop = (m_description->contentSize().height + target->contentSize().height) / 2 + kTargetGap;
    target->setPosition(m_description->position() - Vec2(0, drop));
    m_description->parent()->addChild(target, 1, "TAG_CLUM_NAME");
    // The parent keeps the picture alive from here on; the member is a plain pointer, kept to
    // remove it for the next task.
    m_target = target;
}

void TaskCard::showReward(const ZUVO_TasksInfo& task) {
    const auto kind = rewardOf(task);
    const Ref<ImageView> picture = kit::image(kind ? prizes::iconOf(*kind, "gold_a4.png") : "", kRewardSize);
    picture->setPosition(m_rewardHolder->contentSize().center());
    // Emptied first, or each refill of the panel would stack another picture on the last.
    m_rewardHolder->removeAllChildren();
    m_rewardHolder->addChild(picture);

    Widget* line = kit::find(m_panel, "Panel_RewardText");
    Text* amount = rewardLabel(line, "Label_Reward", "+" + kit::thousands(task.VELDRIM_getTaskKjhgfdRewardCount()));
    // The size has to be set before the width is measured below.
    amount->setFontSize(kAmountFontSize);
    Widget* name = kit::find(line, "Label_RewardName");
    const float amountWidth = amount->contentSize().width + kAmountGap;
    const float left = (line->contentSize().width - amountWidth - name->contentSize().width) / 2;
    amount->setPosition(left, kAmountY);
    name->setPositionX(left + amountWidth);
}

void TaskCard::showProgress(const ZUVO_TasksInfo& task) {
    m_countdown->setText(GameUI_UITools::VELDRIM_getKjhgfdTimeString(task.VELDRIM_getNowKjhgfdPlayTime()));
    const long long done = task.VELDRIM_getNowKjhgfdCompleteCount();
    const long long needed = task.VELDRIM_getTaskNeedKjhgfdCompleteCount();
    // A goal of a single step shows a bare "1" and an empty bar. With 3 of 8 done, the text is
    // "3/8" and the bar stands at 37, as the integer division drops the half. The test also keeps
    // a goal of zero out of the division.
    const bool hasSteps = needed > 1;
    const long long wholePercent = hasSteps ? done * 100 / needed : 0;
    kit::find<LoadingBar>(m_progress, "ProgressBar")->setPercent(static_cast<float>(wholePercent));
    m_progressText->setText((hasSteps ? std::to_string(done) + '/' : "") + std::to_string(needed));
}
