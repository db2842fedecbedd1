#pragma once

/// What a won level gives the player.
struct LevelReward {
    int stars = 1;
    /// For each star above the best that is stored.
    int starCoins = 0;
    int completionCoins = 0;
    /// What the level's specials put into the piggy bank.
    int bombCoins = 0;
    /// The pet met in the level, or 0.
    int pet = 0;

    int totalCoins() const { return starCoins + completionCoins + bombCoins; }
};

/// Pays the selected level's reward into the profile, records the win, opens the next level and saves.
LevelReward settleWonLevel();
