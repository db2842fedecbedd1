/*
 * Drives a state machine with three states frame by frame and compares the trace their hooks
 * leave. Changes are only requests: they wait in a queue, and each frame takes up at most one of
 * them. The fixture starts A, runs one frame and throws that trace away, so each test begins with
 * A running.
 */
#include <gtest/gtest.h>

#include "framework/core/Lib_StateManager.h"

using namespace Brelith;

namespace {

/// States A, B and C, which leave a trace: "+A" for a start, "A" for an update, "-A" for an end, "~A" for a delay.
class StateMachine : public testing::Test {
public:
    StateMachine() {
        for (const char* name : {"A", "B", "C"}) {
            Lib_State* state = machine.VELDRIM_createKjhgfdState(name);
            state->VELDRIM_setKjhgfdStartState(this, &StateMachine::onStart);
            state->VELDRIM_setKjhgfdUpState([this](Lib_State* self, float) { note("", self); });
            state->VELDRIM_setKjhgfdEndState([this](Lib_State* self) { note("-", self); });
            state->VELDRIM_setKjhgfdDelayState([this](Lib_State* self, Lib_State*, const Lib_StateTime& time) {
                note("~", self);
                remainder = time.VELDRIM_getKjhgfdRemainderTime();
            });
        }
        machine.VELDRIM_startKjhgfdState("A");
        run(1);
    }

    void onStart(Lib_State* state) { note("+", state); }
    void note(const char* mark, const Lib_State* state) { m_trace += mark + state->VELDRIM_getKjhgfdStateName(); }
    Lib_State* state(const char* name) const { return machine.VELDRIM_getKjhgfdStateWithName(name); }

    /// The trace of some frames of a quarter second, each ended by '|'.
    std::string run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // A quarter has an exact float form, so the remaining delay can be compared without a
            // tolerance.
            machine.VELDRIM_upKjhgfdState(0.25f);
            m_trace += '|';
        }
        return std::exchange(m_trace, {});
    }

    Lib_StateManager machine;
    float remainder = -1;

private:
    std::string m_trace;
};

}  // namespace

TEST_F(StateMachine, ChangesAreMadeOneAFrameInTheOrderAsked) {
    // Asking for the state that already runs is ignored and costs no frame: the next frame goes
    // straight to B.
    machine.VELDRIM_changeKjhgfdState("A");
    machine.VELDRIM_changeKjhgfdState("B", Lib_StateUserdata("for B"));
    machine.VELDRIM_changeKjhgfdState("C");
    // One frame ends the old state, starts the new one and updates it; C has to wait for the next
    // frame.
    EXPECT_EQ(run(1), "-A+BB|");
    EXPECT_EQ(state("B")->VELDRIM_getKjhgfdUserDate().getUserString(), "for B");
    EXPECT_EQ(run(2), "-B+CC|C|");
    // The data belongs to the stay in the state and is emptied on leaving it.
    EXPECT_EQ(state("B")->VELDRIM_getKjhgfdUserDate().getUserString(), "");
    EXPECT_EQ(state("C")->VELDRIM_getKjhgfdBeforState(), state("B"));
}

TEST_F(StateMachine, ADelayedChangeEndsTheOldStateOnlyAfterTheDelay) {
    machine.VELDRIM_changeKjhgfdState("B", 0.5f);
    // The first frame only takes up the request. The second calls the delay hook with 0.5 - 0.25 =
    // 0.25 left, and A gets no more updates meanwhile.
    EXPECT_EQ(run(2), "|~A|");
    EXPECT_EQ(remainder, 0.25f);
    machine.VELDRIM_changeKjhgfdState("C");
    // C was asked for during the delay and waits until B has been entered. The frame that ends the
    // delay starts B without updating it.
    EXPECT_EQ(run(3), "~A|-A+B|-B+CC|");
}

TEST_F(StateMachine, AHookMayStartAStateWhileItsOwnRequestIsInUse) {
    // This hook runs while the change to B is being carried out, so the request in use must
    // survive what the start does to the queue. The start discards the waiting requests, and C
    // follows one frame after B.
    state("A")->VELDRIM_setKjhgfdEndState([this](Lib_State*) { machine.VELDRIM_startKjhgfdState("C"); });
    machine.VELDRIM_changeKjhgfdState("B");
    machine.VELDRIM_changeKjhgfdState("dropped");
    EXPECT_EQ(run(3), "+BB|-B+CC|C|");
}

TEST_F(StateMachine, AFinalStateIsNeverLeftAndAnUnknownOneNeverEntered) {
    machine.VELDRIM_changeKjhgfdState("nowhere");
    // A is ended before the unknown name turns out to lead nowhere, which leaves the machine
    // without a current state.
    EXPECT_EQ(run(2), "-A||");

    state("B")->VELDRIM_setKjhgfdIsFinalState(true);
    machine.VELDRIM_changeKjhgfdState("B");
    machine.VELDRIM_changeKjhgfdState("C");
    run(1);
    machine.VELDRIM_changeKjhgfdState("A");
    // The requests for C and A have no effect, and B goes on with its updates.
    EXPECT_EQ(run(2), "B|B|");
}

TEST_F(StateMachine, ReenteringKeepsTheEarlierStateAndRemovalLeavesNoLinkToIt) {
    // Only with this flag off can B be entered again from itself.
    state("B")->VELDRIM_setKjhgfdIsSingleState(false);
    for (const char* name : {"B", "B", "C"}) {
        machine.VELDRIM_changeKjhgfdState(name);
        run(1);
    }
    // The second entry into B has B as its predecessor, but the last different state is still A.
    EXPECT_EQ(state("B")->VELDRIM_getKjhgfdBeforDifState(), state("A"));
    EXPECT_EQ(state("C")->VELDRIM_getKjhgfdBeforDifState(), state("B"));

    machine.VELDRIM_removeKjhgfdState(state("B"));
    // Both links of C pointed to B, and either would dangle if the removal left it.
    EXPECT_EQ(state("C")->VELDRIM_getKjhgfdBeforState(), nullptr);
    EXPECT_EQ(state("C")->VELDRIM_getKjhgfdBeforDifState(), nullptr);
    machine.VELDRIM_createKjhgfdState("C");
    // The new C has no hooks, so a letter in this trace could only come from the replaced one.
    EXPECT_EQ(run(1), "|");
}
