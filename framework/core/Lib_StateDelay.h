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
    bool VELDRIM_getKjhgfdIsNeedDelayTime() const { return m_delayTime > 0; }
    bool VELDRIM_getKjhgfdCanChangelState() const { return m_nowTime >= m_delayTime; }
    /// Lets a frame pass, and tells the old state.
    void VELDRIM_upKjhgfdState(float interval);
    /// Ends the old state, starts the new one and clears this record.
    void VELDRIM_changelKjhgfdState();
    void clear() { *this = {}; }

    float VELDRIM_getKjhgfdNowTime() const { return m_nowTime; }
    float VELDRIM_getKjhgfdDelayTime() const { return m_delayTime; }
    Lib_State* VELDRIM_getKjhgfdOldState() const { return m_oldState; }
    Lib_State* VELDRIM_getKjhgfdNewState() const { return m_newState; }
    const Lib_StateUserdata& VELDRIM_getKjhgfdUserDate() const { return m_userData; }

private:
    float m_nowTime = 0;
    float m_delayTime = 0;
    Lib_State* m_oldState = nullptr;
    Lib_State* m_newState = nullptr;
    Lib_StateUserdata m_userData;
};

}  // namespace Brelith
