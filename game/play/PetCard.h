#pragma once

#include <string>

// The frames of the card that shows the pet met in a level.

inline constexpr const char* kPetSheet = "Pets";

inline std::string petFrame(int pet) {
    return "pets_" + std::to_string(pet) + ".png";
}

/// The card's colour tells how rare the pet is.
inline std::string petCardFrame(int pet) {
    constexpr int kPetsPerCard = 8;
    return "card_" + std::to_string((pet - 1) / kPetsPerCard + 1) + ".png";
}
