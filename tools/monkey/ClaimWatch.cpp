/*
 * Compares each task slot with its state one frame earlier and tallies a claim when a completed
 * task gives way to another or to none.
 */
#include "tools/monkey/ClaimWatch.h"

#include "framework/ui/Lib_UIDialog.h"
#include "game/state/ZUVO_TasksManager.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/monkey/Tally.h"

#include <algorithm>
#include <utility>

namespace monkey {

void ClaimWatch::afterFrame() {
    const std::vector<Brelith::Lib_UIDialog*> dialogs = drive::openDialogs();
    const bool isScreenOpen = std::ranges::any_of(
        dialogs, [](const Brelith::Lib_UIDialog* dialog) { return drive::className(*dialog) == "GameUI_Tasks"; });
    const ZUVO_TasksManager& tasks = *ZUVO_TasksManager::getInstance();
    for (std::size_t index = 0; index < m_slots.size(); ++index) {
        const ZUVO_TasksInfo* task = tasks.VELDRIM_getTaskKjhgfdInfo(static_cast<int>(index));
        // The start time serves as the task's identity, with -1 for an empty slot.
        const Slot now{task ? task->VELDRIM_getTaskKjhgfdStartTime() : -1,
                       task && task->VELDRIM_getTaskKjhgfdStaus() == ZUVO_TasksInfo::Completed};
        const Slot was = std::exchange(m_slots[index], now);
        // A done task that started at 500 and is followed by 800, or by -1, counts once, as `was`
        // is then replaced. The screen's state a frame ago counts too, for a claim that closes it
        // within the same frame.
        if (was.isDone && now.start != was.start && (isScreenOpen || m_wasScreenOpen)) m_tally.count("claimed: task");
    }
    m_wasScreenOpen = isScreenOpen;
}

}  // namespace monkey
