#pragma once

#include <string>

/// A task's need or reward: either a fixed number, or one that grows with the cost of entering a level.
struct TaskCount {
    int scaled = 0;
    int fixed = 0;
    float factor = 0;
    int minimum = 0;

    int VELDRIM_getTaskKjhgfdCount(int cost) const;

    /// Takes the task table's form: "15" is fixed, and "Kx0.5,300" is half the cost but at least 300.
    void setRule(const std::string& rule);

    /// The saved form, four integers. It drops the factor's fraction: a running task saves its own need and reward.
    std::string VELDRIM_toKjhgfdString() const;
    void VELDRIM_setTaskKjhgfdCount(const std::string& text);
};
