#pragma once

#include <string>

/// The text of a valid level file that mixes the board's mechanics with no regard for fun or fairness: fodder for
/// finding crashes and boards that never come to rest. A seed gives the same level everywhere.
std::string makeRandomLevel(unsigned seed);
