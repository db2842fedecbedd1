#pragma once

#include <string>

namespace engine {
class Dictionary;
}

/// Why the board can't be built from a level's configuration, naming the key and the cell; empty when it can.
/// What the set-up only skips, such as a portal off the board or a bottom piece that doesn't fit, is let through.
std::string findLevelFault(const engine::Dictionary& level);
