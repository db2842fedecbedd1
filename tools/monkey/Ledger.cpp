#include "tools/monkey/Ledger.h"

#include "engine/scene/Node.h"
#include "framework/core/Lib_TimeTools.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "platform/Lib_CommonInfo.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/monkey/Tally.h"

#include <json/value.h>

#include <algorithm>
#include <stdexcept>

namespace monkey {

using Wallet = Ledger::Wallet;

namespace {

/// By good id, from 1. The coins hold for every stage that there is.
constexpr Wallet kGoods[] = {{90000, 10, 6, 6, 6, 6},
                             {270000, 10, 18, 18, 18, 18},
                             {15000},
                             {42000},
                             {90000},
                             {210000},
                             {0, 0, 2, 2, 2, 2},
                             {0, 0, 5, 5, 5, 5},
                             {0, 0, 12, 12, 12, 12},
                             {0, 0, 36, 36, 36, 36}};
constexpr const char* kWalletKeys[] = {"m_nCurrentCoin",     "m_nToolFreeToPlayCount", "m_nToolDigOneCount",
                                       "m_nToolDigRowCount", "m_nToolShuffleCount",    "m_nToolColorCount"};
constexpr int kVipShareDivisor = 5;
constexpr int kFramesToDeliver = 10;
constexpr int kVideosPerClaim = 5;
constexpr std::int64_t kMinuteMillis = 60000;
constexpr std::int64_t kDayMillis = 24 * 60 * kMinuteMillis;
/// Two hours, less what a countdown in single precision may gain.
constexpr std::int64_t kLeastGrowthMillis = 119 * kMinuteMillis;

ZUVOUsersManager& profile() {
    return *ZUVOUsersManager::getInstance();
}

Wallet walletInMemory() {
    Wallet wallet{profile().VELDRIM_getCurrentKjhgfdCoin()};
    for (std::size_t slot = 1; slot < wallet.size(); ++slot) wallet[slot] = profile().toolCount(ToolType(slot - 1));
    return wallet;
}

Wallet walletInStore(const std::string& user) {
    const Json::Value saved = drive::savedProfile(user);
    Wallet wallet{};
    for (std::size_t slot = 0; slot < wallet.size(); ++slot) wallet[slot] = saved[kWalletKeys[slot]].asInt();
    return wallet;
}

int countPets() {
    int count = 0;
    for (int pet = 1; pet <= ZUVO_PetsManager::kPetCount; ++pet) {
        count += ZUVO_PetsManager::getInstance()->VELDRIM_getPetKjhgfdCounts(pet);
    }
    return count;
}

std::string toText(const Wallet& wallet) {
    std::string text = std::to_string(wallet[0]) + " coins and tools";
    for (std::size_t slot = 1; slot < wallet.size(); ++slot) text += ' ' + std::to_string(wallet[slot]);
    return text;
}

void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

}  // namespace

void Ledger::noteSale(int goodId) {
    if (goodId <= std::ssize(kGoods)) return m_sales.push_back({goodId, kFramesToDeliver});
    m_vipDueBy = m_memory.elapsed + kMinuteMillis;
}

void Ledger::noteVideoWatched() {
    ++m_unspentVideos;
    m_books.videosSinceClaim += shows("GameUI_Free");
}

void Ledger::audit(const std::set<std::string>& showing) {
    m_showedBefore = std::exchange(m_showing, showing);
    followClock();
    if (!m_wallet) {
        if (shows("GameUI_SelectLevel")) open();
        return;
    }
    m_isChangingUser = shows("GameUI_Next") && (m_isChangingUser || shows("GameUI_Login") || shows("GameUI_Logout"));
    if (m_isChangingUser) return changeUser();

    if (!m_showedBefore.contains("GameUI_DailyBouns")) m_dailyBonusOfferDay = m_memory.lastMillis / kDayMillis;
    const Wallet wallet = walletInMemory();
    Wallet gain{};
    std::ranges::transform(wallet, *m_wallet, gain.begin(), [](int now, int was) { return std::max(now - was, 0); });
    m_wallet = wallet;
    if (gain != Wallet{} && !takeSale(gain)) m_tally.count("paid: " + takeReward(gain));
    for (Sale& sale : m_sales) {
        require(--sale.framesLeft > 0, "good " + std::to_string(sale.goodId) + " was sold and never granted");
    }

    if (!shows("GameUI_Free") && !shows("GameUI_FreeLottery")) m_unspentVideos = 0;
    m_pets = countPets();
    followTasks();
    followSubscription();
    followSaves();
}

void Ledger::open() {
    m_user = Brelith::Lib_CommonInfo::m_sUserId;
    m_wallet = walletInMemory();
    const Wallet saved = m_memory.savedWallet.value_or(*m_wallet);
    require(saved == *m_wallet, "the last save had " + toText(saved) + ", the restart " + toText(*m_wallet));
    m_savedVersion = profile().VELDRIM_getKjhgfdLocalVersion();
}

/// The books know nothing of what another user was paid before.
void Ledger::changeUser() {
    m_books = {};
    m_books.videosSinceClaim = kVideosPerClaim;
    m_memory.savedBooks = m_books;
    m_memory.savedWallet.reset();
    m_user = Brelith::Lib_CommonInfo::m_sUserId;
    m_wallet = walletInMemory();
    m_savedVersion = profile().VELDRIM_getKjhgfdLocalVersion();
    m_sales.clear();
}

void Ledger::followClock() {
    const std::int64_t now = Brelith::Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
    const std::int64_t passed = std::max<std::int64_t>(now - std::exchange(m_memory.lastMillis, now), 0);
    m_memory.elapsed += passed;
    // A subscription may run out during a leap.
    if (passed > kMinuteMillis) m_vipDueBy.reset();
}

void Ledger::followSubscription() {
    if (!m_vipDueBy) return;
    require(m_memory.elapsed < *m_vipDueBy, "a subscription was sold and VIP never came on");
    if (!profile().VELDRIM_getIsKjhgfdVip()) return;
    m_tally.count("paid: subscription");
    m_vipDueBy.reset();
}

void Ledger::followTasks() {
    for (int slot = 0; slot < std::ssize(m_books.tasks); ++slot) {
        const ZUVO_TasksInfo* task = ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdInfo(slot);
        if (!task || task->VELDRIM_getTaskKjhgfdStaus() != ZUVO_TasksInfo::Completed) continue;
        const std::int64_t start = task->VELDRIM_getTaskKjhgfdStartTime();
        if (start != m_books.tasks[slot].start) m_books.tasks[slot] = {start, task->VELDRIM_getTaskKjhgfdRewardCount()};
    }
}

void Ledger::followSaves() {
    // A restart from here may well load the other user.
    if (shows("GameUI_Login") || shows("GameUI_Logout")) return m_memory.savedWallet.reset();
    const int version = profile().VELDRIM_getKjhgfdLocalVersion();
    if (std::exchange(m_savedVersion, version) == version) return;
    m_memory.savedWallet = walletInStore(m_user);
    // Otherwise the save came before this frame's gain.
    if (m_memory.savedWallet == m_wallet) m_memory.savedBooks = m_books;
}

bool Ledger::takeSale(const Wallet& gain) {
    if (m_sales.empty()) return false;
    const int goodId = m_sales.front().goodId;
    Wallet sold = kGoods[goodId - 1];
    if (profile().VELDRIM_getIsKjhgfdVip()) sold[0] += sold[0] / kVipShareDivisor;
    if (gain != sold) return false;
    m_sales.pop_front();
    require(walletInStore(m_user) == m_wallet, "good " + std::to_string(goodId) + " was granted and not saved");
    m_tally.count(shows("GameUI_Shop") ? "paid: good" : "paid: good, after its shop had closed");
    return true;
}

std::string Ledger::takeReward(const Wallet& gain) {
    const auto once = [&](bool isDue, const std::string& source) {
        require(isDue, source + " paid " + toText(gain) + " that were not due");
        return source;
    };
    if (shows("GameUI_Harvest")) {
        const auto last = std::exchange(m_books.harvestElapsed, m_memory.elapsed);
        return once(!last || m_memory.elapsed - *last >= kLeastGrowthMillis, "harvest");
    }
    if (shows("GameUI_DailyBouns")) {
        const auto last = std::exchange(m_books.dailyBonusDay, m_memory.lastMillis / kDayMillis);
        const bool isNewOffer = std::exchange(m_dailyBonusOfferDay, *m_books.dailyBonusDay) != last;
        return once(isNewOffer, "daily bonus");
    }
    if (shows("GameUI_Lottery")) {
        const int next = profile().VELDRIM_getLotteryKjhgfdLevel();
        return once(next > std::exchange(m_books.giftLevel, next), "card lottery");
    }
    if (shows("GameUI_FreeLottery") && gain[0] > 0) return once(m_unspentVideos-- > 0, "video lottery");
    if (shows("GameUI_Free")) {
        return once(std::exchange(m_books.videosSinceClaim, 0) >= kVideosPerClaim, "video ladder");
    }
    if (shows("GameUI_Pets")) return once(countPets() == m_pets - ZUVO_PetsManager::kPetsPerGroup, "pets");
    if (shows("GameUI_Tasks")) return once(takeTaskReward(gain), "task");
    if (shows("GameUI_GameWin") || shows("GameUI_GameEnd")) {
        engine::Node* screen = drive::currentScreen();
        return once(std::exchange(m_paidPlayScreen, screen).get() != screen, "end of a level");
    }
    return once(false, drive::screenName());
}

bool Ledger::takeTaskReward(const Wallet& gain) {
    const auto task = std::ranges::find(m_books.tasks, std::ranges::max(gain), &Books::Task::due);
    if (task == m_books.tasks.end()) return false;
    task->due = 0;
    return true;
}

}  // namespace monkey
