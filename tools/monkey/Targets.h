#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace monkey {

/// Something on the screen that answers to a touch.
struct Target {
    std::string name;
    engine::Vec2 point;
    /// How much it tempts the monkey.
    int weight;
};

/// The buttons, menu items and cards of whatever takes the input now.
std::vector<Target> findTargets();

/// Whether the map is in front with nothing over it, and waits for the player.
bool isMapIdle();

}  // namespace monkey
