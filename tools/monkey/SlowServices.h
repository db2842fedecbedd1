#pragma once

#include "engine/bridge/Java.h"

#include <deque>
#include <functional>
#include <vector>

namespace standin {
class StandIn;
}

namespace monkey {

class Dice;
class Ledger;

/// Stands between the game and the stand-in for one life, and makes the store and the videos as unreliable as they are
/// on a phone: some answers come late, whatever the player is doing by then, and some are refusals. It tells the ledger
/// what was really sold and watched.
class SlowServices : public engine::java::Backend {
public:
    SlowServices(standin::StandIn& standIn, Dice& dice, Ledger& ledger);

    std::optional<engine::java::Value> call(const engine::java::Method& method,
                                            const engine::java::Arguments& arguments) override;
    /// After every frame.
    void update(float dt);

private:
    struct Held {
        float seconds;
        std::function<void()> release;
    };

    void sell(const engine::java::Method& method, int goodId);
    void nowOrLater(float mostSeconds, std::function<void()> release);
    void onAnswer(const std::string& kind, bool confirmed);

    standin::StandIn& m_standIn;
    Dice& m_dice;
    Ledger& m_ledger;
    std::vector<Held> m_held;
    /// In the order of their prompts.
    std::deque<int> m_offeredGoods;
};

}  // namespace monkey
