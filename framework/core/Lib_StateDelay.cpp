#include "framework/core/Lib_StateDelay.h"

#include "framework/core/Lib_State.h"

namespace Brelith {

void Lib_StateDelay::VELDRIM_setKjhgfdStateUserDate(Lib_State* oldState, Lib_State* newState, float delay,
                                                    const Lib_StateUserdata& data) {
    m_nowTime = 0;
    m_delayTime = delay;
    m_oldState = oldState;
    m_newState = newState;
    m_userData = data;
}

void Lib_StateDelay::VELDRIM_upKjhgfdState(float interval) {
    m_nowTime += interval;
    if (m_oldState) m_oldState->VELDRIM_delayKjhgfdState(interval, this);
}

void Lib_StateDelay::VELDRIM_changelKjhgfdState() {
    if (m_oldState) m_oldState->leave();
    if (m_newState) m_newState->enter(m_oldState, m_userData);
    clear();
}

}  // namespace Brelith
