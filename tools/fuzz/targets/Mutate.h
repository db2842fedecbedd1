#pragma once

#include <random>
#include <string>

namespace fuzz {

/// Changes one number or line of a text. Unlike a flipped byte, that mostly leaves JSON or a table well-formed,
/// so the change gets past the parser to the code that believes it.
void mutateToken(std::string& text, std::mt19937& random);

/// Overwrites, inserts or cuts at one place, with no regard for the format.
void mutateBytes(std::string& text, std::mt19937& random);

}  // namespace fuzz
