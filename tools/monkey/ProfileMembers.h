#pragma once

#include <map>
#include <string>

namespace Json {
class Value;
}

namespace monkey {

/// A profile member by member, as the monkey reads it: each name, such as "m_nCurrentCoin", "m_mapLevelState 12" or
/// "ZUVO_TasksInfo 1 m_nTaskRewardCount", with its value spelled for its kind. What stands for nothing is left out: a
/// level without a state, a pet never met, a head neither won nor new.
using Members = std::map<std::string, std::string>;

/// What a saved profile says, read from the saved form alone with code of the monkey's own. A member that breaks the
/// form throws `std::runtime_error`, and one that the form doesn't know is kept as it stands, for the comparison to
/// name.
Members membersOfSave(const Json::Value& profile);

/// What the game holds in memory, asked of it through its accessors. The levels and heads asked for are those of the
/// map, and those that `save` names.
Members membersHeld(const Members& save);

}  // namespace monkey
