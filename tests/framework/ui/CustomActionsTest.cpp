/*
 * Samples custom movement, blink and grid actions and the manager that queues actions in groups.
 * Positions are read either at an exact progress, by starting an action by hand, or after real
 * frames when running, stopping or combining actions is the point. The manager has no clock of its
 * own here: it is given its time just before each frame. The grid tests look at rendered cells
 * instead, because their result is a picture and not a position.
 */
#include "framework/ui/Lib_AccelBy.h"
#include "framework/ui/Lib_ActionManager.h"
#include "framework/ui/Lib_BlinkM.h"
#include "framework/ui/Lib_Grid3D.h"
#include "framework/ui/Lib_JumpAttenuateTo.h"
#include "framework/ui/Lib_OvalMoveAction.h"
#include "framework/ui/MySplitRows.h"
#include "tests/support/PixelTest.h"

using namespace engine;
using namespace Brelith;

namespace {

class CustomActions : public EngineTest {
public:
    Node* const node = show(Node::create());

    /// Where a fresh start of the action has the node at `t`.
    Vec2 placeAt(Action* action, float t) {
        // Going back to the origin first keeps one sample from shifting the start of the next.
        node->setPosition(0, 0);
        action->start(node);
        action->update(t);
        return node->position();
    }

    void play(Lib_ActionManager& manager, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The manager is updated before the frame, so a group it starts now already runs in
            // this step.
            manager.updata(kFrameSeconds);
            step();
        }
    }
};

using GridEffects = PixelTest;

}  // namespace

TEST_F(CustomActions, AcceleratedMoveTakesItsTimeFromTheDistance) {
    // The duration is sqrt(400 / 100) = 2 seconds and the distance grows with the square of time,
    // so half the time covers 400 * 0.25 = 100.
    const auto move = Lib_AccelBy::create(100, {0, 400});
    node->runAction(move);
    step(61);
    EXPECT_FLOAT_EQ(move->duration(), 2);
    EXPECT_NEAR(node->position().y, 100, 0.1);
    EXPECT_NEAR(node->position().x, 0, 1e-4);
    advance(1.1);
    // The move ends at 400 units per second, so a tolerance of 7 is about a sixtieth of a second
    // of travel.
    EXPECT_NEAR(node->position().y, 400, 7);
    node->runAction(move->reverse());
    advance(2.2);
    EXPECT_NEAR(node->position().y, 0, 7);
    // With an acceleration of 0 no duration can be derived, and the node must stay where it is.
    EXPECT_EQ(placeAt(Lib_AccelBy::create(0, {5, 5}), 1), Vec2(0, 0));
}

TEST_F(CustomActions, BlinkOpensWithTheOppositeState) {
    for (const bool visible : {true, false}) {
        node->setVisible(visible);
        node->runAction(Lib_BlinkM::create(1, 1));
        // The samples fall at about 0.4, 0.8 and 1.2 seconds: the opposite state in the first
        // half, the original in the second, and the original again after the end.
        for (const bool expected : {!visible, visible, visible}) {
            advance(0.4);
            EXPECT_EQ(node->isVisible(), expected);
        }
    }
}

TEST_F(CustomActions, JumpsDieAwayAndACopyForgetsTheRefinements) {
    // The last two arguments are the refinements: the whole rise of 50 is reached after 1 of the 4
    // jumps, and heights decay with base 2. Progress 0.625 is the top of the third jump, since
    // 0.625 * 4 = 2.5. The clone falls back to an even rise and base e.
    const auto jumps = Lib_JumpAttenuateBy::create(1, {100, 50}, 80, 4, 1, 2);
    EXPECT_NEAR(placeAt(jumps, 0.25f).y, 50, 1e-3);
    EXPECT_NEAR(placeAt(jumps, 0.625f).y, 50 + 80 * std::pow(2, -0.625), 1e-3);
    EXPECT_NEAR(placeAt(jumps->clone(), 0.625f).y, 50 * 0.625 + 80 * std::exp(-0.625), 1e-3);
    const auto halved = Lib_JumpAttenuateTo::create(1, {100, 0}, 80, 1, [](float height) { return height / 2; });
    EXPECT_EQ(placeAt(halved, 0.5f), Vec2(50, 40));
    // No jumps at all leaves a straight move, while a negative count is refused with a null
    // result.
    EXPECT_EQ(placeAt(Lib_JumpAttenuateBy::create(1, {10, 20}, 80, 0), 0.5f), Vec2(5, 10));
    EXPECT_FALSE(Lib_JumpAttenuateBy::create(1, {}, 1, -1));
    EXPECT_FALSE(Lib_JumpAttenuateTo::create(1, {}, 1, -1));
}

TEST_F(CustomActions, JumpsAddUpWithAnotherMove) {
    node->setPosition(10, 10);
    // The jump contributes (90, 40) from the start at (10, 10) and the other move (0, 7), giving
    // (100, 57). Writing absolute places would lose the 7.
    node->runAction(Lib_JumpAttenuateTo::create(1, {100, 50}, 80, 3));
    node->runAction(act::moveBy(0.5f, {0, 7}));
    advance(1.1);
    EXPECT_LT(node->position().distance({100, 57}), 0.01);
}

TEST_F(CustomActions, OvalStartsAtTheLeftAndPassesTheTop) {
    // The 60 is not the vertical half axis: that is sqrt(100 * 100 - 60 * 60) = 80, which puts the
    // top at 20 + 80 = 100.
    const auto oval = Lib_OvalMoveAction::create(1, {10, 20}, 100, 60);
    EXPECT_EQ(placeAt(oval, 0), Vec2(-90, 20));
    EXPECT_LT(placeAt(oval, 0.25f).distance({10, 100}), 1e-3);
}

TEST_F(CustomActions, ManagerKeepsWaitingGroupsAndPlaysThemInTurn) {
    Lib_ActionManager manager;
    std::string heard;
    const auto say = [&](float delay, char letter) { return act::after(delay, [&heard, letter] { heard += letter; }); };
    // Running with nothing added must not queue an empty group that would hold up the later ones.
    manager.runAction();
    manager.addAction(node, say(0.5f, 'b'));
    manager.addAction(node, say(0.1f, 'a'));
    manager.runAction();
    manager.addAction(node, say(0, 'c'));
    manager.addAction(node, say(0, 'd'));
    manager.runAction();
    // Twenty frames are about a third of a second, enough for 'a' but not for 'b'. The second
    // group waits for all of the first, although its own delays are 0.
    play(manager, 20);
    EXPECT_EQ(heard, "a");
    play(manager, 20);
    EXPECT_EQ(heard, "abcd");
    EXPECT_EQ(node->useCount(), 2) << "held by its parent and, once, by the manager";
}

TEST_F(CustomActions, ManagerMovesOnFromRemovedNodesAndStoppedActions) {
    Lib_ActionManager manager;
    const Weak<Node> leaving = show(Node::create());
    // This reference keeps the action object alive after it is stopped, so the manager has to
    // notice the stop itself and not wait for the object to go.
    const auto heldElsewhere = act::delay(100);
    manager.addAction(leaving, act::delay(100));
    manager.addAction(node, heldElsewhere);
    manager.runAction();
    manager.addAction(node, act::hide());
    manager.runAction();
    play(manager, 5);
    EXPECT_TRUE(node->isVisible());
    leaving->removeFromParent();
    node->stopAllActions();
    play(manager, 5);
    EXPECT_FALSE(leaving);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(GridEffects, SplitRowsSetOffFromTheBottom) {
    const auto split = vosk::MySplitRows::create(1, 4);
    show(quarters())->runAction(split);
    step(31);
    // The second row from the bottom has moved right by 18.75. The centre of its first cell, at
    // 12.5, is uncovered, and the next, at 37.5, shows what was at 18.75: hence ".bbw".
    EXPECT_NEAR(split->grid()->tile(0, 1).topLeft.x, 18.75, 0.01);
    EXPECT_EQ(cells(4, 4), "rrgg rrgg .bbw ..bb");
    EXPECT_FALSE(vosk::MySplitRows::create(1, 0));
}

TEST_F(GridEffects, SolidGridHidesBacksAndLeavesNoStateBehind) {
    const auto grid = vosk::Lib_Grid3D::create({2, 1}, {100, 100}, false);
    show(quarters())->setDrawWrapper(grid);
    EXPECT_EQ(cells(), "rg bw");
    // The right half folded over the left one shows its back.
    for (const int row : {0, 1}) grid->setVertex(2, row, grid->originalVertex(0, row));
    // A negative scale turns the box's winding round. If the grid left face culling switched on,
    // this box would vanish too.
    const auto mirrored = box({100, 0, 50, 50}, kYellow);
    mirrored->setAnchor({0, 0});
    mirrored->setScaleX(-1);
    show(mirrored);
    EXPECT_EQ(cells(), "r. by");
}
