#include "game/state/ProfileFields.h"

#include <json/value.h>

#include <charconv>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

#include "framework/core/Lib_StringTools.h"
#include "game/state/GameTime.h"
#include "platform/JsonTools.h"

using Brelith::Lib_StringTools;

namespace {

constexpr const char* kLevelStatesKey = "m_mapLevelState";
constexpr const char* kHeadsKey = "m_mapLockPets";
constexpr const char* kLastVideoKey = "m_nLastShowRewardVedioTime";
constexpr int kFirstLevel = 1;

/// The one list of the fields that are saved as they are, for writing and reading alike.
template <typename Fields, typename Visit>
void forEachPlainField(Fields& fields, Visit visit) {
    visit("m_nCurrentCoin", fields.m_nCurrentCoin);
    visit("m_bIsShowContact", fields.m_bIsShowContact);
    visit("m_nActiveStage", fields.m_nActiveStage);
    visit("m_nNowSelectScene", fields.m_nNowSelectScene);
    visit("m_nLotteryLevel", fields.m_nLotteryLevel);
    visit("m_nCurrentSelectLevel", fields.m_nCurrentSelectLevel);
    visit("m_bIsOpenGameDay", fields.m_bIsOpenGameDay);
    visit("m_nSelectPetHead", fields.m_nSelectPetHead);
    visit("m_sSelectLanagerName", fields.m_sSelectLanagerName);
    visit("m_bIsBuyRemoveAD", fields.m_bIsBuyRemoveAD);
    visit("m_bIsShowRater", fields.m_bIsShowRater);
    visit("m_bIsMusicOn", fields.m_bIsMusicOn);
    visit("m_bIsSoundOn", fields.m_bIsSoundOn);
    visit("m_nShowOpenButtonLevel", fields.m_nShowOpenButtonLevel);
    visit("m_nLastGetDailyBounsTime", fields.m_nLastGetDailyBounsTime);
    visit("m_nLastHarvestTime", fields.m_nLastHarvestTime);
    visit("m_nToolFreeToPlayCount", fields.m_nToolFreeToPlayCount);
    visit("m_nToolDigOneCount", fields.m_nToolDigOneCount);
    visit("m_nToolDigRowCount", fields.m_nToolDigRowCount);
    visit("m_nToolShuffleCount", fields.m_nToolShuffleCount);
    visit("m_nToolColorCount", fields.m_nToolColorCount);
    visit("m_bIsPurchased", fields.m_bIsPurchased);
    visit("m_nShowRewardVedioCount", fields.m_nShowRewardVedioCount);
}

/// A map is saved as one text: "1+4;2+1" for levels and "0,1,-1;5,1,1" for heads.
template <typename Map, typename WriteItem>
std::string joinItems(const Map& map, WriteItem writeItem) {
    std::string text;
    for (const auto& [key, value] : map) {
        if (!text.empty()) text += ';';
        text += writeItem(key, value);
    }
    return text;
}

/// The items that have at least `least` numbers.
std::vector<std::deque<int>> splitItems(const Json::Value& saved, const char* key, const char* separator,
                                        size_t least) {
    std::string text;
    json::read(saved, key, text);
    std::vector<std::deque<int>> items;
    for (const std::string& item : Lib_StringTools::VELDRIM_splitKjhgfd(text, ";")) {
        std::deque<int> numbers = Lib_StringTools::VELDRIM_splitKjhgfdToIntArray(item, separator);
        if (numbers.size() >= least) items.push_back(std::move(numbers));
    }
    return items;
}

/// Not every string of bytes comes back from the JSON writer as it went in: it reads a byte that can't begin a
/// letter with those after it.
bool survivesWriting(const std::string& text) {
    Json::Value written;
    written["text"] = text;
    Json::Value read;
    return json::parseObject(json::compact(written), read) && read["text"].asString() == text;
}

/// A member of the kind of `T` whose value the field holds exactly, and a save gives back: no fraction dropped,
/// nothing cut to fit.
template <typename T>
bool fits(const Json::Value& value) {
    if constexpr (std::is_same_v<T, bool>) return value.isBool();
    if constexpr (std::is_same_v<T, int>) return value.isInt();
    if constexpr (std::is_same_v<T, long long>) return value.isInt64();
    if constexpr (std::is_same_v<T, std::string>) return value.isString() && survivesWriting(value.asString());
    return false;
}

/// The numbers of one item as `writeFields` spells them, or none when it is spelled otherwise.
std::optional<std::vector<int>> strictNumbers(const std::string& item, const char* separator, std::size_t count) {
    const auto parts = Lib_StringTools::VELDRIM_splitKjhgfd(item, separator);
    if (parts.size() != count) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string& part : parts) {
        int number = 0;
        const char* const end = part.data() + part.size();
        // Takes no '+', blank or fraction, and refuses what doesn't fit.
        const auto [stop, fault] = std::from_chars(part.data(), end, number);
        if (fault != std::errc() || stop != end) return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

/// Every item, bar empty ones, has `count` numbers that `isItem` accepts, and no two name the same key.
template <typename IsItem>
bool hasWholeItems(const Json::Value& saved, const char* key, const char* separator, std::size_t count, IsItem isItem) {
    const Json::Value& member = json::member(saved, key);
    if (!member.isString()) return false;
    std::set<int> keys;
    for (const std::string& item : Lib_StringTools::VELDRIM_splitKjhgfd(member.asString(), ";")) {
        if (item.empty()) continue;
        const auto numbers = strictNumbers(item, separator, count);
        if (!numbers || !isItem(*numbers) || !keys.insert(numbers->front()).second) return false;
    }
    return true;
}

}  // namespace

bool ProfileFields::isWhole(const Json::Value& saved) {
    if (!saved.isObject()) return false;
    // Every save writes every member, so one that is missing was lost on the way, most likely to a changed byte in
    // its name, and its field would fall back to a new player's value.
    Json::Value written;
    ProfileFields{}.writeFields(written);
    for (const std::string& key : written.getMemberNames()) {
        if (!saved.isMember(key)) return false;
    }
    bool isWhole = fits<long long>(json::member(saved, kLastVideoKey));
    const ProfileFields shape;
    forEachPlainField(shape, [&]<typename T>(const char* key, const T&) { isWhole = isWhole && fits<T>(saved[key]); });
    const auto isLevel = [](const std::vector<int>& item) {
        return item[0] >= kFirstLevel && item[1] >= LevelLocked && item[1] <= LevelThreeStars;
    };
    const auto isHead = [](const std::vector<int>& item) { return item[0] >= 0; };
    return isWhole && hasWholeItems(saved, kLevelStatesKey, "+", 2, isLevel) &&
           hasWholeItems(saved, kHeadsKey, ",", 3, isHead);
}

bool ProfileFields::holdsAny(const Json::Value& saved) {
    if (!saved.isObject()) return false;
    bool holdsAny = fits<long long>(json::member(saved, kLastVideoKey)) ||
                    !splitItems(saved, kLevelStatesKey, "+", 2).empty() ||
                    !splitItems(saved, kHeadsKey, ",", 3).empty();
    const ProfileFields shape;
    forEachPlainField(shape, [&]<typename T>(const char* key, const T&) {
        holdsAny = holdsAny || (saved.isMember(key) && fits<T>(saved[key]));
    });
    return holdsAny;
}

void ProfileFields::writeFields(Json::Value& saved) const {
    forEachPlainField(*this, [&]<typename T>(const char* key, const T& value) {
        saved[key] = static_cast<std::conditional_t<std::is_same_v<T, long long>, Json::Int64, T>>(value);
    });
    saved[kLastVideoKey] = Json::Int64{m_nLastShowRewardVedioTime};
    saved[kLevelStatesKey] = joinItems(m_mapLevelState, [](int level, LevelState state) {
        return std::to_string(level) + '+' + std::to_string(state);
    });
    saved[kHeadsKey] = joinItems(m_mapLockPets, [](int id, const PetInfo& head) {
        return std::to_string(id) + (head.m_bIsLock ? ",1" : ",-1") + (head.m_bIsNew ? ",1" : ",-1");
    });
}

void ProfileFields::readFields(const Json::Value& saved, long long now) {
    forEachPlainField(*this, [&](const char* key, auto& value) { json::read(saved, key, value); });
    if (json::read(saved, kLastVideoKey, m_nLastShowRewardVedioTime) && !isSameDay(m_nLastShowRewardVedioTime, now)) {
        m_nShowRewardVedioCount = 0;
    }
    for (const auto& item : splitItems(saved, kLevelStatesKey, "+", 2)) {
        m_mapLevelState[item[0]] = static_cast<LevelState>(item[1]);
    }
    for (const auto& item : splitItems(saved, kHeadsKey, ",", 3)) {
        m_mapLockPets[item[0]] = {item[0], item[1] > 0, item[2] > 0};
    }
}
