#pragma once

#include "game/state/ProgressTypes.h"

#include <map>
#include <string>

namespace Json {
class Value;
}

/// The profile's own data, with a new player's values. Times are network-corrected milliseconds since 1970.
struct ProfileFields {
    /// Never saved: the store says whether the subscription still runs.
    bool m_bIsVip = false;
    int m_nCurrentCoin = 5000;
    /// A win may still be followed by the rate prompt.
    bool m_bIsShowContact = true;
    int m_nActiveStage = 1;
    int m_nNowSelectScene = 1;
    /// The level whose button carries the lottery gift.
    int m_nLotteryLevel = 8;
    int m_nCurrentSelectLevel = 1;
    bool m_bIsOpenGameDay = false;
    int m_nSelectPetHead = 0;
    /// The language code.
    std::string m_sSelectLanagerName;
    bool m_bIsBuyRemoveAD = false;
    bool m_bIsShowRater = false;
    bool m_bIsMusicOn = true;
    bool m_bIsSoundOn = true;
    /// The level at which the map reveals its next side button: 0 before it is chosen, -1 when all are shown.
    int m_nShowOpenButtonLevel = 0;
    long long m_nLastGetDailyBounsTime = 0;
    long long m_nLastHarvestTime = 0;
    int m_nToolFreeToPlayCount = 10;
    int m_nToolDigOneCount = 3;
    int m_nToolDigRowCount = 3;
    int m_nToolShuffleCount = 3;
    int m_nToolColorCount = 3;
    /// Reward videos watched today.
    int m_nShowRewardVedioCount = 0;
    long long m_nLastShowRewardVedioTime = 0;
    bool m_bIsPurchased = false;
    std::map<int, LevelState> m_mapLevelState{{1, LevelOpen}};
    std::map<int, PetInfo> m_mapLockPets{{0, {0, true, false}}};

    /// The saved form has a member per field, under the field's name.
    void writeFields(Json::Value& saved) const;
    /// Takes what is usable and keeps the rest. A video count of another day than `now` starts again.
    void readFields(const Json::Value& saved, long long now);
    /// Whether `readFields` would take all that the saved form says: each member that `writeFields` gives is there, of
    /// its kind, fits its field, and lists each level or head once in the form that `writeFields` gives. Members that
    /// no field knows say nothing.
    static bool isWhole(const Json::Value& saved);
    /// Whether `readFields` would take anything at all from the saved form.
    static bool holdsAny(const Json::Value& saved);
};
