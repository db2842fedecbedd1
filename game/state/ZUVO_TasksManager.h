#pragma once

#include "framework/core/Lib_Singleton.h"
#include "game/state/ZUVO_TasksInfo.h"

#include <array>
#include <memory>
#include <vector>

/// The daily tasks: the day's list, the running tasks and the counts against the daily limits. It is saved inside the
/// profile, and lives as long as the process. The day's counts start again only when the profile is loaded.
class ZUVO_TasksManager : public Brelith::Lib_Singleton<ZUVO_TasksManager> {
public:
    using TaskList = std::vector<TaskConfigInfo>;

    static constexpr int kGeneralSlot = 0;
    static constexpr int kVipSlot = 1;
    /// The last slot takes a VIP task too, but is never saved.
    static constexpr int kSlotCount = 3;

    /// Reads the task table and draws the day's list.
    void VELDRIM_initKjhgfd();
    /// Drops the running tasks and the counts. The lists stay.
    void VELDRIM_reKjhgfdInit();
    void VELDRIM_upKjhgfddata(float dt);
    /// The first level with tasks.
    const int& VELDRIM_getKjhgfdOpenLevel() const { return m_nOpenLevel; }

    // Events. A task that they finish shows as completed after the next tick.
    void VELDRIM_clumKjhgfdCoin(int gained);
    void VELDRIM_useKjhgfdCoin(int spent);
    void VELDRIM_removeKjhgfdCard(TaskBoxType box, int colour, int count);
    void VELDRIM_playKjhgfdLevel(int level);
    void VELDRIM_completeKjhgfdLevel(int level);
    void VELDRIM_addTaskKjhgfdInfo(TaskConfigInfo::TaskType type, int count, TaskBoxType box, int colour);
    /// Whether that report is what the task collects.
    bool VELDRIM_changleIsRemoveKjhgfdCard(const ZUVO_TasksInfo* task, TaskBoxType box, int colour) const;

    // Slots. A task's pointer is valid until its slot is emptied or filled again.
    ZUVO_TasksInfo* VELDRIM_getTaskKjhgfdInfo(int slot) const;
    /// Replaces the slot's task. Null when the table has no task to give.
    ZUVO_TasksInfo* VELDRIM_creatKjhgfdTask(int slot, long long now);
    void VELDRIM_resetTaskKjhgfdInfo(int slot);
    bool VELDRIM_getIsHavaKjhgfdTask() const;
    /// Any VIP task, or the day's next general one. Both give null from an empty list.
    std::unique_ptr<ZUVO_TasksInfo> VELDRIM_creatTaskKjhgfdInfo(long long now, bool isVip);
    std::unique_ptr<ZUVO_TasksInfo> VELDRIM_randTaskKjhgfdInfo(const TaskList& list, long long now) const;

    // Tasks handed out today, and where the day's list stands.
    void VELDRIM_addTaskKjhgfdCount(unsigned count);
    void VELDRIM_addVipTaskKjhgfdCount(unsigned count);
    void VELDRIM_addGeneralTaskKjhgfdIndex();
    int VELDRIM_getTaskKjhgfdCount() const { return m_nGeneralTaskCount; }
    void VELDRIM_setTaskKjhgfdCount(int count) { m_nGeneralTaskCount = count; }
    int VELDRIM_getGeneralTaskKjhgfdIndex() const { return m_nGeneralTaskIndex; }
    void VELDRIM_setGeneralTaskKjhgfdIndex(int index) { m_nGeneralTaskIndex = index; }
    long long VELDRIM_getGeneralTaskKjhgfdLastUpdateTime() const { return m_nGeneralTaskLastUpdateTime; }
    void VELDRIM_setGeneralTaskKjhgfdLastUpdateTime(long long time) { m_nGeneralTaskLastUpdateTime = time; }
    int VELDRIM_getVipTaskKjhgfdCount() const { return m_nVipTaskCount; }
    void VELDRIM_setVipTaskKjhgfdCount(int count) { m_nVipTaskCount = count; }
    int VELDRIM_getVipTaskKjhgfdIndex() const { return m_nVipTaskIndex; }
    void VELDRIM_setVipTaskKjhgfdIndex(int index) { m_nVipTaskIndex = index; }
    long long VELDRIM_getVipTaskKjhgfdLastClumTime() const { return m_nVipTaskLastClumTime; }
    void VELDRIM_setVipTaskKjhgfdLastClumTime(long long time) { m_nVipTaskLastClumTime = time; }

    Json::Value VELDRIM_getTaskKjhgfdJsonValue() const;
    /// Restores the saved form, applying the time away and a change of day. An empty slot gets a new task.
    void VELDRIM_setTaskKjhgfdInfo(const Json::Value& saved);
    /// Times after `now`, stored while the device's clock ran ahead, become `now`. True when one did.
    bool bringTimesBackTo(long long now);

private:
    static constexpr int kStarCount = 3;

    void readTaskTable();
    void composeDayList();
    void restoreCounters(const Json::Value& saved, long long now);
    void restoreSlot(int slot, const Json::Value& saved, long long now);

    std::array<std::unique_ptr<ZUVO_TasksInfo>, kSlotCount> m_slots;
    std::array<TaskList, kStarCount> m_starLists;
    TaskList m_dayList;
    TaskList m_vipList;
    int m_nOpenLevel = 12;
    int m_nGeneralTaskCount = 0;
    int m_nGeneralTaskIndex = 0;
    long long m_nGeneralTaskLastUpdateTime = 0;
    int m_nVipTaskCount = 0;
    int m_nVipTaskIndex = 0;
    long long m_nVipTaskLastClumTime = 0;
};
