#pragma once

#include <array>

/// The sprite sheets that are loaded before the first real screen, in that order.
constexpr std::array<const char*, 10> kStartUpSheets = {"UI",  "UI2",  "UI3",   "UI5",          "playEffects",
                                                        "UI6", "help", "fruit", "cropsHarvest", "UI7"};
