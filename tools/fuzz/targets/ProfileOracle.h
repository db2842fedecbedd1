#pragma once

#include <json/value.h>

#include <optional>
#include <string>

class ZUVOUsersManager;

/// What a save record says, worked out apart from the code that reads it, so that a fuzzer can tell a record that the
/// game dropped or changed from one that it could not use.
namespace fuzz::oracle {

/// The profile of the record that ought to win a load: of the two that the game calls whole, the newer, and the cloud's
/// on a tie. None when neither is whole.
std::optional<Json::Value> wholeProfileToLoad(const ZUVOUsersManager& profile, const std::string& localStored,
                                              const std::string& cloudStored);

/// The first member that `said` gives and `loaded` gives otherwise, or empty when they agree. A level or head that
/// `said` lists must be in `loaded` with the same state; members that the profile doesn't know, and the tasks' and
/// pets' own texts, are not compared. The two rules of a load are allowed for: a video count whose saved day is not
/// that of `now`, or that has none, starts at 0, and an empty language becomes the device's.
std::string firstDifference(const Json::Value& said, const Json::Value& loaded, long long now);

}  // namespace fuzz::oracle
