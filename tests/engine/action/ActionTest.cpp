/*
 * Small action trees run on a node while the tests step frames by hand and look at what is left:
 * the letters that note() gathered in a shared string, and the node's position, rotation, scale or
 * visibility. The order of the letters shows the order in which the actions ran. Many expected
 * values rest on one rule: the first tick of a newly started action counts no time, so a run of n
 * frames moves it by n - 1 of them.
 */
#include "engine/action/Actions.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Actions : public EngineTest {
protected:
    Ref<Action> note(const std::string& word) {
        return act::call([this, word] { notes += word; });
    }

    Ref<Node> node = show(Node::create());
    std::string notes;
};

// The node stays hidden throughout, so the "a" also shows that actions run on an invisible node.
// After half a second in the scene, removal drops the rest of the sequence and the timer, and
// adding the node again brings neither back.
TEST_F(Actions, WaitOutsideASceneRunWhileHiddenAndDieWithTheirNode) {
    const Ref<Node> loose = Node::create();
    loose->setVisible(false);
    loose->runAction(act::sequence(note("a"), act::delay(1), note("b")));
    loose->schedule("tick", 1, [this](float) { notes += "t"; });
    advance(2);
    EXPECT_EQ(notes, "");
    node->addChild(loose);
    advance(0.5);
    loose->removeFromParent();
    node->addChild(loose);
    advance(2);
    EXPECT_EQ(notes, "a");
}

TEST_F(Actions, MovesOnOneNodeAddUpAndALoneOneEndsExactly) {
    node->runAction(act::moveTo(0.3f, {100, 0}));
    node->runAction(act::jumpBy(0.5f, {0, 70}, 40, 2));
    advance(1);
    EXPECT_NEAR(node->position().distance({100, 70}), 0, 0.001);

    // Neither number has an exact float form, so adding a rounded difference to the start could
    // miss the target by a little. The exact comparison below allows no such miss.
    node->runAction(act::elasticOut(act::moveTo(0.37f, {0.1f, 649.3f}), 0.8f));
    advance(1);
    EXPECT_EQ(node->position(), Vec2(0.1f, 649.3f));
}

TEST_F(Actions, ALongFrameCompletesEveryChildInOrderButTheFirstTickIgnoresIt) {
    node->runAction(act::sequence(note("a"), act::moveBy(0.1f, {10, 0}), act::delay(0), note("b"),
                                  act::together(note("c"), act::moveBy(0.2f, {5, 0}), note("d")),
                                  act::repeat(act::sequence(act::moveBy(0.1f, {1, 0}), note("e")), 2),
                                  act::repeat(note("never"), 0), act::repeat(note("f"), 3)));
    // Ten seconds is longer than the whole sequence. The first step still runs only the leading
    // call, and the second finishes everything: 10 + 5 + 1 + 1 = 17.
    setFrameSeconds(10);
    step();
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(node->position().x, 0);
    step();
    EXPECT_EQ(notes, "abcdeefff");
    EXPECT_FLOAT_EQ(node->position().x, 17);
    EXPECT_EQ(node->runningActionCount(), 0);
}

// The direct call notes one "x" and each of the three steps one more. If a zero delay fired at
// once, the function would call itself without end.
TEST_F(Actions, AZeroDelayNeverFiresInsideItsCallerEvenWhenThatIsAnAction) {
    std::function<void()> again = [&] {
        notes += "x";
        node->runAction(act::after(0, again));
    };
    again();
    step(3);
    EXPECT_EQ(notes, "xxxx");
}

TEST_F(Actions, ANodeMayRemoveItselfInItsOwnAction) {
    const Weak<Node> watch = node;
    // The note right after the removal still runs, as it falls in the same step. The delay needs
    // another step, which never comes, and the node's second action is dropped with it.
    node->runAction(act::sequence(act::removeSelf(), note("same instant"), act::delay(0.1f), note(" later")));
    node->runAction(note(" other"));
    node.reset();
    advance(1);
    EXPECT_EQ(notes, "same instant");
    EXPECT_FALSE(watch);
}

// With frames of 0.1 s the actions have run for 0, 0.1, 0.2 and 0.3 s. The first ends in the third
// step, having needed 0.15 s, and the fourth step still hears "b" because the action that stops it
// comes later in the order. The new "d" is queued behind "c", hence "cdcd".
TEST_F(Actions, ANodeStepsItsActionsInStartOrderAsTheyEndStopAndStart) {
    const auto each = [this](float seconds, char letter) {
        return act::tween(seconds, [this, letter](Node&, float) { notes += letter; });
    };
    node->runAction(each(0.15f, 'a'));
    Action* b = node->runAction(each(1, 'b'));
    // Ends the first from inside a later one's step, and starts another, which waits for the next frame.
    node->runAction(act::sequence(act::delay(0.25f), act::call([&] {
                                      node->stopAction(b);
                                      node->runAction(each(1, 'd'));
                                  })));
    node->runAction(each(1, 'c'));
    setFrameSeconds(0.1f);
    step(4);
    EXPECT_EQ(notes, "abcabcabcbc");
    notes.clear();
    step(2);
    EXPECT_EQ(notes, "cdcd");
    EXPECT_EQ(node->runningActionCount(), 2);
}

TEST_F(Actions, TheStopHookRunsOnRemovalInsideComposites) {
    // One turn lasts 2 s, so 2.25 s is a quarter into the second blink, with the node hidden. The
    // stop has to reach the blink through three composites to make it visible again.
    node->runAction(act::tagged(5, act::forever(act::sequence(act::together(act::blink(1, 1)), act::delay(1)))));
    advance(2.25);
    ASSERT_FALSE(node->isVisible());
    node->stopActionByTag(5);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, ForeverLosesNoTimeBetweenTurns) {
    node->runAction(act::forever(act::rotateBy(0.25f, 25)));
    setFrameSeconds(0.1f);
    // The first step counts no time, so 100 frames give 10 s, or 40 turns of 25 degrees. If each
    // turn waited for a fresh frame, it would take 0.3 s and the sum would fall well short.
    step(101);
    EXPECT_NEAR(node->rotation(), 1000, 0.1);
}

TEST_F(Actions, TargetsAreAbsoluteAndStartValuesAreReadAtTheStart) {
    const Ref<Action> flight = act::together(act::bezierTo(1, {0, 90}, {90, 90}, {90, 0}), act::rotateTo(1, 720),
                                             act::rotate3DTo(1, {0, 720, 720}), act::scaleBy(1, 2));
    node->setPosition(10, 10);
    node->setScale(3);
    // The action was built before the node got its position and scale. It reads them only now, so
    // scaling by 2 gives 3 * 2 = 6, while the bezier ends at (90, 0) wherever it began.
    node->runAction(flight->clone());
    setFrameSeconds(0.5f);
    step(2);
    // Halfway to 720 is 360: the angle is not reduced to the shortest way round.
    EXPECT_FLOAT_EQ(node->rotation3D().y, 360);
    step();
    EXPECT_EQ(node->position(), Vec2(90, 0));
    EXPECT_FLOAT_EQ(node->rotation(), 720);
    EXPECT_FLOAT_EQ(node->scale(), 6);
}

}  // namespace
