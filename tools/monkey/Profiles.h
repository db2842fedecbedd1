#pragma once

#include <string>

namespace monkey {

class Dice;

/// The JSON of a player who has got to some stage, most often just before something new opens up.
std::string makeProfile(Dice& dice);

}  // namespace monkey
