/*
 * Works out from raw stored text which profile a load should end with, then looks for the first
 * thing that a loaded profile has differently. The choice comes first: both records are parsed,
 * checked for being whole and compared by version. The comparison then walks the members that a
 * default ProfileFields writes, and treats the level and head lists apart, item by item. Nothing
 * is kept between calls.
 */
#include "tools/fuzz/targets/ProfileOracle.h"

#include "game/state/GameTime.h"
#include "game/state/ProfileFields.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/JsonTools.h"

#include <charconv>
#include <map>
#include <string_view>
#include <vector>

namespace fuzz::oracle {

namespace {

constexpr int kBareTextVersion = 100;
constexpr const char* kLevelsKey = "m_mapLevelState";
constexpr const char* kHeadsKey = "m_mapLockPets";
constexpr const char* kVideoCountKey = "m_nShowRewardVedioCount";
constexpr const char* kLastVideoKey = "m_nLastShowRewardVedioTime";
constexpr const char* kLanguageKey = "m_sSelectLanagerName";

struct Stored {
    int version = 0;
    std::string text;
};

/// A record's version and text; a value that is no record at all is an early save's bare text.
std::optional<Stored> readStored(const std::string& stored, bool mayBeBare) {
    Json::Value root;
    if (!json::parseObject(stored, root)) return std::nullopt;
    const Json::Value& version = root["version"];
    const Json::Value& text = root["Lib_Data"];
    // A version of 7.5 is refused here rather than cut to 7, and so is a Lib_Data that isn't a
    // string.
    if (version.isInt() && version.asDouble() == version.asInt() && text.isString()) {
        return Stored{version.asInt(), text.asString()};
    }
    if (mayBeBare && !root.isMember("version") && !root.isMember("Lib_Data")) return Stored{kBareTextVersion, stored};
    return std::nullopt;
}

std::optional<Stored> wholeRecord(const ZUVOUsersManager& profile, const std::string& stored, bool mayBeBare) {
    std::optional<Stored> record = readStored(stored, mayBeBare);
    // The game's own isWholeText judges the text, so that both sides agree on what counts as
    // whole.
    if (!record || record->version < 1 || !profile.isWholeText(record->text)) return std::nullopt;
    return record;
}

/// Each item's numbers by the first of them. Throws on an item that isn't numbers and separators.
std::map<int, std::vector<int>> items(const Json::Value& text, char separator) {
    // With '+' as the separator, 1+3+0;2+1 gives [1, 3, 0] under 1 and [2, 1] under 2. Empty items
    // are skipped, and of two items with the same first number the later one stays.
    std::map<int, std::vector<int>> found;
    std::string_view rest = text.isString() ? std::string_view(text.asCString()) : std::string_view();
    while (!rest.empty()) {
        const std::string_view item = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(rest.size(), item.size() + 1));
        std::vector<int> numbers;
        // The bound includes item.size(), so a trailing separator leaves one more, empty number:
        // 3+ throws instead of passing as 3.
        for (std::size_t start = 0; start <= item.size() && !item.empty();) {
            const std::size_t end = std::min(item.find(separator, start), item.size());
            int number = 0;
            const auto [stop, fault] = std::from_chars(item.data() + start, item.data() + end, number);
            if (fault != std::errc() || stop != item.data() + end) {
                throw std::runtime_error("a whole record has the item \"" + std::string(item) + "\"");
            }
            numbers.push_back(number);
            start = end + 1;
        }
        if (!numbers.empty()) found[numbers.front()] = numbers;
    }
    return found;
}

std::string missingItem(const Json::Value& said, const Json::Value& loaded, const char* key, char separator,
                        bool asFlags) {
    // Items that only the loaded text has are not reported, while an item with more or fewer
    // numbers counts as lost. With asFlags it matters only whether a number is above 0, so 1 and 5
    // agree but 1 and 0 don't.
    const auto loadedItems = items(loaded[key], separator);
    for (const auto& [first, numbers] : items(said[key], separator)) {
        const auto found = loadedItems.find(first);
        bool agrees = found != loadedItems.end() && found->second.size() == numbers.size();
        for (std::size_t index = 1; agrees && index < numbers.size(); ++index) {
            const int was = numbers[index];
            const int is = found->second[index];
            agrees = asFlags ? (was > 0) == (is > 0) : was == is;
        }
        if (!agrees) return std::string(key) + " lost the item of " + std::to_string(first);
    }
    return {};
}

bool sameValue(const Json::Value& said, const Json::Value& loaded) {
    // Compared as whole numbers, so 5 and 5.0 agree whichever JSON type each side used.
    if (said.isNumeric() && loaded.isNumeric()) return said.asInt64() == loaded.asInt64();
    return said == loaded;
}

}  // namespace

std::optional<Json::Value> wholeProfileToLoad(const ZUVOUsersManager& profile, const std::string& localStored,
                                              const std::string& cloudStored) {
    const std::optional<Stored> local = wholeRecord(profile, localStored, true);
    const std::optional<Stored> cloud = wholeRecord(profile, cloudStored, false);
    // At versions 8 and 7 the local record wins, at 7 and 7 the cloud's. With neither whole this
    // binds to the empty cloud, which the next check turns into no answer.
    const std::optional<Stored>& winner = local && (!cloud || local->version > cloud->version) ? local : cloud;
    Json::Value said;
    if (!winner || !json::parseObject(winner->text, said)) return std::nullopt;
    return said;
}

std::string firstDifference(const Json::Value& said, const Json::Value& loaded, long long now) {
    Json::Value known;
    // A default set of fields is written out just for its member names, so a field added there is
    // compared without a change here.
    ProfileFields{}.writeFields(known);
    for (const std::string& key : known.getMemberNames()) {
        if (!said.isMember(key) || key == kLevelsKey || key == kHeadsKey) continue;
        Json::Value expected = said[key];
        // A count without its day is one of the day that the new player's time stands for.
        const Json::Value& lastVideo = said[kLastVideoKey];
        if (key == kVideoCountKey && !(lastVideo.isNumeric() && isSameDay(lastVideo.asInt64(), now))) expected = 0;
        if (key == kLanguageKey && expected.asString().empty()) continue;
        if (!sameValue(expected, loaded[key])) return key + " became " + json::compact(loaded[key]);
    }
    if (std::string lost = missingItem(said, loaded, kLevelsKey, '+', false); !lost.empty()) return lost;
    return missingItem(said, loaded, kHeadsKey, ',', true);
}

}  // namespace fuzz::oracle
