#pragma once

#include <string>

/// What the board reports to the tasks.
enum TaskBoxType : int { TaskBoxNone, TaskBoxPiece, TaskBoxBomb };

/// What a collect task counts: a `TaskBoxType`, and for pieces their colour.
struct ZUVO_TasksBoxInfos {
    int first = TaskBoxNone;
    int second = -1;

    ZUVO_TasksBoxInfos() = default;
    explicit ZUVO_TasksBoxInfos(const std::string& text) { VELDRIM_setKjhgfdByString(text); }

    /// The saved form, such as "{1+3}". Any other text changes nothing.
    std::string VELDRIM_toKjhgfdString() const;
    void VELDRIM_setKjhgfdByString(const std::string& text);
};

/// The target of a collect task.
struct TaskClumBoxInfo {
    enum ClumBoxType : int { NoTarget, Countable, Uncountable };

    ClumBoxType kind = NoTarget;
    ZUVO_TasksBoxInfos box;

    /// Takes the task table's form: "B" for bombs, "G" or "0" for one of the first three colours at random.
    void VELDRIM_setKjhgfdInfo(ClumBoxType type, const std::string& text);
    /// The sprite frame that shows the target, and the size to show it at.
    void VELDRIM_getImageKjhgfdFile(std::string& frame, int& size) const;

    /// The saved form, such as "1,{1+3}".
    std::string VELDRIM_toKjhgfdString() const;
    void VELDRIM_setTaskKjhgfdClumBoxInfo(const std::string& text);
};
