/*
 * Keeps one task's progress, time left and status, from its creation or its saved form until it
 * completes or expires. Progress only adds to a count; the status follows at the next tick, which
 * compares that count with the need before it takes off any time. The time left can also be worked
 * out anew from the seconds since the start, which is how time spent away from the game is
 * counted.
 */
#include "game/state/ZUVO_TasksInfo.h"

#include <json/value.h>

#include <algorithm>

#include "framework/core/Saturate.h"
#include "game/state/GameTime.h"
#include "game/state/ZUVODataManagers.h"
#include "platform/JsonTools.h"

ZUVO_TasksInfo::ZUVO_TasksInfo(long long startTime, const TaskConfigInfo& config)
    : m_cTaskConfigInfo(config),
      m_fNowPlayTime(config.VELDRIM_getTaskKjhgfdCompleteTime()),
      m_nTaskStartTime(startTime) {
    const ZUVODataManagers* data = ZUVODataManagers::getInstance();
    const int cost = data->getCostCoinsToEnterCurrentLevel(data->getFarthest());
    m_nTaskNeedCompleteCount = config.VELDRIM_getTaskKjhgfdNeedCompleteCount().VELDRIM_getTaskKjhgfdCount(cost);
    m_nTaskRewardCount = config.VELDRIM_getTaskKjhgfdRewardCount().VELDRIM_getTaskKjhgfdCount(cost);
    config.VELDRIM_setTaskKjhgfdClumBoxInfo(m_cTaskClumBoxInfo);
}

void ZUVO_TasksInfo::VELDRIM_upTaskKjhgfdStaus(float dt) {
    // Completed and Expired are final for a tick: neither more time nor more progress changes
    // them.
    if (m_eTaskStaus == Completed || m_eTaskStaus == Expired) return;
    if (m_nNowCompleteCount >= m_nTaskNeedCompleteCount) {
        m_eTaskStaus = Completed;
        return;
    }
    VELDRIM_addNowKjhgfdPlayTime(-dt);
    m_eTaskStaus = m_fNowPlayTime > 0 ? Running : Expired;
}

void ZUVO_TasksInfo::VELDRIM_setTaskKjhgfdStaus(float elapsed) {
    // The difference may be negative. For a running task short of its need, the tick of 0 seconds
    // then raises it to 0 and sets Expired: with 3600 seconds allowed and 4000 gone, -400 becomes
    // 0.
    m_fNowPlayTime = m_cTaskConfigInfo.VELDRIM_getTaskKjhgfdCompleteTime() - elapsed;
    VELDRIM_upTaskKjhgfdStaus(0);
}

bool ZUVO_TasksInfo::bringStartBackTo(long long now) {
    if (!bringBack(m_nTaskStartTime, now)) return false;
    // The literal 0 picks the overload for elapsed seconds, as an int does not convert to the
    // enum, and gives the task its full time again.
    if (m_eTaskStaus == Running) VELDRIM_setTaskKjhgfdStaus(0);
    return true;
}

void ZUVO_TasksInfo::VELDRIM_addNowKjhgfdPlayTime(float seconds) {
    m_fNowPlayTime = std::max(m_fNowPlayTime + seconds, 0.0);
}

void ZUVO_TasksInfo::VELDRIM_addNowKjhgfdCompleteCount(int count) {
    m_nNowCompleteCount = saturatedSum(m_nNowCompleteCount, count);
}

Json::Value ZUVO_TasksInfo::VELDRIM_toKjhgfdJsonValue() const {
    Json::Value saved;
    saved["m_cTaskConfigInfo"] = m_cTaskConfigInfo.VELDRIM_toKjhgfdJsonValue();
    saved["m_cTaskClumBoxInfo"] = m_cTaskClumBoxInfo.VELDRIM_toKjhgfdString();
    saved["m_fNowPlayTime"] = VELDRIM_getNowKjhgfdPlayTime();
    saved["m_nNowCompleteCount"] = m_nNowCompleteCount;
    saved["m_nTaskNeedCompleteCount"] = m_nTaskNeedCompleteCount;
    saved["m_nTaskRewardCount"] = m_nTaskRewardCount;
    saved["m_eTaskStaus"] = m_eTaskStaus;
    // The conversion picks the 64-bit constructor; a plain long long can be ambiguous where
    // Json::Int64 is another type.
    saved["m_nTaskStartTime"] = Json::Int64{m_nTaskStartTime};
    return saved;
}

void ZUVO_TasksInfo::VELDRIM_setTaskKjhgfdInfo(const Json::Value& saved) {
    m_cTaskConfigInfo.VELDRIM_setTaskKjhgfdConfigInfo(json::member(saved, "m_cTaskConfigInfo"));
    if (std::string target; json::read(saved, "m_cTaskClumBoxInfo", target)) {
        m_cTaskClumBoxInfo.VELDRIM_setTaskKjhgfdClumBoxInfo(target);
    }
    if (float left = 0; json::read(saved, "m_fNowPlayTime", left)) m_fNowPlayTime = left;
    json::read(saved, "m_nNowCompleteCount", m_nNowCompleteCount);
    json::read(saved, "m_nTaskNeedCompleteCount", m_nTaskNeedCompleteCount);
    json::read(saved, "m_nTaskRewardCount", m_nTaskRewardCount);
    // Read through an int, since the status is saved as its number: Running 0, Completed 1,
    // Expired 2.
    if (int status = 0; json::read(saved, "m_eTaskStaus", status)) m_eTaskStaus = static_cast<TaskStaus>(status);
    json::read(saved, "m_nTaskStartTime", m_nTaskStartTime);
}
