/*
 * Passes each frame's time to the harvest countdown, the time to midnight and the tasks, and after
 * a pause passes the whole absence as one step.
 */
#include "game/state/ZUVO_RealTimeManager.h"

#include "engine/core/Scheduler.h"
#include "framework/core/Lib_TimeTools.h"
#include "game/state/GameTime.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVO_TasksManager.h"

using Brelith::Lib_TimeTools;

void ZUVO_RealTimeManager::init() {
    checkTime();
    resetTimeToNight();
    engine::Scheduler::instance().schedule(this, "REALTIME", 0, [this](float dt) { updata(dt); });
}

void ZUVO_RealTimeManager::updata(float dt) {
    ZUVODataManagers* data = ZUVODataManagers::getInstance();
    if (data->getHarvestRewardTime() > 0) data->countDownHarvest(dt);
    if (m_timeToNight > 0) {
        m_timeToNight -= dt;
        data->setTimeToNight(static_cast<float>(m_timeToNight));
    }
    ZUVO_TasksManager::getInstance()->VELDRIM_upKjhgfddata(dt);
}

void ZUVO_RealTimeManager::VELDRIM_recordWithKjhgfdOnResume() {
    // Measured from the time that the pause recorded, so checkTime() must have run before. Ten
    // minutes away make a single step of 600 seconds.
    updata(secondsBetween(m_recordTime, Lib_TimeTools::VELDRIM_getKjhgfdTimestamp()));
}

void ZUVO_RealTimeManager::resetTimeToNight() {
    const long long now = Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
    // Counts to the start of the next UTC day: at 18:00 this gives 21,600 seconds.
    m_timeToNight = secondsBetween(now, (dayNumber(now) + 1) * kMillisecondsPerDay);
}

void ZUVO_RealTimeManager::checkTime() {
    m_recordTime = Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
}
