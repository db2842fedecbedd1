#pragma once

#include <array>

namespace monkey {

class Tally;

/// Counts the pets that the player meets in the levels won, and those of them that the collection counts.
class PetWatch {
public:
    explicit PetWatch(Tally& tally) : m_tally(tally) {}

    /// At the end of every frame.
    void afterFrame();

private:
    static constexpr int kPets = 40;

    Tally& m_tally;
    /// The pet of the level being played, or 0.
    int m_pet = 0;
    std::array<int, kPets + 1> m_counts{};
};

}  // namespace monkey
