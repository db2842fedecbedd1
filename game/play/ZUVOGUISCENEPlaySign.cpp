// The wooden sign on the left: moves or seconds, the piggy bank, the goals, and the star bars with the score.

#include "game/play/ZUVOGUISCENEPlay.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/action/SpriteActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "framework/core/JsonDictConverter.h"
#include "framework/core/Utilities.h"
#include "game/board/BoardSupport.h"
#include "game/play/LevelGoals.h"
#include "game/state/LevelView.h"
#include "game/state/ZUVODataManagers.h"
#include "game/uikit/ZUVONumbersChange.h"

using namespace engine;
using board::addSprite;

namespace {

constexpr Color3 kInkBrown{128, 64, 0};
constexpr Color3 kInkRed{163, 34, 36};
constexpr float kSignMargin = 10;

constexpr float kGoalIconScale = 0.75f;
/// The height that a goal's icon and count need at that scale, with a gap below the count that the eye sees.
constexpr float kGoalIconRoom = 86;
constexpr int kGoalCountTag = 10;
constexpr int kGoalTickTag = 11;

// The star's tag records whether it has been lit, so no separate flag is kept.
constexpr int kStarDark = 0;
constexpr int kStarLit = 1;
constexpr int kFullPercent = 100;

Label* addNumber(Node& parent, const char* name, int value, float size, Color3 ink, Vec2 position) {
    Ref<Label> label = Label::create(std::to_string(value), board::kNumberFont, size);
    label->setName(name);
    label->setColor(ink);
    label->setPosition(position);
    // The parent's reference keeps the label alive after the local one ends, so the returned
    // pointer holds for as long as the label stays attached.
    parent.addChild(label);
    return label;
}

int numberAt(const Array& numbers, int index) {
    return numbers.at<JsonDictNumber>(index)->intValue();
}

void lightStar(Sprite& star) {
    // Marking the star first is what stops the next score update from playing the sound and the
    // animation again.
    star.setTag(kStarLit);
    star.setFrame("progress_star_reached.png");
    star.setScale(1.5f);
    star.runAction(act::scaleTo(0.5f, 1));
    board::playSound("getstar.mp3");
}

}  // namespace

void ZUVOGUISCENEPlay::addSign() {
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    // The sign carries the piggy bank, goals and score bars, and the pet card is placed by it. It
    // has to exist before any of them is built.
    m_pGoalBg = Sprite::createWithFrame("topBtnBgOrange.png");
    const Size sign = m_pGoalBg->contentSize();
    // The position is that of the middle, so half the width is added to keep the left edge clear
    // of the margin and the screen's unsafe strip.
    m_pGoalBg->setPosition(m_visible.x + sign.width / 2 + kSignMargin + data.VELDRIM_getSafeAreaKjhgfdWidth(),
                           0.55f * Director::instance().windowSize().height);
    addChild(m_pGoalBg, DepthSign);
    m_pGoalPanel = addSprite(m_pGoalBg, "topBtnBgInner.png", sign.at(0.5f, 0.45f));

    // A level has one limit, in seconds or in moves. The mode decides which of the two fields
    // receives it, and the same label shows either.
    const int limit = LevelView(data.getCurrentLevelConfig()).number("Limit");
    (isTimed() ? m_nTimeLimit : m_nMoveLimit) = limit;
    m_pLimitLabel = addNumber(*m_pGoalBg, "Label_Limit", limit, 40, kInkBrown, sign.at(0.5f, 0.95f));
    m_pLimitLabel->setScale(0.9f);
    // A bare number would read as moves.
    if (isTimed()) addSprite(m_pGoalBg, "play_clock.png", sign.at(0.16f, 0.95f));
}

void ZUVOGUISCENEPlay::showLimit(int value) {
    m_pLimitLabel->setText(std::to_string(value));
}

Vec2 ZUVOGUISCENEPlay::VELDRIM_getCrazyKjhgfdPoint() const {
    // The point is worked out anew at each call, so a flight that starts now aims at where the
    // label stands now.
    return board::worldPositionOf(m_pLimitLabel);
}

// The piggy bank

void ZUVOGUISCENEPlay::addPiggyBank() {
    const Size sign = m_pGoalBg->contentSize();
    m_pPiggy = addSprite(m_pGoalBg, "effect_pic_pig2.png", sign.at(0.5f, 0.78f));
    board::addParticles(m_pPiggy, "particle_pig2.plist", m_pPiggy->contentSize().at(0.5f, 0.9f), 0, 0.75f);
    addSprite(m_pPiggy, "effect_pic_pig.png", m_pPiggy->contentSize().center());

    // The label hangs on the sign and not on the pig, so its pulsing and the pig's own actions do
    // not affect each other.
    m_pCoinLabel = addNumber(*m_pGoalBg, "Label_BombCoins", 0, 20, kWhite, sign.at(0.49f, 0.77f));
    m_pCoinLabel->setOutline(withAlpha(kInkBrown), 2);
}

void ZUVOGUISCENEPlay::VELDRIM_updateCoinsKjhgfdLabel(Object*) {
    // Reads the whole reward total, so when several coins are in the air the first to land already
    // counts up to the sum of them all.
    const auto coins = static_cast<int>(ZUVODataManagers::getInstance()->VELDRIM_getRewardCoinsForKjhgfdBombs());
    const Ref<Action> pulse = act::sequence(act::scaleTo(0.2f, 1.25f), act::scaleTo(0.2f, 1));
    // Three pulses of 0.4 seconds start after half a second, together with the count, which has
    // the same delay and runs for 1 second.
    m_pCoinLabel->runAction(act::sequence(act::delay(0.5f), act::repeat(pulse, 3)));
    countCoinsTo(coins);
    board::addParticles(m_pPiggy, "particle_pig.plist", m_pPiggy->contentSize().at(0.5f, 1), 0);
}

void ZUVOGUISCENEPlay::countCoinsTo(int coins) {
    m_pCoinLabel->runAction(act::sequence(act::delay(0.5f), ZUVONumbersChangeTo::create(1, coins)));
}

void ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdCoinUI(Payload) {
    const int coins = ZUVODataManagers::getInstance()->getCurrentCoins();
    // The label's text serves as the old value. With 40 on show and 100 to reach, the sign swells
    // and the number counts up; with 100 on show and 40 to reach, the text is replaced at once.
    const auto shown = static_cast<int>(str2UnsignedLong(m_pCoinLabel->text()));
    if (coins > shown) {
        m_pGoalBg->runAction(act::sequence(act::scaleTo(0.5f, 1.25f), act::delay(1), act::scaleTo(0.5f, 1)));
        countCoinsTo(coins);
    } else {
        m_pCoinLabel->setText(std::to_string(coins));
    }
}

// The goals

void ZUVOGUISCENEPlay::VELDRIM_initLevelKjhgfdGoals(const Dictionary* level) {
    resetLevelGoals();
    const std::vector<LevelGoal> goals = levelGoals();
    const float height = m_pGoalPanel->contentSize().height;
    float y = height;
    for (const LevelGoal& goal : goals) {
        // The goals share nine tenths of the panel from the top down. On a panel 300 high, three
        // goals get 90 each, with middles at 255, 165 and 75, and 30 stay free at the bottom.
        // Without goals the loop does not run, so there is no division by zero.
        const float slot = 0.9f * height / static_cast<float>(goals.size());
        addGoalIcon(goal, y - slot / 2, slot);
        y -= slot;
    }

    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    // The level must bring a "gameScores" list with at least three numbers, in rising order for
    // the star bars to make sense, because it is read here without a check.
    const Array& marks = *level->find<Array>("gameScores");
    data.setCurrentLevelScoreGoal_1(numberAt(marks, 0));
    data.setCurrentLevelScoreGoal_2(numberAt(marks, 1));
    data.setCurrentLevelScoreGoal_3(numberAt(marks, 2));
    // The score lives in the shared data and would otherwise carry over from the level played
    // before.
    data.setCurrentLevelScore(0);
}

void ZUVOGUISCENEPlay::addGoalIcon(const LevelGoal& goal, float y, float room) {
    const std::string frame = goal.code == GoalIce ? "cover_ice1.png" : goal.frame();
    Sprite* icon = addSprite(m_pGoalPanel, frame, {m_pGoalPanel->contentSize().width / 2, y});
    // The tag is how a collected piece finds its goal, and how the count is found again later.
    // Each code can therefore stand for one icon only.
    icon->setTag(goal.code);
    // Icons shrink only when there are too many for full size. A slot of 90 keeps 0.75, and a slot
    // of 43, half the room needed, gives 0.375.
    icon->setScale(kGoalIconScale * std::min(1.0f, room / kGoalIconRoom));
    icon->setVisible(false);
    m_goalIcons.push_back(icon);

    const float middle = icon->contentSize().width / 2;
    // The count and the tick are children of the icon, so they shrink, pop up and hide with it.
    // The negative height puts the count below the picture.
    addNumber(*icon, "Label_Goal", goal.target, 32, kInkRed, {middle, -13})->setTag(kGoalCountTag);
    Sprite* tick = addSprite(icon, "button_right.png", {});
    // The place depends on the tick's own height, so it can be set only after the sprite exists.
    tick->setPosition(middle, -0.3f * tick->contentSize().height);
    tick->setTag(kGoalTickTag);
    tick->setVisible(false);
}

void ZUVOGUISCENEPlay::showGoalIcons() {
    for (Sprite* icon : m_goalIcons) {
        // The fitted scale is saved before the icon is made tiny. It then grows to 1.2 times that
        // scale and settles back on it.
        const float scale = icon->scale();
        icon->setVisible(true);
        icon->setScale(0.01f);
        icon->runAction(act::sequence(act::scaleTo(0.5f, 1.2f * scale), act::scaleTo(0.1f, scale)));
    }
}

void ZUVOGUISCENEPlay::showGoalCount(CandyType code, int remaining) {
    const Node* icon = m_pGoalPanel->childByTag(code);
    // A level without this goal has no icon for it, and the call then does nothing.
    if (!icon) return;
    auto* count = icon->childByTag<Label>(kGoalCountTag);
    Node* tick = icon->childByTag(kGoalTickTag);
    // More may be gathered than was asked for, so a remainder of -2 is written as 0.
    count->setText(std::to_string(std::max(0, remaining)));
    // A visible tick marks the goal as done. Later pieces of the same kind stop here and do not
    // replay the animation.
    if (remaining > 0 || tick->isVisible()) return;
    count->setVisible(false);
    tick->setVisible(true);
    tick->setScale(2);
    tick->runAction(act::easeIn(act::scaleTo(0.5f, 1), 2));
}

// The score

void ZUVOGUISCENEPlay::VELDRIM_initLevelKjhgfdProgress() {
    const Size sign = m_pGoalBg->contentSize();
    for (int index = 0; index < kMostStars; ++index) {
        // The bars fill from the bottom up, and their frames are numbered from the top down.
        const std::string suffix = std::to_string(kMostStars - index) + ".png";
        const Vec2 start = sign.at(0.2f, 0.13f + 0.04f * static_cast<float>(index));
        Sprite* groove = addSprite(m_pGoalBg, "progressbar_gray_" + suffix, start);
        // With the anchor at the left edge, all bars start on one line even if their pictures
        // differ in width. The green bar copies the anchor and position so that it covers its
        // groove.
        groove->setAnchor({0, 0.5f});

        Ref<ProgressTimer> bar = ProgressTimer::createBar(Sprite::createWithFrame("progressbar_green_" + suffix));
        bar->setAnchor(groove->anchor());
        bar->setPosition(start);
        m_pGoalBg->addChild(bar, 1);

        // The star sits at the right end of its bar, where the segment becomes full.
        Sprite* star = addSprite(bar, "progress_star_unreached.png", groove->contentSize().at(1, 0.5f));
        star->setTag(kStarDark);
        m_starSegments[index] = {bar, star};
    }
    const auto score = static_cast<int>(ZUVODataManagers::getInstance()->getCurrentLevelScore());
    m_pScoreLabel = addNumber(*m_pGoalBg, "Label_Score", score, 16, kInkBrown, sign.at(0.5f, 0.1f));
}

void ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdMoveScoreProgressUI(Payload points) {
    const auto* text = points.object<String>();
    // The points come as text and are added to the running score. Any other payload is ignored.
    if (!text) return;
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    data.setCurrentLevelScore(data.getCurrentLevelScore() + text->toInt());
    VELDRIM_updateTheKjhgfdProgressBar();
}

void ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdProgressBar() {
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    const auto score = static_cast<int>(data.getCurrentLevelScore());
    m_pScoreLabel->runAction(act::sequence(act::delay(0.05f), ZUVONumbersChangeTo::create(0.3f, score)));

    const auto first = static_cast<int>(data.getCurrentLevelScoreGoal_1());
    const auto second = static_cast<int>(data.getCurrentLevelScoreGoal_2());
    const auto third = static_cast<int>(data.getCurrentLevelScoreGoal_3());
    // Each bar covers the stretch between two marks. With marks of 1000, 3000 and 6000, a score of
    // 2000 fills the first bar, fills the second to 1000 * 100 / 2000 = 50 percent and leaves the
    // third alone.
    fillStarSegment(m_starSegments[0], score, 0, first);
    fillStarSegment(m_starSegments[1], score, first, second);
    fillStarSegment(m_starSegments[2], score, second, third);
    // The star count follows from the score just stored, so it is saved after each change and not
    // only at the end of the level.
    data.VELDRIM_setNewStarsKjhgfdOfCurrentLevel(starsForScore());
}

void ZUVOGUISCENEPlay::fillStarSegment(StarSegment& segment, int score, int from, int to) {
    // A segment that the score has not yet entered, or that is already full, needs no new
    // animation.
    if (score <= from || segment.bar->percent() >= kFullPercent) return;
    // The product is taken in 64 bits because a stretch of more than about 21 million points times
    // 100 would overflow an int. Two equal marks would divide by zero and count as 0 percent.
    const long long percent = to == from ? 0 : static_cast<long long>(score - from) * kFullPercent / (to - from);
    segment.bar->runAction(act::progressTo(0.2f, static_cast<float>(std::min<long long>(kFullPercent, percent))));
    // The bar takes 0.2 seconds to fill, so another update in that time still finds it below 100.
    // The tag, not the bar, makes sure that the star lights once.
    if (segment.star->tag() == kStarDark && score >= to) lightStar(*segment.star);
}
