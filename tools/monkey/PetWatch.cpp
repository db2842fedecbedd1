/*
 * Spots a won pet by comparing two frames: the level's pet has gone from an id to 0 while the win
 * dialog is open. `m_pet` and `m_counts` still hold the frame before at that point, so they are
 * refreshed last.
 */
#include "tools/monkey/PetWatch.h"

#include "framework/ui/Lib_UIDialog.h"
#include "game/state/ZUVO_PetsManager.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/monkey/Tally.h"

#include <algorithm>

namespace monkey {

void PetWatch::afterFrame() {
    const ZUVO_PetsManager& pets = *ZUVO_PetsManager::getInstance();
    const int pet = pets.VELDRIM_getNowKjhgfdPetID();
    // The win takes the level's pet into the collection as its dialog opens.
    const bool isWon = std::ranges::any_of(drive::openDialogs(), [](const Brelith::Lib_UIDialog* dialog) {
        return drive::className(*dialog) == "GameUI_GameWin";
    });
    if (m_pet > 0 && pet == 0 && isWon) {
        m_tally.count("met: pet");
        // From 2 to 3 counts; staying at 2 leaves only the "met" tally.
        if (pets.VELDRIM_getPetKjhgfdCounts(m_pet) == m_counts[m_pet] + 1) m_tally.count("counted: pet");
    }
    m_pet = pet;
    for (int id = 1; id <= kPets; ++id) m_counts[id] = pets.VELDRIM_getPetKjhgfdCounts(id);
}

}  // namespace monkey
