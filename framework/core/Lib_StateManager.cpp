#include "framework/core/Lib_StateManager.h"

namespace Brelith {

Lib_State* Lib_StateManager::VELDRIM_createKjhgfdState(const std::string& name) {
    auto state = std::make_unique<Lib_State>(name);
    Lib_State* created = state.get();
    VELDRIM_addKjhgfdState(std::move(state));
    return created;
}

void Lib_StateManager::VELDRIM_addKjhgfdState(std::unique_ptr<Lib_State> state) {
    if (!state) return;
    VELDRIM_removeKjhgfdState(state.get());
    const std::string name = state->VELDRIM_getKjhgfdStateName();
    m_states.emplace(name, std::move(state));
}

void Lib_StateManager::VELDRIM_removeKjhgfdState(Lib_State* state) {
    if (!state) return;
    const auto filed = m_states.find(state->VELDRIM_getKjhgfdStateName());
    if (filed == m_states.end()) return;
    forget(filed->second.get());
    m_states.erase(filed);
}

Lib_State* Lib_StateManager::VELDRIM_getKjhgfdStateWithName(const std::string& name) const {
    const auto found = m_states.find(name);
    return found == m_states.end() ? nullptr : found->second.get();
}

void Lib_StateManager::VELDRIM_changeKjhgfdState(const std::string& name, const Lib_StateUserdata& data, float delay) {
    if (isFinal()) return;
    if (m_nowState) {
        if (m_nowState->VELDRIM_getKjhgfdStateName() == name && m_nowState->VELDRIM_getKjhgfdIsSingleState()) return;
        m_nowState->VELDRIM_setKjhgfdRunState(Lib_State::RunState::Ending);
    }
    m_requests.emplace_back(name, data, delay);
}

void Lib_StateManager::VELDRIM_changeKjhgfdState(const std::string& name, float delay) {
    VELDRIM_changeKjhgfdState(name, Lib_StateUserdata(), delay);
}

void Lib_StateManager::VELDRIM_startKjhgfdState(const std::string& name, const Lib_StateUserdata& data, float delay) {
    m_requests.clear();
    VELDRIM_changeKjhgfdState(name, data, delay);
}

void Lib_StateManager::VELDRIM_startKjhgfdState(const std::string& name, float delay) {
    VELDRIM_startKjhgfdState(name, Lib_StateUserdata(), delay);
}

void Lib_StateManager::VELDRIM_upKjhgfdState(float interval) {
    if (m_delay.VELDRIM_getKjhgfdIsNeedDelayTime()) {
        if (!m_delay.VELDRIM_getKjhgfdCanChangelState()) return m_delay.VELDRIM_upKjhgfdState(interval);
        makeCurrent(m_delay.VELDRIM_getKjhgfdNewState());
        return m_delay.VELDRIM_changelKjhgfdState();
    }
    if (!m_requests.empty()) {
        // Off the queue first: a hook that starts a state empties it.
        const Lib_StateData request = std::move(m_requests.front());
        m_requests.pop_front();
        VELDRIM_changeKjhgfdStateHandle(request);
    }
    if (m_nowState && m_nowState->VELDRIM_getKjhgfdRunState() == Lib_State::RunState::Running) {
        m_nowState->VELDRIM_upKjhgfdState(interval);
    }
}

void Lib_StateManager::VELDRIM_changeKjhgfdStateHandle(const Lib_StateData& request) {
    if (isFinal()) return;
    const std::string& name = request.VELDRIM_getKjhgfdStateName();
    const Lib_StateUserdata& data = request.VELDRIM_getKjhgfdUserData();
    if (const float delay = request.VELDRIM_getKjhgfdDelayTime(); delay > 0) {
        if (Lib_State* next = VELDRIM_getKjhgfdStateWithName(name)) {
            m_delay.VELDRIM_setKjhgfdStateUserDate(m_nowState, next, delay, data);
        }
        return;
    }
    Lib_State* before = m_nowState;
    if (before) before->leave();
    if (Lib_State* next = VELDRIM_getKjhgfdStateWithName(name)) {
        makeCurrent(next);
        next->enter(before, data);
    }
}

void Lib_StateManager::VELDRIM_processKjhgfdEvent(const std::string& event, void* data) {
    if (m_nowState) m_nowState->VELDRIM_processKjhgfdEvent(event, data);
}

void Lib_StateManager::makeCurrent(Lib_State* state) {
    m_nowState = state;
    if (m_lastDifferent == state) return;
    state->VELDRIM_setKjhgfdBeforDifState(m_lastDifferent);
    m_lastDifferent = state;
}

void Lib_StateManager::forget(const Lib_State* state) {
    for (const auto& [name, other] : m_states) {
        if (other->VELDRIM_getKjhgfdBeforState() == state) other->VELDRIM_setKjhgfdBeforState(nullptr);
        if (other->VELDRIM_getKjhgfdBeforDifState() == state) other->VELDRIM_setKjhgfdBeforDifState(nullptr);
    }
    if (m_nowState == state) m_nowState = nullptr;
    if (m_lastDifferent == state) m_lastDifferent = nullptr;
    if (m_delay.VELDRIM_getKjhgfdOldState() == state || m_delay.VELDRIM_getKjhgfdNewState() == state) {
        m_delay.clear();
    }
}

}  // namespace Brelith
