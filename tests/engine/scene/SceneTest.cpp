/*
 * Checks the scene tree and what surrounds it: coordinates, the view, the order and memory of
 * nodes, changes of scene, and touches. The geometry and tree tests call nodes directly, while
 * those on Scenes drive the shared Director through simulated time. There, hooks on each scene
 * append to one trace string, and a test compares the events that arrived since it last looked.
 * Changes asked of the Director take effect only as time advances, so a test has to advance before
 * it reads the trace.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Scenes : public EngineTest {
protected:
    template <class T = Scene>
    Ref<T> traced(const std::string& name) {
        // The hooks copy the name, as they run long after this call has returned, but write to the
        // fixture's trace through this, so the fixture has to outlive them.
        Ref<T> node = T::create();
        node->setOnEnter([=, this] { trace += " enter:" + name; });
        node->setOnStart([=, this] { trace += " start:" + name; });
        node->setOnFinish([=, this] { trace += " finish:" + name; });
        node->setOnExit([=, this] { trace += " exit:" + name; });
        return node;
    }
    std::string traceAfter(double seconds) {
        advance(seconds);
        // Taking the string also empties it, so each check sees only the events since the one
        // before.
        return std::exchange(trace, "");
    }

    Director& director = Director::instance();
    std::string trace;
};

TEST(Geometry, ChildrenStartAtTheParentsCornerAndTurnClockwise) {
    const Ref<Node> parent = Node::create(), child = Node::create();
    parent->setContentSize({100, 40});
    parent->setAnchor(kAnchorCenter);
    parent->setPosition(200, 200);
    parent->addChild(child);
    // The centre is at (200, 200), so the corner lies half the size away: 200 - 50 and 200 - 20.
    // Turned clockwise by 90 degrees, the offset (-50, -20) becomes (-20, 50), which gives (180,
    // 250).
    EXPECT_EQ(child->localToWorld({}), Vec2(150, 180));
    parent->setRotation(90);
    EXPECT_NEAR(child->localToWorld({}).distance({180, 250}), 0, 0.001);
    EXPECT_NEAR(child->worldToLocal({180, 250}).length(), 0, 0.001);

    parent->setRotation(0);
    parent->setIgnoreAnchorForPosition(true);
    parent->setScale(0.5f);
    // The position now names the corner, but scaling still works around the anchor, at (250, 220).
    // Half of 100 by 40 around that point starts at (225, 210).
    EXPECT_EQ(parent->boundingBox(), Rect(225, 210, 50, 20));
    parent->setScale(0);
    // At scale 0 the transform has no inverse, so even the anchor point itself must count as
    // outside.
    EXPECT_FALSE(parent->containsWorldPoint({250, 220}));
}

TEST(Geometry, TheViewFitsEveryShapeOfFrameAndKeepsItsAimWhenResized) {
    struct Case {
        Size frame;
        float referenceWidth;
        Size visible;
    };
    // One unit is referenceWidth / 1136 pixels. For the third frame 1920 / 1136 = 1.69, so 2340
    // pixels show 1384.5 units and 1080 show 639. The wider frame thus sees more to the side, not
    // a larger picture.
    for (const Case& one : {Case{{2048, 1536}, 2048, {1136, 852}}, Case{{1920, 1080}, 1920, {1136, 639}},
                            Case{{2340, 1080}, 1920, {1384.5f, 639}}}) {
        View view;
        view.setFrameSize(one.frame);
        view.setReferenceSize({one.referenceWidth, one.frame.height});
        view.setDesignResolution({1136, 852}, ResolutionPolicy::FollowWidth);
        // Height that does not fit is cut equally above and below: (852 - 639) / 2 = 106.5.
        EXPECT_EQ(view.visibleRect(), Rect({0, (852 - one.visible.height) / 2}, one.visible));
        EXPECT_EQ(view.initialDesignSize(), Size(1136, 852));

        // Only the surface shrinks, to half the height. The picture keeps its shape at half size
        // and is centred, which leaves a quarter of the width empty on either side. Pixels count
        // from the top, so height / 2 is its lower edge.
        view.setSurfaceSize({one.frame.width, one.frame.height / 2});
        const Vec2 bottomLeft{one.frame.width / 4, one.frame.height / 2};
        EXPECT_NEAR(view.pixelToWorld(bottomLeft).distance(view.visibleRect().origin()), 0, 0.01);
    }
}

TEST(Tree, ChildrenAreOrderedByZThenArrivalAndFoundDepthFirst) {
    const Ref<Node> root = Node::create();
    for (const auto& [name, z] : {std::pair{"b", 0}, {"d", 1}, {"c", 0}, {"a", -1}})
        root->addChild(Node::create(), z, name);
    root->find("a")->addChild(Node::create(), 0, "d");
    std::string order;
    for (const Node* child : root->children()) order += child->name();
    EXPECT_EQ(order, "abcd");
    // Depth first, the "d" inside "a" comes before the root's own child of that name, because "a"
    // is the first child by z.
    EXPECT_EQ(root->find("d")->parent()->name(), "a");
    // A node that was never given a tag does not answer to 0.
    EXPECT_EQ(root->childByTag(0), nullptr);

    root->setOpacity(0);
    EXPECT_EQ(root->find("a")->displayedOpacity(), 255);
    root->setCascadeOpacity(true);
    EXPECT_EQ(root->find("a")->displayedOpacity(), 0);
}

/// A node of its own size, which it fills with its own mark.
template <std::size_t kBytes>
class Padded : public Node {
public:
    // The whole payload carries the mark, so a neighbour's write into any part of it is noticed.
    void mark(std::uint8_t mark) { m_payload.fill(mark); }
    bool isMarked(std::uint8_t mark) const {
        return std::ranges::all_of(m_payload, [mark](std::uint8_t byte) { return byte == mark; });
    }

private:
    std::array<std::uint8_t, kBytes> m_payload{};
};

// Over several chunks of the nodes' heap, with blocks freed and taken again, and nodes too big for it.
TEST(Tree, EveryNodeHasABlockOfItsOwnOnACacheLineWhateverItsSize) {
    struct Made {
        Ref<Node> node;
        std::size_t size;
        std::function<bool(std::uint8_t)> isMarked;
    };
    std::vector<Made> made;
    // The size comes in as a type, so that the lambda can deduce it as a constant.
    const auto make = [&]<std::size_t kBytes>(std::integral_constant<std::size_t, kBytes>) {
        const auto node = makeNode<Padded<kBytes>>();
        // Taken before the push, the mark equals the node's index modulo 256, which is what the
        // check below expects.
        node->mark(static_cast<std::uint8_t>(made.size()));
        made.push_back(
            {node, sizeof(Padded<kBytes>), [node = node.get()](std::uint8_t mark) { return node->isMarked(mark); }});
    };
    const auto makeRound = [&] {
        for (int i = 0; i < 400; ++i) {
            make(std::integral_constant<std::size_t, 8>{});
            make(std::integral_constant<std::size_t, 300>{});
            make(std::integral_constant<std::size_t, 1500>{});
            make(std::integral_constant<std::size_t, 4000>{});
        }
    };
    makeRound();
    // Sizes repeat every four nodes and every third is released, so blocks of all four sizes come
    // free.
    for (std::size_t i = 0; i < made.size(); i += 3) made[i].node = nullptr;
    // Runs before the second round so that the released nodes are gone and their blocks can be
    // taken again.
    Object::collect();
    makeRound();

    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> spans;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (!made[i].node) continue;
        const auto start = reinterpret_cast<std::uintptr_t>(made[i].node.get());
        EXPECT_EQ(start % NodeHeap::kLine, 0u);
        EXPECT_TRUE(made[i].isMarked(static_cast<std::uint8_t>(i))) << "node " << i << " was written over";
        spans.emplace_back(start, start + made[i].size);
    }
    std::ranges::sort(spans);
    // Sorted by start, it is enough to compare neighbours: if no block reaches into the next, no
    // two overlap.
    for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first);
}

TEST(Tree, ANodeGivenNoNameOrValuesReadsAsUnsetAndIsFoundByTheEmptyName) {
    const Ref<Node> root = Node::create(), plain = Node::create(), named = Node::create();
    root->addChild(named, 0, "named");
    root->addChild(plain);
    named->setUserNumber(2.5);
    named->setUserText("crop");
    EXPECT_EQ(plain->name(), "");
    EXPECT_EQ(plain->userNumber(), 0);
    EXPECT_EQ(plain->userText(), "");
    EXPECT_EQ(plain->userObject(), nullptr);
    EXPECT_EQ(plain->component("any"), nullptr);
    EXPECT_EQ(plain->drawWrapper(), nullptr);
    EXPECT_EQ(root->childByName(""), plain.get());
    EXPECT_EQ(root->find("named"), named.get());
    // Read as an integer, 2.5 loses its fraction.
    EXPECT_EQ(named->userInt(), 2);

    named->setName("");
    named->setUserText("");
    // Both children are nameless now, and the search gives the first in order, which is the one
    // added first.
    EXPECT_EQ(root->childByName(""), named.get());
    EXPECT_EQ(named->userText(), "");
    EXPECT_EQ(root->find("named"), nullptr);
}

TEST_F(Scenes, StartAndFinishEncloseATransitionAndAlsoFireWithoutOne) {
    director.replaceScene(traced("A"));
    // Replacing only asks for the change; the scene enters when time next advances.
    EXPECT_EQ(trace, "");
    EXPECT_EQ(traceAfter(0.1), " enter:A start:A");
    director.runningScene()->addChild(traced<Node>("n"), 0, 7);
    director.runningScene()->removeChildByTag(7);
    EXPECT_EQ(traceAfter(0.1), " enter:n start:n finish:n exit:n");

    director.replaceScene(make<Transition>(1.0f, traced("B")));
    // The old scene finishes as the transition begins but exits only at its end, and the new one
    // enters at once but starts only when the transition is over.
    EXPECT_EQ(traceAfter(0.5), " finish:A enter:B");
    EXPECT_EQ(traceAfter(1), " exit:A start:B");
    director.end();
    EXPECT_EQ(traceAfter(0.1), " finish:B exit:B");
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(Scenes, AReplaceDuringATransitionNeverInstallsTheStaleScene) {
    director.replaceScene(traced("A"));
    traceAfter(0.1);
    // Counted with one plain scene running, the same situation as at the end, so a transition or
    // scene left behind would raise the number.
    const size_t objects = Object::liveCount();
    director.replaceScene(make<Transition>(1.0f, traced("B")));
    traceAfter(0.5);
    director.replaceScene(traced("C"));
    // B had entered but not started, so it exits without a finish, and A finished when the
    // transition began. B must not start, though its transition would have ended within these two
    // seconds.
    EXPECT_EQ(traceAfter(2), " exit:A exit:B enter:C start:C");
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(Scenes, APausedSceneUnderAPushedOneKeepsItsActionsAndSkipsStartAndFinish) {
    const Ref<Scene> below = traced("A");
    director.replaceScene(below);
    below->runAction(act::after(1, [this] { trace += " rang"; }));
    traceAfter(0.1);
    below->setGamePaused(true);
    director.pushScene(Scene::create());
    // The action is due 0.9 s from here, but two seconds under another scene do not bring it on.
    // It rings after the pop, with enter but no second start.
    EXPECT_EQ(traceAfter(2), " exit:A");
    director.popScene();
    EXPECT_EQ(traceAfter(2), " enter:A rang");

    director.pushScene(Scene::create());
    step();
    director.clearSceneStack();
    EXPECT_EQ(director.sceneCount(), 1);
    // Clearing the stack keeps one scene and also lifts its pause.
    EXPECT_FALSE(below->isGamePaused());
    traceAfter(0.1);
}

TEST_F(Scenes, ASwallowingLayerIsServedBeforeTheSceneAndAStillPointerSendsNoMove) {
    const auto listener = make<InputListener>();
    listener->onTouchesBegan = [this](const TouchList&) { trace += " began"; };
    listener->onTouchesMoved = [this](const TouchList&) { trace += " moved"; };
    listener->onTouchesEnded = [this](const TouchList&) { trace += " ended"; };
    Input::instance().add(listener, &scene());
    // This move comes before any touch is down, and the later one ends where the touch already is,
    // so neither counts as moved.
    touchMove({500, 400});
    touchDown({400, 400});
    touchMove({400, 400});
    touchUp({400, 400});
    EXPECT_EQ(traceAfter(0.1), " began ended");

    Layer* cover = show(Layer::create());
    // The layer has no listener of its own here; enabling touch is enough to keep the tap from the
    // scene beneath until the layer is removed.
    cover->setTouchEnabled(true);
    tap(Vec2{400, 400});
    EXPECT_EQ(traceAfter(0.1), "");
    cover->removeFromParent();
    tap(Vec2{400, 400});
    EXPECT_EQ(traceAfter(0.1), " began ended");
}

}  // namespace
