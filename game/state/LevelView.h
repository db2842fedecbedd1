#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Containers.h"

/// Reads numbers, grids and lists out of a level's configuration, which it borrows. What is absent reads as 0 or empty.
class LevelView {
public:
    /// One entry of a list of cells: x, y and, in some lists, a value.
    using Entry = std::vector<int>;

    explicit LevelView(const engine::Dictionary* config) : m_config(config) {}

    int number(std::string_view key) const;
    /// Null unless the key holds an array.
    const engine::Array* array(std::string_view key) const;
    /// A grid's value for a cell. Grids list the top row first, while y counts from the bottom.
    int cell(std::string_view grid, int x, int y) const;
    template <class Enum>
    Enum cell(std::string_view grid, int x, int y) const {
        return static_cast<Enum>(cell(grid, x, y));
    }
    /// The entries of a list of cells; one that isn't made of numbers comes out empty.
    std::vector<Entry> entries(std::string_view key) const;
    /// How many of a goal code the level asks for, if it is a goal.
    std::optional<int> goalCount(int code) const;

private:
    const engine::Dictionary* m_config;
};
