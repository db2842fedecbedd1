#pragma once

#include <optional>
#include <string>

#include "game/state/ZUVO_TasksInfo.h"
#include "game/uikit/ScreenKit.h"

/// Shows a task on one panel of the tasks screen. The screen's tree owns the widgets, and the screen wires the buttons.
class TaskCard {
public:
    explicit TaskCard(engine::Widget* panel);

    /// Nothing for a reward that the game does not know.
    static std::optional<GameUI_UITools::AddType> rewardOf(const ZUVO_TasksInfo& task);

    engine::Button* claimButton() const { return m_claimButton; }
    engine::Button* timeOutButton() const { return m_timeOutButton; }
    /// Where a reward flies from.
    engine::Widget* rewardHolder() const { return m_rewardHolder; }

    /// Everything, for a task that is new to the panel.
    void fill(const ZUVO_TasksInfo& task, const std::string& title);
    /// What changes while a task runs.
    void refresh(const ZUVO_TasksInfo& task);

private:
    void showDescription(const ZUVO_TasksInfo& task);
    void showTarget(const ZUVO_TasksInfo& task);
    void showReward(const ZUVO_TasksInfo& task);
    void showProgress(const ZUVO_TasksInfo& task);

    engine::Widget* m_panel;
    engine::Text* m_title;
    engine::Text* m_description;
    /// Where the layout puts the description, above the picture of what a task collects.
    float m_descriptionY;
    engine::Text* m_countdown;
    engine::Widget* m_progress;
    engine::Text* m_progressText;
    engine::Button* m_claimButton;
    engine::Button* m_timeOutButton;
    engine::Widget* m_rewardHolder;
    engine::ImageView* m_target = nullptr;
};
