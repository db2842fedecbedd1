#pragma once

/// The free-play ticket and the four boosters.
enum ToolType : int { FreeToPlay, DigOne, DigRow, Shuffle, Color };

/// A won level's state is its stars plus one.
enum LevelState : int {
    LevelLocked,
    LevelOpen,
    LevelOneStar,
    LevelTwoStars,
    LevelThreeStars,
};

/// An avatar head: 0 is the player's own picture, 1 to 40 are the pets.
struct PetInfo {
    int m_nPetId = 0;
    /// Despite its name, true once the player has won the head.
    bool m_bIsLock = false;
    bool m_bIsNew = true;
};
