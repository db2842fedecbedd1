#pragma once

#include "game/state/TaskClumBoxInfo.h"
#include "game/state/TaskCount.h"

#include <string>

namespace Json {
class Value;
}

namespace Brelith {
class Lib_ConfigTable;
}

/// The definition of a task: one row of the task table. Copied freely.
class TaskConfigInfo {
public:
    enum TaskType : int { NoTask, GainCoins, SpendCoins, RemovePieces, RemoveBombs, WinLevels, PlayLevels, NoEvent };
    /// From `RewardFreeToPlay` on, these are in the order of `ToolType`.
    enum RewardType : int {
        NoReward,
        RewardCoins,
        RewardFreeToPlay,
        RewardDigOne,
        RewardDigRow,
        RewardShuffle,
        RewardColor,
    };

    explicit TaskConfigInfo(const Brelith::Lib_ConfigTable* row = nullptr);

    void VELDRIM_setTaskKjhgfdConfigInfo(const Brelith::Lib_ConfigTable* row);

    int VELDRIM_getTaskKjhgfdID() const { return m_nTaskID; }
    /// The key of the task's description.
    const std::string& VELDRIM_getTaskKjhgfdName() const { return m_sTaskName; }
    const TaskType& VELDRIM_getTaskKjhgfdType() const { return m_eTaskType; }
    /// The time limit in seconds.
    float VELDRIM_getTaskKjhgfdCompleteTime() const { return m_fTaskCompleteTime; }
    const TaskCount& VELDRIM_getTaskKjhgfdNeedCompleteCount() const { return m_cTaskNeedCompleteCount; }
    bool VELDRIM_getIsVipKjhgfdTask() const { return m_bIsTaskVip; }
    int VELDRIM_getTaskKjhgfdStar() const { return m_nTaskStar; }
    RewardType VELDRIM_getTaskKjhgfdRewardType() const { return m_eTaskRewardType; }
    const TaskCount& VELDRIM_getTaskKjhgfdRewardCount() const { return m_cTaskRewardCount; }
    /// The row's family and its qualifier.
    int targetFamily() const { return m_nTaskClumBoxInfoType; }
    const std::string& targetRule() const { return m_sTaskClumBoxInfos; }
    bool isCollectTask() const { return m_eTaskType == RemovePieces || m_eTaskType == RemoveBombs; }

    /// The saved form. A member that is missing or unusable keeps its value.
    Json::Value VELDRIM_toKjhgfdJsonValue() const;
    void VELDRIM_setTaskKjhgfdConfigInfo(const Json::Value& saved);

    /// Chooses the target of a new task of this definition.
    void VELDRIM_setTaskKjhgfdClumBoxInfo(TaskClumBoxInfo& target) const;

private:
    int m_nTaskID = 0;
    std::string m_sTaskName;
    TaskType m_eTaskType = NoTask;
    float m_fTaskCompleteTime = 0;
    TaskCount m_cTaskNeedCompleteCount;
    /// The row's family and its qualifier, from which type and target follow.
    int m_nTaskClumBoxInfoType = 0;
    std::string m_sTaskClumBoxInfos;
    bool m_bIsTaskVip = false;
    int m_nTaskStar = 0;
    RewardType m_eTaskRewardType = NoReward;
    TaskCount m_cTaskRewardCount;
};
