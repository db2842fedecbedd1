/*
 * Reads the player's wallet and progress from two places, the live profile and the saved text,
 * into the same types, so that the two can be compared directly. Both readings of progress end in
 * trimmed, without which equal progress could differ in length. The rest gives the prices and
 * rewards that the game should apply, finds dialogs and the numbers on their labels, and words the
 * differences. Failed expectations go through require, whose exception carries the message to
 * whoever runs the checks.
 */
#include "tools/monkey/LedgerTools.h"

#include "engine/io/Store.h"
#include "engine/scene/Node.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/state/CommonData.h"
#include "game/state/ProfileFields.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_TasksInfo.h"
#include "platform/Lib_CommonInfo.h"
#include "tools/drive/runner/Inspect.h"

#include <json/value.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace monkey::books {

using Wallet = Ledger::Wallet;
using Progress = Ledger::Progress;

namespace {

/// What a new player holds, which a profile keeps for the members that its saved text lacks.
constexpr Wallet kNewWallet{5000, 10, 3, 3, 3, 3};
// In the order of the wallet: coins first, then the tools as ToolType numbers them. kNewWallet and
// walletInMemory follow the same order, so a change to one must be made in all three.
constexpr const char* kWalletKeys[] = {"m_nCurrentCoin",     "m_nToolFreeToPlayCount", "m_nToolDigOneCount",
                                       "m_nToolDigRowCount", "m_nToolShuffleCount",    "m_nToolColorCount"};

/// Drops the levels at the end that have no state, so that an entry of 0 and no entry compare alike.
Progress trimmed(Progress progress) {
    while (!progress.states.empty() && progress.states.back() == 0) progress.states.pop_back();
    return progress;
}

// Gives -1 unless the whole text is a number that fits an int, so "", "7a" and an overflow all
// fail. A minus is accepted, as in "-3", so callers test for any negative value.
int parsed(std::string_view text) {
    int number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    return fault == std::errc{} && end == text.data() + text.size() ? number : -1;
}

}  // namespace

ZUVOUsersManager& profile() {
    return *ZUVOUsersManager::getInstance();
}

// Slot 0 holds the coins, and slot n the tool whose ToolType is n - 1.
Wallet walletInMemory() {
    Wallet wallet{profile().VELDRIM_getCurrentKjhgfdCoin()};
    for (std::size_t slot = 1; slot < wallet.size(); ++slot) wallet[slot] = profile().toolCount(ToolType(slot - 1));
    return wallet;
}

Wallet walletInStore(const std::string& user) {
    const Json::Value saved = drive::savedProfile(user);
    Wallet wallet{};
    for (std::size_t slot = 0; slot < wallet.size(); ++slot) {
        // The value is const, so asking for an absent key yields null and adds nothing. Null then
        // stands for the new player's amount, while a stored 0 stays 0.
        const Json::Value& amount = saved[kWalletKeys[slot]];
        wallet[slot] = amount.isNull() ? kNewWallet[slot] : amount.asInt();
    }
    return wallet;
}

std::string recordOwner(const std::string& user) {
    const std::string& guest = Brelith::Lib_CommonInfo::m_sDefaultUserID;
    // An empty string in the store counts as having no record.
    return user == guest || !engine::Store::instance().getString(user).empty() ? user : guest;
}

std::uint64_t userDigest(const std::string& user) {
    // FNV-1a, with 0 kept for no user at all.
    std::uint64_t digest = 14695981039346656037ull;
    // The unsigned type matters: a plain char above 127 could be negative, and would then flip the
    // upper bits of the digest as well.
    for (const unsigned char letter : user) digest = (digest ^ letter) * 1099511628211ull;
    return digest == 0 ? 1 : digest;
}

int giftLevelInStore(const std::string& user) {
    constexpr int kNewPlayersGiftLevel = 8;
    return drive::savedProfile(user).get("m_nLotteryLevel", kNewPlayersGiftLevel).asInt();
}

int lastLevelWithState() {
    return CommonData::m_nMaxLevels[CommonData::m_nMaxScene - 1] + 1;
}

Progress progressInMemory() {
    Progress progress{profile().VELDRIM_getActiveKjhgfdStage(), {}};
    // Pushed from level 1 upwards, so the state of a level lies at index level - 1, as in
    // progressInStore.
    for (int level = 1; level <= lastLevelWithState(); ++level) {
        progress.states.push_back(profile().VELDRIM_getKjhgfdLevelState(level));
    }
    return trimmed(std::move(progress));
}

/// Read from the saved text on its own terms: items of level and state joined by '+', and ';' between them, over a new
/// player's progress, which has the first level open.
Progress progressInStore(const std::string& user) {
    const Json::Value saved = drive::savedProfile(user);
    Progress progress{saved.get("m_nActiveStage", 1).asInt(), {LevelOpen}};
    const std::string text = saved["m_mapLevelState"].asString();
    // With "1+4;2+1", the first pass sets states[0] to 4, and the second grows the list and sets
    // states[1] to 1. The last item needs no ';' after it, and one at the very end adds no empty
    // item. If a level comes twice, the later state holds.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view item = std::string_view(text).substr(start, end - start);
        start = end + 1;
        const std::size_t plus = item.find('+');
        const int level = parsed(item.substr(0, plus));
        // An item without '+' gets the state -1, which the check below refuses. An empty item
        // between two ';' fails there by its level.
        const int state = plus == std::string_view::npos ? -1 : parsed(item.substr(plus + 1));
        require(level >= 1 && level <= lastLevelWithState() && state >= 0,
                "the store holds the level state \"" + std::string(item) + "\"");
        // Levels that the text leaves out get the state 0 here.
        if (std::ssize(progress.states) < level) progress.states.resize(level);
        progress.states[level - 1] = state;
    }
    return trimmed(std::move(progress));
}

// Expects a trimmed progress: a trailing state of 0 still multiplies the hash, so the same
// progress would get another mark.
Ledger::ProgressMark markOf(const Progress& progress) {
    // Any change of a state or a level changes the sum, since no state reaches the multiplier.
    constexpr std::uint64_t kMultiplier = 1099511628211ULL;
    std::uint64_t hash = 14695981039346656037ULL;
    for (const int state : progress.states) hash = (hash ^ static_cast<std::uint64_t>(state)) * kMultiplier;
    return {progress.activeStage, hash};
}

Wallet rewardOf(const ZUVO_TasksInfo& task) {
    const int type = task.VELDRIM_getTaskKjhgfdConfigInfo().VELDRIM_getTaskKjhgfdRewardType();
    Wallet reward{};
    // Reward types count from 1: type 3 with a count of 2 gives {0, 0, 2, 0, 0, 0}. A type outside
    // the wallet leaves it empty, which followTaskClaims reads as nothing due.
    if (type >= 1 && type <= std::ssize(reward)) reward[type - 1] = task.VELDRIM_getTaskKjhgfdRewardCount();
    return reward;
}

// The bounds are inclusive: level 5 costs 500 and level 6 costs 1000. The list must stay in rising
// order, since the first bound that fits decides.
int entryCost(int level) {
    constexpr std::pair<int, int> kCosts[] = {{5, 500}, {15, 1000}, {30, 1500}, {51, 2000}, {200, 2500}};
    for (const auto& [last, cost] : kCosts) {
        if (level <= last) return cost;
    }
    constexpr int kLevelsPerRise = 250;
    // The division drops the remainder, so levels 201 to 449 cost 3000 and level 450 is the first
    // at 3500.
    return 3000 + 500 * ((level - 200) / kLevelsPerRise);
}

int activeStageCost() {
    return entryCost(profile().VELDRIM_getActiveKjhgfdStage());
}

engine::Node* openDialog(const char* name) {
    const std::vector<Brelith::Lib_UIDialog*> dialogs = drive::openDialogs();
    // Searched from the back of the list, so that of two dialogs of one class the later is found.
    const auto found = std::ranges::find_if(dialogs.rbegin(), dialogs.rend(),
                                            [name](engine::Node* dialog) { return drive::className(*dialog) == name; });
    return found == dialogs.rend() ? nullptr : *found;
}

std::optional<int> numberShown(engine::Node& root, const std::string& path) {
    engine::Node* node = &root;
    // Walks "Panel_RewardText/Label_Reward" in two steps. A name that is not found makes node null
    // and ends the walk; after the last name, start lies beyond the size.
    for (std::size_t start = 0; node && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        node = node->find(std::string_view(path).substr(start, end - start));
        start = end + 1;
    }
    const std::optional<std::string> text = node ? drive::textOf(*node) : std::nullopt;
    if (!text) return std::nullopt;
    std::string digits;
    for (const char letter : *text) {
        if (std::isdigit(static_cast<unsigned char>(letter))) {
            digits += letter;
        } else if (letter != ',' && ((letter != '-' && letter != '+') || !digits.empty())) {
            return std::nullopt;
        }
    }
    // A text without digits, or with too many for an int, comes back as -1 and so as no number.
    const int number = parsed(digits);
    return number < 0 ? std::nullopt : std::optional(number);
}

std::string toText(const Wallet& wallet) {
    std::string text = std::to_string(wallet[0]) + " coins and tools";
    for (std::size_t slot = 1; slot < wallet.size(); ++slot) text += ' ' + std::to_string(wallet[slot]);
    return text;
}

std::string changeOf(const Progress& was, const Progress& now) {
    std::string text;
    const auto note = [&](const std::string& what, int from, int to) {
        if (from != to)
            text += (text.empty() ? "" : ", ") + what + " from " + std::to_string(from) + " to " + std::to_string(to);
    };
    note("the active stage", was.activeStage, now.activeStage);
    for (std::size_t level = 0; level < std::max(was.states.size(), now.states.size()); ++level) {
        const auto state = [level](const Progress& progress) {
            // A level beyond the end of the shorter list counts as 0, which is what trimmed took
            // away.
            return level < progress.states.size() ? progress.states[level] : 0;
        };
        note("level " + std::to_string(level + 1), state(was), state(now));
    }
    return text.empty() ? "nothing" : text;
}

// Callers build the message before the call, even when the check holds, so whatever it contains
// must be valid to evaluate in both cases.
void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

}  // namespace monkey::books
