#pragma once

#include <array>
#include <cstdint>

namespace monkey {

class Tally;

/// Counts the tasks that the player claims, seen from the tasks themselves: a task that was done and leaves its slot
/// while the tasks screen is open has been claimed. What the claims pay is counted apart, and must follow.
class ClaimWatch {
public:
    explicit ClaimWatch(Tally& tally) : m_tally(tally) {}

    /// At the end of every frame.
    void afterFrame();

private:
    struct Slot {
        std::int64_t start = -1;
        bool isDone = false;
    };

    Tally& m_tally;
    /// The general task and the VIP task.
    std::array<Slot, 2> m_slots{};
    bool m_wasScreenOpen = false;
};

}  // namespace monkey
