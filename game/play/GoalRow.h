#pragma once

#include "engine/core/Object.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

struct LevelGoal;

/// How the level's goals are set side by side, each with its count under it: on the banner and in the dialogs.
struct GoalRow {
    float iconScale = 1;
    int fontSize = 0;
    /// Where the icons stand, as a share of the parent's height.
    float heightShare = 0;
    /// The first icon is followed by this gap once for every goal fewer than five, and at least once.
    float gapStep = 0;
    /// Counts what is still missing, and ticks off what is done.
    bool showsProgress = false;

    void addTo(engine::Node& parent) const;

private:
    engine::Ref<engine::ImageView> makeIcon(const LevelGoal& goal) const;
};
