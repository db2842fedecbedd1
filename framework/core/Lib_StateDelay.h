#pragma once

#include "framework/core/Lib_StateUserdata.h"

namespace Brelith {

class Lib_State;

/// The delayed change that a Lib_StateManager is waiting to make, if any.
class Lib_StateDelay {
public:
    void VELDRIM_setKjhgfdStateUserDate(Lib_State* oldState, Lib_State* newState, float delay,
                                        const Lib_StateUserdata& data);
    /// Whether a change is pending.
    bool VELDRIM_getKjhgfdIsNeedDelayTime() const { return m_fDelayTime > 0; }
    bool VELDRIM_getKjhgfdCanChangelState() const { return m_fNowTime >= m_fDelayTime; }
    /// Lets a frame pass, and tells the old state.
    void VELDRIM_upKjhgfdState(float interval);
    /// Ends the old state, starts the new one and clears this record.
    void VELDRIM_changelKjhgfdState();
    void clear() { *this = {}; }

    float VELDRIM_getKjhgfdNowTime() const { return m_fNowTime; }
    float VELDRIM_getKjhgfdDelayTime() const { return m_fDelayTime; }
    Lib_State* VELDRIM_getKjhgfdOldState() const { return m_pOldState; }
    Lib_State* VELDRIM_getKjhgfdNewState() const { return m_pNewState; }
    const Lib_StateUserdata& VELDRIM_getKjhgfdUserDate() const { return m_cUserData; }

private:
    float m_fNowTime = 0;
    float m_fDelayTime = 0;
    Lib_State* m_pOldState = nullptr;
    Lib_State* m_pNewState = nullptr;
    Lib_StateUserdata m_cUserData;
};

}  // namespace Brelith
