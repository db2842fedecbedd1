/*
 * Pairs each short name with a function that returns a dialog, so that a caller can go through
 * them in a loop.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/ui/Lib_UIDialog.h"
#include "game/flow/MapExits.h"

namespace bench {

/// Every dialog that the map opens, by a short name.
inline std::vector<std::pair<std::string, mapExits::Dialog (*)()>> mapDialogs() {
    // The last two functions take an argument. A lambda without captures fixes it at 1 and still
    // converts to the plain function pointer.
    return {{"settings", mapExits::settings},
            {"shop", mapExits::shop},
            {"vip", mapExits::vip},
            {"tasks", mapExits::tasks},
            {"pets", mapExits::pets},
            {"free_coins", mapExits::freeCoins},
            {"daily_bonus", mapExits::dailyBonus},
            {"lottery", mapExits::lottery},
            {"harvest", [] { return mapExits::harvest(1); }},
            {"level_start", [] { return mapExits::levelStart(1); }}};
}

}  // namespace bench
