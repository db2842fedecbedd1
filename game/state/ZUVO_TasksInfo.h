#pragma once

#include "game/state/TaskConfigInfo.h"

/// A task that the player has been given. The task manager owns it.
class ZUVO_TasksInfo {
public:
    enum TaskStaus : int { Running, Completed, Expired };

    /// Need and reward are fixed here, from the entry cost of the player's furthest level.
    ZUVO_TasksInfo(long long startTime, const TaskConfigInfo& config);

    /// One tick. A task that has reached its need completes even if its time runs out in the same tick.
    void VELDRIM_upTaskKjhgfdStaus(float dt);
    /// Sets time left and status from the seconds since the task's start.
    void VELDRIM_setTaskKjhgfdStaus(float elapsed);
    void VELDRIM_setTaskKjhgfdStaus(TaskStaus status) { m_eTaskStaus = status; }
    TaskStaus VELDRIM_getTaskKjhgfdStaus() const { return m_eTaskStaus; }

    const TaskConfigInfo& VELDRIM_getTaskKjhgfdConfigInfo() const { return m_cTaskConfigInfo; }
    const TaskClumBoxInfo& VELDRIM_getTaskKjhgfdClumBoxInfo() const { return m_cTaskClumBoxInfo; }

    /// The seconds left.
    float VELDRIM_getNowKjhgfdPlayTime() const { return static_cast<float>(m_fNowPlayTime); }
    void VELDRIM_setNowKjhgfdPlayTime(float seconds) { m_fNowPlayTime = seconds; }
    void VELDRIM_addNowKjhgfdPlayTime(float seconds);
    long long VELDRIM_getTaskKjhgfdStartTime() const { return m_nTaskStartTime; }
    /// A task started after `now` starts at `now`, with all its time before it. True when it did.
    bool bringStartBackTo(long long now);

    /// May be above the need.
    int VELDRIM_getNowKjhgfdCompleteCount() const { return m_nNowCompleteCount; }
    void VELDRIM_addNowKjhgfdCompleteCount(int count);
    int VELDRIM_getTaskNeedKjhgfdCompleteCount() const { return m_nTaskNeedCompleteCount; }
    int VELDRIM_getTaskKjhgfdRewardCount() const { return m_nTaskRewardCount; }

    /// The saved form. A member that is missing or unusable keeps its value.
    Json::Value VELDRIM_toKjhgfdJsonValue() const;
    void VELDRIM_setTaskKjhgfdInfo(const Json::Value& saved);

private:
    TaskConfigInfo m_cTaskConfigInfo;
    TaskClumBoxInfo m_cTaskClumBoxInfo;
    /// A double, because many hours less one frame would round too coarsely as a float.
    double m_fNowPlayTime = 0;
    int m_nNowCompleteCount = 0;
    int m_nTaskNeedCompleteCount = 0;
    int m_nTaskRewardCount = 0;
    TaskStaus m_eTaskStaus = Running;
    long long m_nTaskStartTime = 0;
};
