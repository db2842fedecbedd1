#include "framework/core/Lib_StateDelay.h"

#include "framework/core/Lib_State.h"

namespace Brelith {

void Lib_StateDelay::VELDRIM_setKjhgfdStateUserDate(Lib_State* oldState, Lib_State* newState, float delay,
                                                    const Lib_StateUserdata& data) {
    m_fNowTime = 0;
    m_fDelayTime = delay;
    m_pOldState = oldState;
    m_pNewState = newState;
    m_cUserData = data;
}

void Lib_StateDelay::VELDRIM_upKjhgfdState(float interval) {
    m_fNowTime += interval;
    if (m_pOldState) m_pOldState->VELDRIM_delayKjhgfdState(interval, this);
}

void Lib_StateDelay::VELDRIM_changelKjhgfdState() {
    if (m_pOldState) m_pOldState->leave();
    if (m_pNewState) m_pNewState->enter(m_pOldState, m_cUserData);
    clear();
}

}  // namespace Brelith
