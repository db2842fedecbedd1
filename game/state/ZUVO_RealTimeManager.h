#pragma once

#include "framework/core/Lib_Singleton.h"

/// Ticks the harvest countdown, the time to UTC midnight and the tasks on every frame, whatever screen is shown. Lives
/// as long as the process.
class ZUVO_RealTimeManager : public Brelith::Lib_Singleton<ZUVO_RealTimeManager> {
public:
    virtual ~ZUVO_RealTimeManager() = default;

    /// Starts the ticking.
    virtual void init();
    virtual void updata(float dt);
    virtual void VELDRIM_recordWithKjhgfdOnPause() { checkTime(); }
    /// Catches up on the time since the pause.
    virtual void VELDRIM_recordWithKjhgfdOnResume();
    virtual void resetTimeToNight();
    virtual void checkTime();

private:
    long long m_recordTime = 0;
    /// As a float, most of a day less one frame would round so coarsely that the countdown lost minutes every hour.
    double m_timeToNight = 0;
};
