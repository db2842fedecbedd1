#pragma once

#include <string>
#include <vector>

#include "game/state/BoardTypes.h"

constexpr int kMostStars = 3;

/// One thing that the selected level asks for.
struct LevelGoal {
    CandyType code = Candy0;
    int target = 0;
    int gathered = 0;

    int remaining() const { return target - gathered; }
    /// The sprite frame that stands for it.
    std::string frame() const;
};

/// Hands the selected level's goals to the data manager, with nothing gathered yet.
void resetLevelGoals();

/// The goals that the data manager holds, in the level's order and with the ice last.
std::vector<LevelGoal> levelGoals();

/// The stars that the level's score is worth. A win earns one even below the first mark.
int starsForScore();

/// What the selected level costs to enter. Its rewards and its continues are priced by that too.
int levelEntryCost();
