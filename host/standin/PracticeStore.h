#pragma once

#include <string>

namespace standin {

class Prompts;

/// Sells the game's goods for nothing. A subscription runs for its period and is not renewed.
class PracticeStore {
public:
    explicit PracticeStore(Prompts& prompts) : m_prompts(prompts) {}

    /// In the JSON that the game reads its prices from.
    static std::string catalogue();
    /// Asks the player, then tells the game.
    void buy(int goodId);
    static void reportSubscriptions();

private:
    Prompts& m_prompts;
};

}  // namespace standin
