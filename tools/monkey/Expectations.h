#pragma once

#include <map>
#include <string>
#include <vector>

namespace monkey {

/// What the rules and the random play give for each tally of a run, of `players` players over `hours` of their game
/// time all told. Answers a line for each tally outside its range, which names it, and for each tally that has no
/// range; none when all are in range.
std::vector<std::string> talliesOutOfRange(const std::map<std::string, long>& sums, int players, double hours);

}  // namespace monkey
