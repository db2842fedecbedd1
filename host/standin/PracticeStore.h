#pragma once

#include <string>

namespace standin {

class Prompts;

/// Sells the game's goods for nothing. A subscription runs for its period and is not renewed.
///
/// Like a real store it owes a good that it has sold until the game has taken the answer, and hands what it still owes
/// over again when the game next connects. Owing lives in the store on the disk, and ends in the same change of it as
/// the game's note of the answer, so a kill at any moment neither loses a good nor hands it over twice. A sale that the
/// disk won't record is refused before anything is sold, with the reason: the good could not be owed.
class PracticeStore {
public:
    explicit PracticeStore(Prompts& prompts) : m_prompts(prompts) {}

    /// In the JSON that the game reads its prices from. The first call of a run also connects.
    std::string catalogue();
    /// Asks the player, then tells the game.
    void buy(int goodId);
    static void reportSubscriptions();
    static bool hasRunningPlan();

private:
    /// False, with nothing owed, when the disk refuses the sale.
    static bool sell(int goodId);
    static void handOver(int goodId);
    void refuseUnrecordedSale(int goodId);

    Prompts& m_prompts;
    bool m_isConnected = false;
};

}  // namespace standin
