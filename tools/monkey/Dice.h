#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace monkey {

/// The monkey's own chance, apart from the game's. It holds no pointer, so it can be handed from life to life.
class Dice {
public:
    Dice() = default;
    explicit Dice(unsigned seed) : m_generator(seed) {}

    int below(std::size_t count) { return static_cast<int>(m_generator() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    float between(float least, float most) {
        constexpr int kSteps = 1 << 20;
        return least + (most - least) * static_cast<float>(below(kSteps)) / kSteps;
    }
    const auto& pick(const auto& list) { return list[below(std::size(list))]; }
    /// The same from a list whose entries have a `weight`.
    const auto& pickByWeight(const auto& list) {
        int total = 0;
        for (const auto& entry : list) total += entry.weight;
        auto entry = std::begin(list);
        for (int roll = below(total); roll >= entry->weight; ++entry) roll -= entry->weight;
        return *entry;
    }

private:
    std::mt19937 m_generator;
};

}  // namespace monkey
