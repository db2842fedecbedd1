// Looking at the player's progress.

#include "engine/io/Store.h"
#include "game/state/ZUVOUsersManager.h"
#include "host/standin/PracticeAccount.h"
#include "platform/JsonTools.h"
#include "platform/Lib_CommonInfo.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/drive/script/Commands.h"

#include <json/value.h>

namespace drive {
namespace {

using Brelith::Lib_CommonInfo;

/// `words` begin with a path such as "a.b[2]". What is missing reads as "null".
Verdict checkMember(const Json::Value& profile, const Words& words) {
    // A missing member gives the default Json::Value, which is null, so it can't be told from a
    // member that is null.
    const Json::Value value = Json::Path(words.text(0)).resolve(profile, Json::Value());
    // A string is taken without its JSON quotes, so "5" and the number 5 compare alike. Other
    // values, objects and arrays too, are compared as compact JSON.
    const std::string text = value.isString() ? value.asString() : json::compact(value);
    // Trailing newlines are cut off before the comparison. If the text has nothing else,
    // find_last_not_of() gives npos, which plus one wraps to 0 and leaves an empty text.
    return compare(words.text(0), text.substr(0, text.find_last_not_of('\n') + 1), words.from(1));
}

Verdict checkCoins(GameRunner&, const Words& words) {
    // All the words belong to the comparison, as this check takes no key. Those with a key pass on
    // the words from index 1.
    return compare("the number of coins", ZUVOUsersManager::getInstance()->VELDRIM_getCurrentKjhgfdCoin(), words);
}

Verdict checkVip(GameRunner&, const Words&) {
    const bool isVip = ZUVOUsersManager::getInstance()->VELDRIM_getIsKjhgfdVip();
    return {isVip, isVip ? "the player is a VIP" : "the player is no VIP"};
}

// The handlers read the user's ID when a check is judged, not when it is listed, so after a change
// of user `saved` looks at the record of the new one. `profile`, `saved` and `cloud` differ only
// in where the JSON comes from and share checkMember().
const Check kChecks[] = {
    {"coins OP|COUNT [COUNT]", "that the player has", checkCoins},
    {"vip", "the player is one", checkVip},
    {"user ID", "is playing",
     [](GameRunner&, const Words& words) { return compare("the user", Lib_CommonInfo::m_sUserId, words); }},
    {"profile KEY OP|VALUE [VALUE]", "a member in memory; a.b[2] reaches inside",
     [](GameRunner&, const Words& words) { return checkMember(currentProfile(), words); }},
    {"saved KEY OP|VALUE [VALUE]", "the same in the user's save record",
     [](GameRunner&, const Words& words) { return checkMember(savedProfile(Lib_CommonInfo::m_sUserId), words); }},
    {"cloud KEY OP|VALUE [VALUE]", "the same in the practice account's cloud record",
     [](GameRunner&, const Words& words) {
         // The cloud record is read by the same function as a user's save, with the practice
         // account's key in place of a user's ID.
         return checkMember(savedProfile(standin::PracticeAccount::kCloudKey), words);
     }},
    {"stored KEY OP|VALUE [VALUE]", "a raw value of the store",
     [](GameRunner&, const Words& words) {
         // The stored string is compared as it is, without being parsed as JSON, so a path such as
         // a.b does not reach inside it; it is simply the key.
         return compare(words.text(0), engine::Store::instance().getString(words.text(0)), words.from(1));
     }},
};

// Read anew for each `state`, so the line shows the profile of that moment.
const StateMember kProfile{"profile", [](GameRunner&) { return currentProfile(); }};

}  // namespace
}  // namespace drive
