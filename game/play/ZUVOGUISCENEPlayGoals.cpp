// What the board collects: it is counted at once, and then flies to its place on the sign.

#include "game/play/ZUVOGUISCENEPlay.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOBottomTiles.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"
#include "game/play/LevelGoals.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVO_TasksManager.h"

using namespace engine;
using board::addSprite;

namespace {

// Moves added for each report of the extra-moves piece, whatever count the report carries.
constexpr int kMovesPerBox = 3;
constexpr float kExtraMovesSeconds = 1.6f;

/// A special earns 3 coins for every 500 that the level costs.
constexpr unsigned kCoinsPerSpecial = 3;
constexpr unsigned kCostPerReward = 500;
constexpr Vec2 kCoinSlot{-5, 25};

/// Units a second.
constexpr float kFlightSpeed = 1000;
constexpr float kFlowerSpeed = 600;
constexpr float kBossScale = 2.5f;

float flightSeconds(Vec2 from, Vec2 to, float speed) {
    // A short flight still takes a second. At 1000 units a second, 400 units take 1 second and
    // 1500 units take 1.5.
    return std::max(1.0f, from.distance(to) / speed);
}

/// A wide curve that first swings away from the sign.
Ref<Action> swoop(float seconds, Vec2 from, Vec2 to) {
    return act::bezierTo(seconds, from + Vec2(420, -210), to, to);
}

Ref<Action> spinAfter(float delay, float seconds) {
    return act::sequence(act::delay(delay), act::rotateBy(seconds, -360));
}

std::string specialFrame(CandyType colour, BombType bomb) {
    // An empty name means there is no coloured picture for this pair. The colour bomb then shows
    // its own picture and the rest share the general one for specials.
    const std::string coloured = ZUVOCandys::specialPicture(colour, bomb);
    return coloured.empty() ? ZUVOCandys::picture(bomb == ColorBomb ? CandyColorBomb : GoalSpecials) : coloured;
}

}  // namespace

void ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdCandySum(Payload report) {
    const auto* fields = report.object<Dictionary>();
    // A payload that is not a dictionary is ignored. The numbers inside arrive as text and are
    // converted one by one.
    if (!fields) return;
    const int count = fields->string("candySum").toInt();
    const CandyType code{fields->string("candyType").toInt()};
    const BombType bomb{fields->string("bombType").toInt()};
    const Vec2 from(fields->string("candyPositionX").toFloat(), fields->string("candyPositionY").toFloat());

    // The order of the tests decides what a piece counts as. Extra moves and bottom pieces are
    // settled first, whatever the bomb field says. After that a bomb beats its colour, so a
    // coloured special goes to the goal for specials and not to that of its colour.
    if (code == GoalAddMove) {
        collectExtraMoves(from);
    } else if (isBottomPieceGoal(code)) {
        collectBottomPiece(code, count, from);
    } else if (bomb != BombNone || code == GoalSpecials) {
        collectSpecial(code, bomb, count, from);
    } else {
        collectPlain(code, count, from);
    }
}

void ZUVOGUISCENEPlay::collectExtraMoves(Vec2 from) {
    // The limit rises at once, but the sign shows it when the label lands and the update below
    // runs. Moves spent meanwhile are therefore included in the number that appears.
    m_nMoveLimit += kMovesPerBox;
    Sprite* label = addSprite(this, "play_add_move_label.png", from, DepthControls);
    label->setScale(0);
    label->runAction(act::sequence(act::together(act::moveBy(0.3f, {0, 100}), act::scaleTo(0.3f, 1.5f)),
                                   act::delay(0.5f), swoop(0.8f, from, VELDRIM_getCrazyKjhgfdPoint()),
                                   act::call([this] { VELDRIM_updateTheKjhgfdMoveSteps(); }),
                                   act::call([this] { VELDRIM_onKjhgfdAddMovesEffect(); }), act::removeSelf()));
    // The label needs 0.3 + 0.5 + 0.8 = 1.6 seconds to reach the sign, the same as the delay for
    // the unlock. If the flight is changed, that constant has to follow.
    m_pChest->lockTimes();
    m_pChest->unlockTimes(kExtraMovesSeconds);
}

void ZUVOGUISCENEPlay::VELDRIM_onKjhgfdAddMovesEffect() {
    board::playSound("add_move_effect.mp3");
}

void ZUVOGUISCENEPlay::collectBottomPiece(CandyType code, int count, Vec2 from) {
    Ref<ZUVOBottomTiles> piece = ZUVOBottomTiles::create(bottomPieceOfGoal(code));
    piece->setPosition(from);
    // The piece plays its own effect first. Its length becomes the delay before the flight to the
    // goal, or before the piece shrinks away where the sign has no such goal.
    const float seconds = piece->VELDRIM_showFlyKjhgfdEffect(0.5f);
    addChild(piece, DepthFlight);
    if (Node* icon = m_pGoalPanel->childByTag(GoalBottomPieces)) {
        sendToGoal(*icon, count, piece, seconds);
    } else {
        piece->runAction(act::sequence(act::delay(seconds), act::scaleTo(0.2f, 0), act::removeSelf()));
    }
}

void ZUVOGUISCENEPlay::collectSpecial(CandyType colour, BombType bomb, int count, Vec2 from) {
    // The task list is told about the pieces even when the level has no goal for them.
    ZUVO_TasksManager::getInstance()->VELDRIM_removeKjhgfdCard(TaskBoxBomb, 0, count);
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    // Multiplying first keeps what whole-number division would lose: a cost of 700 gives 2100 /
    // 500 = 4 coins, while 700 / 500 * 3 would give 3.
    data.VELDRIM_increaseRewardCoinsForKjhgfdBombs(kCoinsPerSpecial * levelEntryCost() / kCostPerReward);
    // The total was raised above, so the label can simply read it when these coins arrive.
    VELDRIM_flyingCoinsKjhgfdOfBombsRewards(from, board::worldPositionOf(m_pPiggy) + kCoinSlot);

    if (Node* icon = m_pGoalPanel->childByTag(GoalSpecials)) {
        sendToGoal(*icon, count, addSprite(this, specialFrame(colour, bomb), from, DepthFlight), 0);
    }
}

void ZUVOGUISCENEPlay::collectPlain(CandyType code, int count, Vec2 from) {
    ZUVO_TasksManager::getInstance()->VELDRIM_removeKjhgfdCard(TaskBoxPiece, code, count);
    // The icon's presence is the test for a goal: a piece without one is not counted towards the
    // level and gets no flight.
    if (Node* icon = m_pGoalPanel->childByTag(code)) {
        sendToGoal(*icon, count, addSprite(this, LevelGoal{code}.frame(), from, DepthFlight), 0);
    }
}

void ZUVOGUISCENEPlay::sendToGoal(const Node& icon, int count, Node* picture, float delay) {
    ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    // The icon's tag is the goal code, set when the icon was built. A coloured special is
    // therefore gathered under the code for specials, not under its colour.
    const CandyType code{icon.tag()};
    data.setCandyGather(data.getCandyGatherNum(code) + count, code);

    const Vec2 to = board::worldPositionOf(&icon);
    const Ref<String> codeText = String::create(std::to_string(code));
    // This must come before the flight is built, because the flight takes the picture's present
    // scale as its base: a boss swells to 1.3 * 2.5 = 3.25 and returns to 2.5.
    if (code == GoalBoss) picture->setScale(kBossScale);
    if (code == GoalFlower) {
        flyFlower(picture, codeText, picture->position(), to);
    } else {
        VELDRIM_flyingCandyKjhgfdToTargetPosition(picture, codeText, picture->position(), to, delay);
    }
    // Completion is judged by the counted total, so the board learns of it while the last picture
    // is still in the air.
    if (data.isCompleteGather()) m_pChest->setVELDRIM_IsTargetCompleted(true);
}

void ZUVOGUISCENEPlay::VELDRIM_flyingCandyKjhgfdToTargetPosition(Node* picture, String* code, Vec2 from, Vec2 to,
                                                                 float delay) {
    const float seconds = flightSeconds(from, to, kFlightSpeed);
    const float scale = picture->scale();
    const Ref<Action> lift = act::together(act::scaleTo(0.2f, 1.3f * scale), act::moveBy(0.2f, {-70, 70}));
    const Ref<Action> flight = act::together(
        act::scaleTo(seconds, scale), act::bezierTo(seconds, from + Vec2(140, -70), from + Vec2(-140, -280), to));
    // The wait of 0.1 and the lift of 0.2 seconds together make the 0.3 after which the spin
    // starts, so the turn covers exactly the flight. Changing one of them means changing the
    // others.
    picture->runAction(act::sequence(act::delay(delay + 0.1f), lift, flight, landOnGoal(code)));
    picture->runAction(spinAfter(delay + 0.3f, seconds));
}

void ZUVOGUISCENEPlay::flyFlower(Node* picture, String* code, Vec2 from, Vec2 to) {
    const float seconds = flightSeconds(from, to, kFlowerSpeed);
    const Ref<Action> flight = act::together(act::scaleTo(seconds, 1.1f * picture->scale()), swoop(seconds, from, to));
    // The flower swells for 0.2 seconds, which is also the spin's delay, so that it turns only
    // while it travels.
    picture->runAction(act::sequence(act::scaleTo(0.2f, 1.5f), flight, landOnGoal(code)));
    picture->runAction(spinAfter(0.2f, seconds));
}

Ref<Action> ZUVOGUISCENEPlay::landOnGoal(String* code) {
    return act::sequence(act::scaleTo(0.125f, 1), act::scaleTo(0.125f, 0.7f),
                         act::callWithNode([this, code = Ref<String>(code)](Node* picture) {
                             VELDRIM_updateTheKjhgfdCandyNumber(code);
                             VELDRIM_onKjhgfdCandyNumberUpdateEnds(picture);
                         }));
}

void ZUVOGUISCENEPlay::VELDRIM_flyingCoinsKjhgfdOfBombsRewards(Vec2 from, Vec2 to) {
    constexpr float kPause = 0.1f;
    Sprite* coins = addSprite(this, "pack_gold.png", from, DepthFlight);
    const float seconds = flightSeconds(from, to, kFlightSpeed);
    coins->runAction(act::sequence(act::delay(kPause), swoop(seconds, from, to), act::scaleTo(0.125f, 0.7f),
                                   act::callWithNode([this](Node* node) { VELDRIM_updateCoinsKjhgfdLabel(node); }),
                                   act::removeSelf()));
    coins->runAction(spinAfter(kPause, seconds));
    // Shrinking the width through zero to -1 and back to 1 looks like a coin turning over, and it
    // takes exactly as long as the flight.
    coins->runAction(act::sequence(act::delay(kPause), act::scaleTo(seconds / 2, -1, 1), act::scaleTo(seconds / 2, 1)));
}

void ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdCandyNumber(String* code) {
    const ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    const CandyType goal{code->toInt()};
    const int target = goal == GoalIce ? static_cast<int>(data.getCurrentJerryGoal()) : data.getCandyTargetNum(goal);
    // The count is read from the stored total, not lowered by one picture. With a target of 10 and
    // two pieces in the air, the first landing already shows 8 and the second leaves it there.
    showGoalCount(goal, target - data.getCandyGatherNum(goal));
}

void ZUVOGUISCENEPlay::VELDRIM_updateTheKjhgfdCoverNumber(Object*) {
    const ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    showGoalCount(GoalAddMove,
                  static_cast<int>(data.getCurrentJerryGoal()) - static_cast<int>(data.getCurrentJerryClear()));
}
