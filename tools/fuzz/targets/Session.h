#pragma once

#include "tools/drive/runner/GameRunner.h"
#include "tools/harness/TempFolder.h"

#include <string>

namespace fuzz {

/// The booted game that input after input is fed to, with its store in memory and its log silenced. One per process.
class Session : public drive::GameRunner {
public:
    Session();

    /// Forgets what the last input left: the store, the player and the profile. Reseeds the dice.
    void reset();
    /// Puts a file in the place of the asset of that name, and answers its full path.
    std::string replaceAsset(const std::string& name, const std::string& bytes) const;

private:
    harness::TempFolder m_assets;
};

}  // namespace fuzz
