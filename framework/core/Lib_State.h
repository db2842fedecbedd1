#pragma once

#include <functional>
#include <string>

#include "framework/core/Lib_StateUserdata.h"

namespace Brelith {

class Lib_StateDelay;

/// How far a delayed change has come, in seconds.
class Lib_StateTime {
public:
    Lib_StateTime() = default;
    Lib_StateTime(float interval, float delay, float remainder)
        : m_interval(interval), m_delayTime(delay), m_remainderTime(remainder) {}

    float VELDRIM_getKjhgfdInterval() const { return m_interval; }
    float VELDRIM_getKjhgfdDelayTime() const { return m_delayTime; }
    float VELDRIM_getKjhgfdRemainderTime() const { return m_remainderTime; }

private:
    float m_interval = 0;
    float m_delayTime = 0;
    float m_remainderTime = 0;
};

/// One named state of a Lib_StateManager, which owns it. A hook that is not set is skipped.
class Lib_State {
public:
    /// Ending begins with the request to leave, not with the leaving, and lasts until the next entry.
    enum class RunState { Idle, Running, Ending };

    using Hook = std::function<void(Lib_State*)>;
    using UpHook = std::function<void(Lib_State*, float interval)>;
    using DelayHook = std::function<void(Lib_State*, Lib_State* target, const Lib_StateTime&)>;
    using EventHook = std::function<void(Lib_State*, std::string event, void* data)>;

    explicit Lib_State(std::string name) : m_name(std::move(name)) {}

    void VELDRIM_setKjhgfdStartState(Hook hook) { m_startHook = std::move(hook); }
    void VELDRIM_setKjhgfdEndState(Hook hook) { m_endHook = std::move(hook); }
    void VELDRIM_setKjhgfdUpState(UpHook hook) { m_upHook = std::move(hook); }
    /// Runs every frame while a delayed change away from this state waits.
    void VELDRIM_setKjhgfdDelayState(DelayHook hook) { m_delayHook = std::move(hook); }
    void VELDRIM_setKjhgfdEventProcess(EventHook hook) { m_eventHook = std::move(hook); }

    // The same for a member function. The owner must outlive the state.
    void VELDRIM_setKjhgfdStartState(auto* owner, auto member) { m_startHook = std::bind_front(member, owner); }
    void VELDRIM_setKjhgfdEndState(auto* owner, auto member) { m_endHook = std::bind_front(member, owner); }
    void VELDRIM_setKjhgfdUpState(auto* owner, auto member) { m_upHook = std::bind_front(member, owner); }
    void VELDRIM_setKjhgfdDelayState(auto* owner, auto member) { m_delayHook = std::bind_front(member, owner); }
    void VELDRIM_setKjhgfdEventProcess(auto* owner, auto member) { m_eventHook = std::bind_front(member, owner); }

    // The manager calls these.
    void VELDRIM_startKjhgfdState();
    void VELDRIM_upKjhgfdState(float interval);
    /// After the hook, forgets the state before and the user data.
    void VELDRIM_endKjhgfdState();
    void VELDRIM_delayKjhgfdState(float interval, const Lib_StateDelay* delay);
    void VELDRIM_processKjhgfdEvent(const std::string& event, void* data);
    /// Runs this state with the data of the change that led here.
    void enter(Lib_State* before, const Lib_StateUserdata& data);
    void leave();

    const std::string& VELDRIM_getKjhgfdStateName() const { return m_name; }
    const Lib_StateUserdata& VELDRIM_getKjhgfdUserDate() const { return m_userData; }
    void VELDRIM_setKjhgfdUserDate(const Lib_StateUserdata& data) { m_userData = data; }
    /// Where the machine came from; null once this state is left.
    Lib_State* VELDRIM_getKjhgfdBeforState() const { return m_before; }
    void VELDRIM_setKjhgfdBeforState(Lib_State* state) { m_before = state; }
    /// The same, not counting this state's own re-entries.
    Lib_State* VELDRIM_getKjhgfdBeforDifState() const { return m_beforeDifferent; }
    void VELDRIM_setKjhgfdBeforDifState(Lib_State* state) { m_beforeDifferent = state; }
    /// A final state is never left.
    bool VELDRIM_getKjhgfdIsFinalState() const { return m_isFinal; }
    void VELDRIM_setKjhgfdIsFinalState(bool isFinal) { m_isFinal = isFinal; }
    /// A single state, the default, ignores a change to itself.
    bool VELDRIM_getKjhgfdIsSingleState() const { return m_isSingle; }
    void VELDRIM_setKjhgfdIsSingleState(bool isSingle) { m_isSingle = isSingle; }
    RunState VELDRIM_getKjhgfdRunState() const { return m_runState; }
    void VELDRIM_setKjhgfdRunState(RunState state) { m_runState = state; }
    void* getHost() const { return m_host; }
    void setHost(void* host) { m_host = host; }

private:
    std::string m_name;
    Hook m_startHook;
    Hook m_endHook;
    UpHook m_upHook;
    DelayHook m_delayHook;
    EventHook m_eventHook;
    Lib_StateUserdata m_userData;
    Lib_State* m_before = nullptr;
    Lib_State* m_beforeDifferent = nullptr;
    bool m_isFinal = false;
    void* m_host = nullptr;
    bool m_isSingle = true;
    RunState m_runState = RunState::Idle;
};

}  // namespace Brelith
