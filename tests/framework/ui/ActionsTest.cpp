/*
 * Drives UI actions and key-control objects by hand and compares what they did with exact values.
 * The action tests share the engine fixture: an action is started on a node or on the scene,
 * frames are moved on with step or advance, and the callbacks write into locals that are checked
 * at the end. Where the moment matters more than the frames, start and update are called directly.
 * The key-control tests need no running scene, so they use plain objects whose lifetime is set by
 * the references the test holds.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "framework/ui/Lib_CallFunc.h"
#include "framework/ui/Lib_ContinuousGrowth.h"
#include "framework/ui/Lib_KeyControl.h"
#include "framework/ui/Lib_KeyControlItem.h"
#include "framework/ui/Lib_Shake.h"
#include "framework/ui/Lib_ShakeM.h"
#include "tests/support/EngineTest.h"

using namespace Brelith;
using namespace engine;
using testing::ElementsAre;

using FrameworkActions = EngineTest;

TEST_F(FrameworkActions, AFollowUpChangesTheValueForLaterCallsAndCopies) {
    std::vector<std::string> calls;
    // The last argument gets the number by reference after the call has been made. Executing
    // reports "1" and raises the stored value to 2, so the clone taken afterwards reports "2".
    const auto action = Lib_CallFunc::create([&](double number) { calls.push_back(std::to_string(int(number))); }, 1,
                                             [](double& number) { ++number; });
    // This adds a second function beside the numeric one, and it is heard first: each run gives
    // "a" and then the number.
    action->initWithFunction([&](std::string text) { calls.push_back(text); }, "a");
    action->execute();
    scene().runAction(action->clone());
    // With an empty function the follow-up must not run either, so the expected list has no fifth
    // entry.
    scene().runAction(Lib_CallFuncNumber::create({}, 1, [&](double&) { calls.push_back("no function"); }));
    step();
    EXPECT_THAT(calls, ElementsAre("a", "1", "a", "2"));
}

TEST_F(FrameworkActions, AStoredNodeLivesUntilItsCall) {
    Weak<Node> received;
    const auto receive = [&](Node* node, int tag) {
        // A count of 1 shows that the action holds the last reference, since the temporary from
        // Node::create() is long gone. The scene has to take the node here for it to outlive the
        // call.
        EXPECT_EQ(node->useCount(), 1);
        node->setTag(tag);
        scene().addChild(node);
        received = node;
    };
    scene().runAction(act::sequence(act::delay(0.1f), Lib_TCallFunc2<Node*, int>::create(receive, Node::create(), 7)));
    advance(0.2);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->tag(), 7);
}

TEST_F(FrameworkActions, AGrowingNumberNeverPassesItsEnd) {
    const Ref<Text> label = Text::create();
    // Calling update directly allows times beyond 1, which shows whether the action itself stops
    // at its end value.
    const auto shownAt = [&](const Ref<Action>& growth, float t) {
        growth->start(label);
        growth->update(t);
        return label->text();
    };
    // Half way from 100 to 40 is 100 - 60 * 0.5 = 70. At 1.2 an unlimited growth would show 28
    // instead of 40.
    EXPECT_EQ(shownAt(Lib_ContinuousGrowth::create(1, 100, 40), 0.5f), "70");
    EXPECT_EQ(shownAt(Lib_ContinuousGrowth::create(1, 100, 40), 1.2f), "40");
    EXPECT_EQ(shownAt(Lib_ContinuousGrowth::create(1, 0, 1, false), 1.2f), "1.000000");
    EXPECT_EQ(shownAt(Lib_ContinuousGrowth::create(0, 3, 5), 1), "5");
    // A float cannot hold 123456789 (the nearest is 123456792), so the end value must survive in a
    // wider type.
    EXPECT_EQ(shownAt(Lib_ContinuousGrowth::create(1, 0, 123456789), 1), "123456789");
}

TEST_F(FrameworkActions, AShakeChangesSidesAtItsFrequency) {
    Node* node = show(Node::create());
    node->runAction(Lib_Shake::create(1, {8, 0}, 12.5f));
    std::vector<float> places{0};
    runUntil([&] {
        if (node->position().x != places.back()) places.push_back(node->position().x);
        return node->runningActionCount() == 0;
    });
    // At 12.5 changes a second, one second gives about 12 places, plus the 0 at the start and the
    // 0 at the end.
    EXPECT_NEAR(places.size(), 12 + 2, 1);
    // Neighbouring places on opposite sides have a negative product. The first and last entries
    // are left out because they are 0.
    for (std::size_t i = 2; i + 1 < places.size(); ++i) EXPECT_LT(places[i] * places[i - 1], 0) << i;
    EXPECT_EQ(places.back(), 0);
}

TEST_F(FrameworkActions, ExtraNodesShareTheShakenNodesPlace) {
    Node* node = show(Node::create());
    Node* extra = show(Node::create());
    node->setPosition(50, 60);
    const Ref<Lib_ShakeM> shake = Lib_ShakeM::createWithStrength(0.2f, 4, 0);
    shake->addTargetNode(extra);
    node->runAction(shake);
    step(3);
    EXPECT_EQ(extra->position(), node->position());
    // A strength of 4 sideways and 0 upwards keeps x within 46 to 54 and y at 60. The check
    // against 50 proves that the shake has begun.
    EXPECT_TRUE(Rect(46, 60, 8, 0).contains(node->position()) && node->position().x != 50);
    advance(0.3);
    EXPECT_EQ(extra->position(), Vec2(50, 60));
}

namespace {

struct Clicker : Object {
    void onOk(Object* node) { clicked.push_back(node); }
    std::vector<Object*> clicked;
};

}  // namespace

TEST(KeyControl, OkNeedsABoundNode) {
    const Ref<Clicker> clicker = make<Clicker>();
    const Ref<Node> node = Node::create();
    const Ref<Lib_KeyControlItem> item = Lib_KeyControlItem::create();
    item->VELDRIM_setKjhgfdKeyOkCallFunc(clicker.get(), &Clicker::onOk);
    // Nothing is bound yet, so this click is dropped and the list below holds one node, not two.
    item->click();
    item->VELDRIM_setKjhgfdBindNode(node);
    item->click();
    EXPECT_THAT(clicker->clicked, ElementsAre(node.get()));
    EXPECT_EQ(node->component("Lib_KeyControlItem"), item.get());
}

TEST(KeyControl, AnItemGoesWithItsNodeAndClearsTheLinkThatFacedIt) {
    const Ref<Lib_KeyControlItem> neighbour = Lib_KeyControlItem::create();
    const Ref<Lib_KeyControlItem> other = Lib_KeyControlItem::create();
    neighbour->VELDRIM_setKjhgfdKeyControlItem(DirLeft, other);
    neighbour->VELDRIM_setKjhgfdKeyControlItem(DirUp, other);
    // The new item is held by its temporary node, so both go together. Its right link leads to the
    // neighbour, whose left link is therefore the facing one and must end up null, while the
    // upward link stays.
    Lib_KeyControlItem::create(Node::create())->VELDRIM_setKjhgfdKeyControlItem(DirRight, neighbour);
    Object::collect();
    EXPECT_EQ(neighbour->VELDRIM_getKjhgfdKeyControlItem(DirLeft), nullptr);
    EXPECT_EQ(neighbour->VELDRIM_getKjhgfdKeyControlItem(DirUp), other.get());
}

TEST(KeyControl, RemovingAStrangerChangesNothing) {
    const Ref<Node> node = Node::create();
    Lib_KeyControl control;
    control.addKeyDelegate(node);
    control.VELDRIM_removeKjhgfdKeyDelegate(Node::create());
    EXPECT_TRUE(control.contains(node));
    control.VELDRIM_removeKjhgfdKeyDelegate(node);
    EXPECT_FALSE(control.contains(node));
}
