/*
 * The engine's basic services are driven one frame at a time, and most tests record what happened
 * as a string or a list whose order is the thing checked. Tasks, updates and timers all run from
 * step(), so nothing posted or scheduled is heard before the next one. Several callbacks change
 * the very list they are called from, by adding, removing or scheduling themselves again.
 */
#include "engine/core/Containers.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SharedLibrary.h"
#include "engine/core/TaskQueue.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using Core = EngineTest;

TEST_F(Core, AnObjectOutlivesItsLastHandleUntilTheFrameEndsAndCanBeTakenBack) {
    // Lets objects left over from earlier work go first, so that the count taken next is steady.
    step();
    const size_t before = Object::liveCount();
    String* dropped = String::create("dropped");
    Ref<String> rescued = String::create("rescued").get();
    const Weak<String> watchDropped = dropped;
    const Weak<String> watchRescued = rescued;
    EXPECT_EQ(dropped->text(), "dropped");
    // The object can still be read through the plain pointer, but a weak handle already counts it
    // as gone.
    EXPECT_FALSE(watchDropped);

    step();
    EXPECT_EQ(Object::liveCount(), before + 1);
    EXPECT_EQ(watchRescued->text(), "rescued");
    rescued.reset();
    step();
    EXPECT_EQ(Object::liveCount(), before);
    EXPECT_FALSE(watchRescued);
}

TEST_F(Core, ASetKeepsInsertionOrderAndNoDuplicates) {
    const Ref<Number> numbers[] = {Number::create(0), Number::create(1), Number::create(2)};
    SetOf<Number> set;
    // The second 2 is ignored and does not move the first, so the order is 2, 0, 1.
    for (const int i : {2, 0, 2, 1}) set.add(numbers[i]);
    std::vector<int> order;
    for (const Number* number : set) order.push_back(number->toInt());
    EXPECT_THAT(order, ElementsAre(2, 0, 1));
}

TEST_F(Core, ObserversComeAndGoDuringNestedPosts) {
    Notifications& center = Notifications::instance();
    // Only the addresses matter: they tell the observers apart.
    const int first = 0, second = 0, late = 0;
    std::string heard;
    center.observe(&first, "outer", [&](Payload payload) {
        heard += "first" + std::to_string(*payload.number()) + " ";
        EXPECT_EQ(payload.object(), nullptr);
        // An observer added during a post hears only later ones, and one removed during it is
        // skipped at once. The first post therefore gives "first7 nested " and the second just
        // "late ".
        center.observe(&late, "outer", [&](Payload) { heard += "late "; });
        center.remove(&second, "outer");
        center.remove(&first, "outer");
        center.post("inner", String::create("nested "));
    });
    center.observe(&second, "outer", [&](Payload) { heard += "second "; });
    center.observe(&second, "inner", [&](Payload payload) { heard += payload.object<String>()->text(); });
    Ref<Node> dying = Node::create();
    center.observe(dying, "outer", [&](Payload) { heard += "dead "; });
    dying.reset();

    const int seven = 7;
    center.post("outer", &seven);
    center.post("outer");
    EXPECT_EQ(heard, "first7 nested late ");
}

TEST_F(Core, TasksRunBeforeUpdatesAndUpdatesByPriority) {
    std::string order;
    const int a = 0, b = 0;
    // The timer is scheduled first and still runs last, after both updates. Among updates the
    // lower priority number goes first.
    Scheduler::instance().schedule(&a, "timer", 0, [&](float) { order += "timer "; });
    Scheduler::instance().scheduleUpdate(&a, 11, [&](float) { order += "late "; });
    Scheduler::instance().scheduleUpdate(&b, 0, [&](float) { order += "early "; });
    TaskQueue::instance().post([&] { order += "task "; });
    step();
    EXPECT_EQ(order, "task early late timer ");
}

/// Other threads may post far faster than frames can run what they post: a frame runs a share, the rest follows in
/// order, and what a task posts still waits for the next frame.
TEST_F(Core, AFloodOfTasksIsSpreadOverFramesInOrder) {
    constexpr int kTasks = 5000;
    constexpr size_t kMostInAFrame = 4096;
    std::vector<int> ran;
    for (int task = 0; task < kTasks; ++task) {
        TaskQueue::instance().post([&ran, task] {
            ran.push_back(task);
            // Posted from inside the first task, the -1 lands behind all 5000 tasks already
            // waiting.
            if (task == 0) TaskQueue::instance().post([&ran] { ran.push_back(-1); });
        });
    }
    step();
    EXPECT_GT(ran.size(), 0u);
    EXPECT_LT(ran.size(), kMostInAFrame);
    // The bound on frames makes a queue that has stalled fail the check below instead of looping
    // forever.
    for (int frames = 0; ran.size() < kTasks + 1 && frames < kTasks; ++frames) step();
    ASSERT_EQ(ran.size(), kTasks + 1u);
    for (int task = 0; task < kTasks; ++task) ASSERT_EQ(ran[task], task);
    EXPECT_EQ(ran.back(), -1);
}

TEST_F(Core, SchedulingTwiceLeavesOneEntryAndACallBackMayRearmOrDropItself) {
    Node* node = show(Node::create());
    int repeats = 0, shots = 0;
    // The second call replaces the first under the same name. Two entries would count 2 after the
    // first 0.15 s, not 1.
    for (int i = 0; i < 2; ++i) {
        node->schedule("repeat", 0.1f, [&](float) {
            if (++repeats == 3) node->unschedule("repeat");
        });
    }
    std::function<void(float)> shot = [&](float) {
        // A zero delay set from inside the callback waits for another frame, so one step gives one
        // shot.
        if (++shots < 2) node->scheduleOnce("once", 0, shot);
    };
    node->scheduleOnce("once", 0, shot);
    step();
    EXPECT_EQ(shots, 1);
    advance(0.15);
    EXPECT_EQ(repeats, 1);
    advance(1);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(shots, 2);
}

TEST_F(Core, ASecondsTimerKeepsTimeWithUnevenFrames) {
    int seconds = 0;
    show(Node::create())->schedule("clock", 1, [&](float) { ++seconds; });
    setFrameSeconds(0.3f);
    // About 30 s pass in frames of 0.3 s. A timer that threw away the remainder at each firing
    // would fire on every fourth frame, some 25 times, and not 30.
    step(102);
    EXPECT_EQ(seconds, 30);
}

// A library that can't be opened must not hand out whatever the game itself happens to have under that name.
TEST(SharedLibraries, FindTheirOwnFunctionsAndNoneWhenTheyCannotBeOpened) {
    using Length = std::size_t(const char*);
    Length* length = nullptr;
    EXPECT_TRUE(SharedLibrary("libc.so.6").find("strlen", length));
    EXPECT_EQ(length("four"), 4U);
    EXPECT_FALSE(SharedLibrary("libc.so.6").find("no_such_function_anywhere", length));
    EXPECT_FALSE(SharedLibrary("libnot-installed-anywhere.so.1").find("strlen", length));
    // It pointed to a real function after the first lookup, so a failed lookup must clear it.
    EXPECT_EQ(length, nullptr);
}

}  // namespace
