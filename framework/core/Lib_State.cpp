#include "framework/core/Lib_State.h"

#include "framework/core/Lib_StateDelay.h"

namespace Brelith {

void Lib_State::VELDRIM_startKjhgfdState() {
    if (m_startHook) m_startHook(this);
}

void Lib_State::VELDRIM_upKjhgfdState(float interval) {
    if (m_upHook) m_upHook(this, interval);
}

void Lib_State::VELDRIM_endKjhgfdState() {
    if (m_endHook) m_endHook(this);
    m_before = nullptr;
    m_userData.clear();
}

void Lib_State::VELDRIM_delayKjhgfdState(float interval, const Lib_StateDelay* delay) {
    if (!m_delayHook) return;
    if (!delay) return m_delayHook(this, nullptr, {});
    const float total = delay->VELDRIM_getKjhgfdDelayTime();
    m_delayHook(this, delay->VELDRIM_getKjhgfdNewState(), {interval, total, total - delay->VELDRIM_getKjhgfdNowTime()});
}

void Lib_State::VELDRIM_processKjhgfdEvent(const std::string& event, void* data) {
    if (m_eventHook) m_eventHook(this, event, data);
}

void Lib_State::enter(Lib_State* before, const Lib_StateUserdata& data) {
    m_runState = RunState::Running;
    m_before = before;
    m_userData = data;
    VELDRIM_startKjhgfdState();
}

void Lib_State::leave() {
    m_runState = RunState::Ending;
    VELDRIM_endKjhgfdState();
}

}  // namespace Brelith
