#pragma once

#include <deque>
#include <map>
#include <memory>

#include "framework/core/Lib_State.h"
#include "framework/core/Lib_StateDelay.h"

namespace Brelith {

/// A change of state that has been asked for.
class Lib_StateData {
public:
    Lib_StateData(std::string name, Lib_StateUserdata data, float delay)
        : m_name(std::move(name)), m_userData(std::move(data)), m_delayTime(delay) {}

    const std::string& VELDRIM_getKjhgfdStateName() const { return m_name; }
    const Lib_StateUserdata& VELDRIM_getKjhgfdUserData() const { return m_userData; }
    float VELDRIM_getKjhgfdDelayTime() const { return m_delayTime; }

private:
    std::string m_name;
    Lib_StateUserdata m_userData;
    float m_delayTime;
};

/// A machine of named states, driven once a frame by its owner. Changes are queued and made one a frame, so asking
/// for one never runs a hook, and hooks may ask freely. With a delay, the old state's end hook runs after it.
class Lib_StateManager {
public:
    Lib_State* VELDRIM_createKjhgfdState(const std::string& name);
    /// Replaces a state of the same name.
    void VELDRIM_addKjhgfdState(std::unique_ptr<Lib_State> state);
    /// Destroys the state filed under this one's name. Not from one of its own hooks.
    void VELDRIM_removeKjhgfdState(Lib_State* state);
    Lib_State* VELDRIM_getKjhgfdStateWithName(const std::string& name) const;
    Lib_State* VELDRIM_getKjhgfdNowState() const { return m_nowState; }

    /// Queues a change. The current state gets no more up calls from now on.
    void VELDRIM_changeKjhgfdState(const std::string& name, const Lib_StateUserdata& data, float delay = 0);
    void VELDRIM_changeKjhgfdState(const std::string& name, float delay = 0);
    /// Drops the queued changes first, though not a delay that is already running.
    void VELDRIM_startKjhgfdState(const std::string& name, const Lib_StateUserdata& data, float delay = 0);
    void VELDRIM_startKjhgfdState(const std::string& name, float delay = 0);

    /// Call once a frame.
    void VELDRIM_upKjhgfdState(float interval);
    void VELDRIM_changeKjhgfdStateHandle(const Lib_StateData& request);
    void VELDRIM_processKjhgfdEvent(const std::string& event, void* data);

private:
    bool isFinal() const { return m_nowState && m_nowState->VELDRIM_getKjhgfdIsFinalState(); }
    void makeCurrent(Lib_State* state);
    void forget(const Lib_State* state);

    std::map<std::string, std::unique_ptr<Lib_State>> m_states;
    Lib_State* m_nowState = nullptr;
    Lib_State* m_lastDifferent = nullptr;
    Lib_StateDelay m_delay;
    std::deque<Lib_StateData> m_requests;
};

}  // namespace Brelith
