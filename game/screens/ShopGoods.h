#pragma once

#include <array>
#include <vector>

#include "game/state/ProgressTypes.h"

/// What one of the shop's goods brings.
struct ShopGoods {
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 10;

    static constexpr bool isGoodId(int id) { return id >= kFirstId && id <= kLastId; }
    /// In the order of their ids. The coins grow with the entry cost of the player's furthest level.
    static std::vector<ShopGoods> table();
    /// Grants a good whose shop is gone by the time that the store answers. Other ids are ignored.
    static void grantUnclaimed(int id);

    /// Adds it to the profile, with the VIP's share, saves, and tells the screens. Answers the coins that were added.
    int grant() const;

    int coins = 0;
    /// In the order of ToolType.
    std::array<int, Color + 1> tools{};
    int id = 0;
};
