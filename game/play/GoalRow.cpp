/*
 * Turns the goals from levelGoals() into a row of icons under a given parent. A first pass builds
 * the icons and sums their widths, and a second places them from left to right, since the starting
 * point depends on the sum. The goals are read once per call, so a row shows the progress of that
 * moment and does not follow later changes.
 */
#include "game/play/GoalRow.h"

#include <algorithm>

#include "game/play/LevelGoals.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;

namespace {

constexpr int kFullRow = 5;
constexpr Size kTickSize{70, 70};
constexpr int kTickTag = 11;
constexpr float kIceCountScale = 0.8f;

}  // namespace

void GoalRow::addTo(Node& parent) const {
    std::vector<Ref<ImageView>> icons;
    float width = 0;
    for (const LevelGoal& goal : levelGoals()) {
        icons.push_back(makeIcon(goal));
        width += icons.back()->contentSize().width;
    }

    // Two goals give three steps of gap, and six still give one. The size is cast to int first, as
    // an unsigned 5 - 6 would wrap to a huge number.
    const float gap = gapStep * static_cast<float>(std::max(1, kFullRow - static_cast<int>(icons.size())));
    float left = (parent.contentSize().width - width) / 2;
    for (ImageView* icon : icons) {
        icon->setPosition(left + icon->contentSize().width / 2, heightShare * parent.contentSize().height);
        parent.addChild(icon);
        left += icon->contentSize().width + (icon == icons.front() ? gap : 0);
    }
}

Ref<ImageView> GoalRow::makeIcon(const LevelGoal& goal) const {
    Ref<ImageView> icon = kit::image(goal.frame());
    icon->setAdaptsToContent(false);
    icon->setContentSize(icon->contentSize() * iconScale);
    // The tag, like the label's name below, carries the goal's code, so one goal's icon or count
    // can be found again.
    icon->setTag(goal.code);
    const Vec2 foot = icon->contentSize().at(0.5f, 0);

    // A finished goal gets a tick and returns early, so it has no count label to look up.
    if (showsProgress && goal.remaining() <= 0) {
        Ref<ImageView> tick = kit::image("button_right.png", kTickSize);
        tick->setPosition(foot - Vec2(0, kTickSize.height / 2));
        icon->addChild(tick, 0, kTickTag);
        return icon;
    }
    Ref<Text> count = kit::makeLabel(std::to_string(showsProgress ? goal.remaining() : goal.target),
                                     {.style = kit::kOrangeInk, .font = kit::Font::Numbers, .size = fontSize});
    count->setName("Label_Goal_" + std::to_string(goal.code));
    count->setAnchor({0.5f, 1});
    count->setPosition(foot);
    if (showsProgress && goal.code == GoalIce) count->setScale(kIceCountScale);
    icon->addChild(count);
    return icon;
}
