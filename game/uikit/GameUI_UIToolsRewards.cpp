// Each random draw has a statement to itself, since their order decides what the game draws afterwards.

#include <array>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/Lib_ContinuousGrowth.h"
#include "game/uikit/Scatter.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;
using namespace Brelith;
using scatter::draw;
using scatter::Range;

namespace {

struct RewardLook {
    const char* frame;
    const char* sound;
};

/// By AddType.
constexpr std::array<RewardLook, 6> kRewardLooks{{
    {"play_gold_small.png", "coins.mp3"},
    {"pack_free.png", "obtain_wild.mp3"},
    {"tools_one_effect.png", "obtain_wild.mp3"},
    {"tools_row_effect.png", "obtain_wild.mp3"},
    {"tools_col_effect.png", "obtain_wild.mp3"},
    {"fruit_7_0.png", "obtain_wild.mp3"},
}};

// Limits the icons of an add animation, not the amount: 500 coins fly as 20 icons, and the counter
// still goes up by 500.
constexpr int kMostIcons = 20;
constexpr float kSpinDegrees = 720;

constexpr int kThrowZ = 100;
constexpr Range kSpinSeconds{1, 1.5f};
constexpr float kThrowScale = 3;
constexpr float kThrowGrowSeconds = 0.5f;

constexpr int kGiveZ = 1000;
constexpr float kGiveStartScale = 0.1f;
constexpr float kGiveScale = 2.2f;
constexpr float kGiveGrowSeconds = 0.2f;
constexpr float kGiveFadeSeconds = 0.5f;
// Added to the fade, so a flight takes 0.7 to 1.5 seconds and outlasts both the fade and the
// growth beside it.
constexpr Range kGiveSecondsAfterFade{0.2f, 1};
constexpr Range kGiveSag{100, 450};

constexpr float kCountSeconds = 1;
constexpr int kMostPulses = 5;
constexpr float kPulseScale = 1.2f;
constexpr float kHalfPulseSeconds = 0.1f;

// The cast turns a negative type into a huge index, so one comparison covers both ends. An unknown
// type gets empty strings and never null, which callers may turn into std::string.
RewardLook lookOf(GameUI_UITools::AddType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kRewardLooks.size() ? kRewardLooks[index] : RewardLook{"", ""};
}

// As two arguments of one call, x and y could be drawn in either order. An area without size
// closes both ranges to a single value, its own position.
Vec2 drawPoint(const Rect& area) {
    const float x = draw({area.x, area.right()});
    const float y = draw({area.y, area.top()});
    return {x, y};
}

/// Blank when the frame is missing, so that the reward keeps its timing.
Sprite* addIcon(Node& parent, const std::string& frame, Vec2 position, int z) {
    const Ref<Sprite> icon = Sprite::create();
    icon->setFrame(frame);
    icon->setPosition(position);
    // The parent now holds the icon, so a plain pointer to it can be returned.
    parent.addChild(icon, z);
    return icon;
}

/// Answers the seconds until the icon has landed.
float throwIcon(Sprite& icon, float jumpHeight, float delay) {
    // The toss is drawn before the spin. Swapping them would hand each the other's random numbers.
    const auto [landing, wait, seconds] = scatter::drawToss(icon.position(), delay);
    icon.setVisible(false);
    // Runs from the start, unseen, and beside the sequence below, so the icon is already turning
    // when it shows.
    icon.runAction(scatter::drawSpin(kSpinSeconds));
    // The icon appears as the jump begins and reaches three times its size after 0.5 seconds, well
    // before the shortest jump of 1.2 seconds is over.
    const Ref<Action> jump = act::together(act::show(), act::scaleTo(kThrowGrowSeconds, kThrowScale),
                                           act::jumpTo(seconds, landing, jumpHeight, 1));
    icon.runAction(act::sequence(act::delay(wait), jump, act::hide()));
    // The wait already contains the delay. With a delay of 2, a stagger of 0.5 and a jump of 1.3
    // this is 3.8, from which the caller takes the 2 off again.
    return wait + seconds;
}

/// Answers the seconds of the flight.
float flyIcon(Sprite& icon, Vec2 target, float scale, float delay) {
    const float seconds = draw(kGiveSecondsAfterFade) + kGiveFadeSeconds;
    const Vec2 third = (target - icon.position()) / 3;
    // The control points lie at one and two thirds of the straight line, each lowered by its own
    // draw, so the path sags. From (0, 0) to (300, 600) with draws of 100 and 400 they are (100,
    // 100) and (200, 0).
    const Vec2 control1 = icon.position() + third - Vec2(0, draw(kGiveSag));
    const Vec2 control2 = icon.position() + third * 2 - Vec2(0, draw(kGiveSag));

    // Small and transparent while it waits out the delay. Growth and fade start with the flight.
    icon.setScale(kGiveStartScale);
    icon.setOpacity(0);
    // The parts run side by side and the longest of them is the flight, so the removal after it
    // comes on arrival. The easing lets the icon leave slowly and arrive fast.
    const Ref<Action> flight = act::together(act::rotate3DTo(seconds, {0, kSpinDegrees, 0}),
                                             act::fadeIn(kGiveFadeSeconds), act::scaleTo(kGiveGrowSeconds, scale),
                                             act::sineIn(act::bezierTo(seconds, control1, control2, target)));
    icon.runAction(act::sequence(act::delay(delay), flight, act::removeSelf()));
    return seconds;
}

// One sound serves the whole shower, so it runs on the parent and not on an icon.
void playSoundAfter(Node& node, float delay, const std::string& sound) {
    node.runAction(act::sequence(act::delay(delay), kit::soundAction(sound)));
}

/// The pulses are spread evenly over the count.
Ref<Action> countUp(GameUI_UITools::AddType type, int oldAmount, int added, float seconds, int pulses) {
    // The cast drops the fraction, so 1234.9 on the way up shows as "1,234".
    const auto withThousands = [](double value) { return kit::thousands(static_cast<long long>(value)); };
    // A double, so that adding to it below is not int arithmetic, which could overflow.
    const double from = oldAmount;
    // What is left of a pulse's share after it has swelled and shrunk. Five pulses in one second
    // have 0.2 each, which two halves of 0.1 use up, so they follow without a pause. Two pulses
    // would rest for 0.3 each. More than five a second would make this negative, and no pulses
    // would divide by zero.
    const float rest = pulses > 0 ? seconds / static_cast<float>(pulses) - 2 * kHalfPulseSeconds : 0;
    const Ref<Action> pulse = act::sequence(act::scaleTo(kHalfPulseSeconds, kPulseScale),
                                            act::scaleTo(kHalfPulseSeconds, 1), act::delay(rest));
    return act::together(kit::soundAction(lookOf(type).sound),
                         Lib_ContinuousGrowth::create(seconds, from, from + added, true, withThousands),
                         act::repeat(pulse, pulses));
}

}  // namespace

void GameUI_UITools::VELDRIM_getKjhgfdAnimationAbout(AddType type, std::string& frame, std::string& sound) {
    frame = lookOf(type).frame;
    sound = lookOf(type).sound;
}

float GameUI_UITools::VELDRIM_playKjhgfdThrowAnimation(Node* parent, const std::string& frame, const std::string& sound,
                                                       const Rect& area, int count, float jumpHeight, float delay) {
    float lastLanding = 0;
    for (int i = 0; i < count; ++i) {
        Sprite* icon = addIcon(*parent, frame, drawPoint(area), kThrowZ);
        // Each icon draws its own stagger and jump time, so the one made last need not land last.
        lastLanding = std::max(lastLanding, throwIcon(*icon, jumpHeight, delay));
    }
    playSoundAfter(*parent, delay, sound);
    return lastLanding - delay;
}

float GameUI_UITools::VELDRIM_playKjhgfdThrowAnimation(Node* parent, AddType type, const Rect& area, int count,
                                                       float jumpHeight, float delay) {
    const RewardLook look = lookOf(type);
    return VELDRIM_playKjhgfdThrowAnimation(parent, look.frame, look.sound, area, count, jumpHeight, delay);
}

float GameUI_UITools::VELDRIM_playKjhgfdGiveAnimation(Node* parent, const std::string& frame, float iconScale,
                                                      const std::string& sound, const Rect& from, const Rect& to,
                                                      int count, float delay) {
    // One point for all the icons, drawn before any of theirs, so that they meet there.
    const Vec2 target = drawPoint(to);
    float shortestFlight = 0;
    for (int i = 0; i < count; ++i) {
        Sprite* icon = addIcon(*parent, frame, drawPoint(from), kGiveZ);
        const float flight = flyIcon(*icon, target, iconScale, delay);
        // The first flight has to replace the initial 0, which std::min would keep. All the icons
        // leave after the same delay, so the shortest flight is the first to arrive. Without icons
        // the answer stays 0.
        shortestFlight = i == 0 ? flight : std::min(shortestFlight, flight);
    }
    playSoundAfter(*parent, delay, sound);
    return shortestFlight;
}

float GameUI_UITools::VELDRIM_playKjhgfdGiveAnimation(Node* parent, AddType type, const Rect& from, const Rect& to,
                                                      int count, float delay) {
    const RewardLook look = lookOf(type);
    return VELDRIM_playKjhgfdGiveAnimation(parent, look.frame, kGiveScale, look.sound, from, to, count, delay);
}

float GameUI_UITools::VELDRIM_playKjhgfdAddAnimation(Node* parent, Text* counter, AddType type, const Rect& from,
                                                     const Rect& to, int oldAmount, int added, float delay) {
    const float arrival = VELDRIM_playKjhgfdGiveAnimation(parent, type, from, to, std::min(added, kMostIcons), delay);
    // A handful is not worth counting.
    const Ref<Action> count = added < kMostPulses ? countUp(type, oldAmount, added, 0, 0)
                                                  : countUp(type, oldAmount, added, kCountSeconds, kMostPulses);
    // Waits for the first arrival and not the last, so the number can be rising while later icons
    // come in. An amount below 5 gets a count of zero seconds without pulses, but still has its
    // sound.
    counter->runAction(act::sequence(act::delay(delay + arrival), count));
    return kCountSeconds;
}

float GameUI_UITools::VELDRIM_playKjhgfdAddThrowAnimation(Node* parent, Text* counter, AddType type, const Rect& area,
                                                          float jumpHeight, int oldAmount, int added, float delay) {
    const float landing =
        VELDRIM_playKjhgfdThrowAnimation(parent, type, area, std::min(added, kMostIcons), jumpHeight, delay);
    // One pulse for each reward up to five: 3 added make three pulses, 12 make five. Unlike the
    // give, a small amount also takes the full second. The lower bound keeps a negative amount
    // from asking for a negative number of pulses.
    const Ref<Action> count = countUp(type, oldAmount, added, kCountSeconds, std::clamp(added, 0, kMostPulses));
    counter->runAction(act::sequence(act::delay(landing), count));
    return kCountSeconds;
}
