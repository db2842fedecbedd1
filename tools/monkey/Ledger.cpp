/*
 * Keeps books on what the player owns and throws as soon as the game pays, takes or restores
 * something that its rules don't explain. Once per frame, audit compares the wallet in memory with
 * that of the frame before, splits the difference into gain and loss, and hands the gain to the
 * method for the dialog on show. The first audit at the map opens the books against the last save
 * or the store, and a change of user starts them afresh. What must outlast a restart lies in
 * m_memory, while the other fields belong to one life. The follow methods run after the payments,
 * so these are judged by what earlier frames noted.
 */
#include "tools/monkey/Ledger.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "framework/core/Lib_TimeTools.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/screens/ZUVO_FreeLotteryPorkSprite.h"
#include "game/screens/ZUVO_LotteryPorkSprite.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "host/standin/PracticeStore.h"
#include "platform/Lib_CommonInfo.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/monkey/LedgerTools.h"
#include "tools/monkey/Tally.h"

#include <json/value.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <stdexcept>
#include <vector>

namespace monkey {

using Wallet = Ledger::Wallet;
using namespace books;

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
// The VIP share is a fifth of the coins, in whole coins: 2000 bring 400 more, and 2003 bring 400
// as well.
constexpr int kVipShareDivisor = 5;
constexpr Wallet kDailyParcel{2000, 5};
/// In the order of their groups. Coins are the least of a share of the entry cost, in tenths, and a floor.
struct PetReward {
    // An index into a Wallet: 0 for coins, 1 for free plays, and from 2 on the boosters.
    std::size_t slot;
    int amount;
    int costTenths = 0;
};
// One entry per pet group, for one full set. In the first, 1000 coins are the floor and 2 tenths
// of the entry cost the share; an entry without a share pays its fixed amount.
constexpr PetReward kPetRewards[] = {{0, 1000, 2},  {1, 1}, {0, 1500, 5}, {1, 3}, {2, 1},
                                     {0, 3000, 15}, {2, 3}, {5, 2},       {2, 8}, {5, 5}};
/// Before the share of each farm that the player's progress has completed.
constexpr Wallet kHarvestParcel{1000, 10};
constexpr int kHarvestCoinsPerFarm = 50;
/// Unless twice the entry cost is more. A video lottery's card shows from a tenth of it to all of it.
constexpr int kLeastTopVideoPrize = 5000;
constexpr int kTopVideoPrizeDivisor = 10;
// noteSale starts a sale with this number, and each audit that finds it still waiting takes one
// off. The tenth such audit throws.
constexpr int kFramesToDeliver = 10;
constexpr int kVideosPerClaim = 5;
/// How far the gift moves along the map as its box opens.
constexpr int kLevelsPerGift = 8;
constexpr std::int64_t kMinuteMillis = 60000;
constexpr std::int64_t kDayMillis = 24 * 60 * kMinuteMillis;
/// Two hours, less what a countdown in single precision may gain.
constexpr std::int64_t kLeastGrowthMillis = 119 * kMinuteMillis;

std::array<int, ZUVO_PetsManager::kPetCount> countPets() {
    std::array<int, ZUVO_PetsManager::kPetCount> counts{};
    for (int pet = 1; pet <= ZUVO_PetsManager::kPetCount; ++pet) {
        // Pet ids start at 1 and the array at 0, so pet 1 is counted at index 0. petsTradedIn
        // relies on this shift when it forms groups.
        counts[pet - 1] = ZUVO_PetsManager::getInstance()->VELDRIM_getPetKjhgfdCounts(pet);
    }
    return counts;
}

/// Once the player has come that far: one more farm at levels 6, 16, 31, 75 and every 25 levels after it, the first
/// chapter's ten at 201, and one more every 25 levels from there.
int completeFarms(int stage) {
    constexpr int kShortFarmEnds[] = {5, 15, 30};
    constexpr int kLongFarmsFrom = 50;
    constexpr int kLevelsPerFarm = 25;
    constexpr int kFirstChapterEnd = 200;
    constexpr int kFirstChapterFarms = 10;
    // Stage 201 gives 0 / 25 + 10 = 10 farms and stage 226 gives 11. At stage 200 the lines below
    // give three short farms and 150 / 25 = 6 long ones, hence 9.
    if (stage > kFirstChapterEnd) return (stage - kFirstChapterEnd - 1) / kLevelsPerFarm + kFirstChapterFarms;
    const int longFarms = std::max(stage - kLongFarmsFrom, 0) / kLevelsPerFarm;
    return static_cast<int>(std::ranges::count_if(kShortFarmEnds, [stage](int end) { return stage > end; })) +
           longFarms;
}

/// What a task's definition sets, for the entry cost of the player's furthest level.
int promisedCount(const TaskCount& rule) {
    if (!rule.scaled) return rule.fixed;
    // The product is cut to whole units before it meets the minimum. A cost of 1000 with a factor
    // of 0.25 gives 250, which a minimum of 300 lifts to 300.
    return std::max(rule.minimum, static_cast<int>(static_cast<float>(activeStageCost()) * rule.factor));
}

Wallet times(Wallet wallet, int factor) {
    for (int& amount : wallet) amount *= factor;
    return wallet;
}

Wallet withVipShare(Wallet wallet) {
    // Only the coins in slot 0 grow; free plays and boosters stay as they are.
    if (profile().VELDRIM_getIsKjhgfdVip()) wallet[0] += wallet[0] / kVipShareDivisor;
    return wallet;
}

// Adds up the lottery's cards that lie face up, by kind. Cards still showing their back were not
// won and are skipped.
Wallet turnedCards(engine::Node& lottery) {
    Wallet turned{};
    int vipShare = 0;
    for (const engine::Ref<engine::Node>& child : lottery.children()) {
        const auto* card = dynamic_cast<const ZUVO_LotteryPorkSprite*>(child.get());
        if (!card || card->getDestIsShowBack()) continue;
        const LotteryRewardType type = card->VELDRIM_getLotteryRewardKjhgfdType();
        const int count = card->VELDRIM_getLotteryRewardKjhgfdCounts();
        if (type == LotteryRewardType::Coin) {
            turned[0] += count;
            // The share is rounded down card by card, not on the sum. Two cards of 9 coins bring 1
            // + 1 = 2 more, where a fifth of 18 would be 3, so withVipShare would not do here.
            vipShare += count / kVipShareDivisor;
        } else if (type == LotteryRewardType::FreeToPlay) {
            turned[1] += count;
        } else if (type != LotteryRewardType::Firecracker) {
            // The boosters follow the coins, in the wallet's order.
            turned[static_cast<std::size_t>(type) - 1] += count;
        }
    }
    if (profile().VELDRIM_getIsKjhgfdVip()) turned[0] += vipShare;
    return turned;
}

/// Of every video lottery that is open, since a late video may open one over another.
std::vector<ZUVO_FreeLotteryPorkSprite*> winningCards() {
    std::vector<ZUVO_FreeLotteryPorkSprite*> winners;
    for (engine::Node* dialog : drive::openDialogs()) {
        if (drive::className(*dialog) != "GameUI_FreeLottery") continue;
        for (const engine::Ref<engine::Node>& child : dialog->children()) {
            auto* card = dynamic_cast<ZUVO_FreeLotteryPorkSprite*>(child.get());
            // playsLight marks a card as a winner. It may go on doing so after its payment, which
            // is why takeVideoLottery sorts out the cards already paid.
            if (card && card->playsLight()) winners.push_back(card);
        }
    }
    return winners;
}

}  // namespace

void Ledger::noteSale(int goodId) {
    // Ids count from 1, so ids up to the table's size are goods that must arrive in the wallet. A
    // higher id is taken as a subscription, which pays nothing and must turn VIP on instead.
    if (goodId <= std::ssize(kGoods)) {
        checkGoodShown(goodId, kGoods[goodId - 1]);
        return m_sales.push_back({goodId, kFramesToDeliver});
    }
    // The deadline is set in elapsed game time, which followClock moves on, so setting the clock
    // back doesn't shift it.
    m_vipDueBy = m_memory.elapsed + kMinuteMillis;
}

void Ledger::noteVideoWatched() {
    // Every watched video can pay for one video lottery. The lines below add 1 just when the
    // dialog in question is showing, and 0 otherwise.
    ++m_unspentVideos;
    m_dailyBonusVideos += shows("GameUI_DailyBouns");
    m_books.videosSinceClaim += shows("GameUI_Free");
    m_ladderVideosOnTheirWay += shows("GameUI_Free");
}

// Must run once for every frame: the wallet, pets, tasks and dialogs are all judged by their
// difference from the audit before. A skipped frame would merge two payments into one gain that no
// rule explains.
void Ledger::audit(const std::set<std::string>& showing) {
    m_showedBefore = std::exchange(m_showing, showing);
    followClock();
    // Until the map has shown there is no wallet to compare with, so nothing is judged but the
    // clock. open sets m_wallet, and the full audit starts a frame later.
    if (!m_wallet) {
        if (shows("GameUI_SelectLevel")) open();
        return;
    }
    // A change of user begins when the loading screen meets a login or logout dialog and lasts for
    // as long as the loading screen shows. Each of these frames takes the new values as they are,
    // since they may arrive piece by piece.
    m_isChangingUser = shows("GameUI_Next") && (m_isChangingUser || shows("GameUI_Login") || shows("GameUI_Logout"));
    if (m_isChangingUser) return changeUser();
    engine::Node* screen = drive::currentScreen();
    const bool isEnd = m_showing.contains("GameUI_GameWin") || m_showing.contains("GameUI_GameEnd");
    // Each end screen settles once. The screen is remembered, so later frames that still show its
    // result don't settle it again.
    m_endSettles = isEnd && screen && m_settledEndScreen.get() != screen;
    if (m_endSettles) m_settledEndScreen = screen;

    // Refreshed in every frame that follows one without the dialog, so the day and the video count
    // stand still once it is open. Midnight passing over an open dialog doesn't make it a new
    // offer.
    if (!m_showedBefore.contains("GameUI_DailyBouns")) {
        m_dailyBonusOfferDay = m_memory.lastMillis / kDayMillis;
        m_dailyBonusVideos = 0;
    }
    const Wallet before = *m_wallet;
    const Wallet wallet = walletInMemory();
    Wallet gain{};
    Wallet loss{};
    // Each slot is split for itself, so a purchase and a reward of different goods in one frame
    // stay apart. From {100, 3} to {80, 5}, the loss is {20, 0} and the gain {0, 2}. Within one
    // slot they merge into their difference.
    for (std::size_t slot = 0; slot < wallet.size(); ++slot) {
        gain[slot] = std::max(wallet[slot] - before[slot], 0);
        loss[slot] = std::max(before[slot] - wallet[slot], 0);
    }
    m_wallet = wallet;
    // takeSale subtracts a sold good from gain, so the full amount is kept for followTaskProgress.
    const Wallet wholeGain = gain;
    // A late sale may be granted in the same frame as a reward.
    takeSale(gain);
    if (loss != Wallet{}) m_tally.count("took: " + takeDebit(loss, before));
    followLevelEntry(screen);
    std::string source;
    // Asked in every audit, with or without a gain, because the call also moves the noted pet
    // counts on. Trades come first, as takeReward has no rule that would accept them.
    if (const Wallet traded = petsTradedIn(); traded != Wallet{}) {
        require(gain == traded, "pets worth " + toText(traded) + " were traded in for " + toText(gain));
        m_tally.count("paid: pets");
        m_unsavedSource = "pets";
    } else if (gain != Wallet{}) {
        source = takeReward(gain);
        m_tally.count("paid: " + source);
        // A kill may come at any frame: what was paid is on the disk by the frame's end.
        m_unsavedSource = source;
    }
    // Sales granted in this frame have left the queue in takeSale, so only those still waiting
    // lose a frame.
    for (Sale& sale : m_sales) {
        require(--sale.framesLeft > 0, "good " + std::to_string(sale.goodId) + " was sold and never granted");
    }

    // A video is good for a lottery just as long as one of these two dialogs is showing. Beyond
    // that it must not justify a later payment.
    if (!shows("GameUI_Free") && !shows("GameUI_FreeLottery")) m_unspentVideos = 0;
    followClaims(source);
    followProgress();
    checkStarsShown();
    checkEndShown();
    followLotteries();
    followHarvest();
    followTaskClaims();
    // Completed tasks are booked after this frame's payment was judged, so a reward is matched
    // with a completion noted by an earlier audit.
    followTasks();
    followTaskProgress(wholeGain, loss);
    followSubscription();
    followSaves();
    noteWhatIsSeen();
}

// Opens the books at the first map of a life and checks that the restart brought back the wallet,
// progress, tasks and gift of the last save. Nothing may be judged before this, as there is no
// earlier frame to compare with.
void Ledger::open() {
    m_user = Brelith::Lib_CommonInfo::m_sUserId;
    // The last save read back was another user's, such as the guest's as the app left the screen on its way to a
    // login: this start is held to what the store keeps for its own user.
    if (m_memory.savedUser != userDigest(m_user)) forgetSaves();
    m_wallet = walletInMemory();
    // Before any save was read back, the start must have loaded what the store holds.
    const std::string owner = recordOwner(m_user);
    // A save noted in m_memory goes before the store. The argument of value_or is worked out in
    // either case, so the store is read even when its answer isn't used.
    const Wallet saved = m_memory.savedWallet.value_or(walletInStore(owner));
    require(saved == *m_wallet, "the last save had " + toText(saved) + ", the restart " + toText(*m_wallet));
    m_progress = progressInMemory();
    const ProgressMark mark = markOf(m_progress);
    const ProgressMark savedMark = m_memory.savedProgress.value_or(markOf(progressInStore(owner)));
    require(savedMark == mark, "the last save had the active stage " + std::to_string(savedMark.activeStage) +
                                   " and its level states, the restart the active stage " +
                                   std::to_string(mark.activeStage) + " and other states");
    m_savedVersion = profile().VELDRIM_getKjhgfdLocalVersion();
    m_mapGiftLevel = profile().VELDRIM_getLotteryKjhgfdLevel();
    m_pets = countPets();
    m_wasVip = profile().VELDRIM_getIsKjhgfdVip();
    m_harvestShown.reset();
    // Notes the restored tasks without testing their rewards, so that the next audit doesn't take
    // them for new ones.
    noteTasks(false);
    checkTasksRestored();
    // A store that the game has not written yet may lack what a profile always holds.
    if (m_memory.savedWallet) checkProfileRestored();
    if (drive::screenName() == "GameUI_SelectLevel") checkMapPlace();
    noteWhatIsSeen();
    const int giftLevel = profile().VELDRIM_getLotteryKjhgfdLevel();
    // Set by followLotteries when a lottery closed unpaid as the game ended. The exchange clears
    // it, so it binds one restart and not those after it.
    if (const std::optional<int> due = std::exchange(m_memory.giftLevelDue, std::nullopt)) {
        require(giftLevel == *due,
                "the card lottery closed unpaid as the game quit, and at the next start its gift "
                "waits at level " +
                    std::to_string(giftLevel) + " where it was at " + std::to_string(*due));
    }
    const int savedGiftLevel = m_memory.savedGiftLevel.value_or(giftLevelInStore(owner));
    require(giftLevel == savedGiftLevel, "the last save had the lottery gift at level " +
                                             std::to_string(savedGiftLevel) + ", the restart at " +
                                             std::to_string(giftLevel));
}

/// The books know nothing of what another user was paid before.
void Ledger::changeUser() {
    m_books = {};
    // With the counter at its full 5, the new user's first ladder claim passes the test in
    // takeReward, however many videos were watched before the change. From that claim on the count
    // is exact.
    m_books.videosSinceClaim = kVideosPerClaim;
    m_memory.savedBooks = m_books;
    // The saved values were the old user's. With them gone, a restart before the next save is
    // compared with the store.
    m_memory.savedWallet.reset();
    m_memory.savedProgress.reset();
    m_memory.savedGiftLevel.reset();
    m_memory.giftLevelDue.reset();
    m_memory.hasSavedTasks = false;
    m_user = Brelith::Lib_CommonInfo::m_sUserId;
    // Taken without a check: the difference between two users' wallets is neither a gain nor a
    // loss.
    m_wallet = walletInMemory();
    m_progress = progressInMemory();
    m_unsavedSource.clear();
    m_unsavedScreenName.clear();
    m_savedVersion = profile().VELDRIM_getKjhgfdLocalVersion();
    m_sales.clear();
    m_mapGiftLevel = profile().VELDRIM_getLotteryKjhgfdLevel();
    m_pets = countPets();
    m_wasVip = profile().VELDRIM_getIsKjhgfdVip();
    m_harvestShown.reset();
    noteTasks(false);
    noteWhatIsSeen();
}

void Ledger::followClock() {
    const std::int64_t now = Brelith::Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
    // A clock set back counts as no time at all, yet becomes the new reference. From 1000 to 400
    // to 700, elapsed grows by 0 and then by 300.
    const std::int64_t passed = std::max<std::int64_t>(now - std::exchange(m_memory.lastMillis, now), 0);
    m_memory.elapsed += passed;
    // A subscription may run out during a leap.
    if (passed > kMinuteMillis) m_vipDueBy.reset();
}

void Ledger::followSubscription() {
    m_framesWithoutPlan = standin::PracticeStore::hasRunningPlan() ? 0 : m_framesWithoutPlan + 1;
    const bool isVip = profile().VELDRIM_getIsKjhgfdVip();
    // VIP may stay on after a plan has ended, but must not come on anew once no plan has run for
    // kFramesToTurnVipOn frames. The exchange is reached just when VIP is on; the line after the
    // check also covers VIP going off.
    require(!isVip || std::exchange(m_wasVip, isVip) || m_framesWithoutPlan < kFramesToTurnVipOn,
            "VIP came on while no plan was running");
    m_wasVip = isVip;
    if (!m_vipDueBy) return;
    // The deadline is tested before the flag, so VIP must be on in an audit that comes before it.
    require(m_memory.elapsed < *m_vipDueBy, "a subscription was sold and VIP never came on");
    if (!profile().VELDRIM_getIsKjhgfdVip()) return;
    m_tally.count("paid: subscription");
    m_vipDueBy.reset();
}

void Ledger::followLotteries() {
    // Each paid flag covers one opening: it is cleared as the lottery opens, set by the method
    // that accepts its prize, and read as the lottery closes.
    if (opens("GameUI_Lottery")) m_isCardLotteryPaid = false;
    if (opens("GameUI_FreeLottery")) m_isVideoLotteryPaid = false;
    // The map moves the gift on as its box opens, but keeps that for the save that pays the lottery.
    if (closes("GameUI_Lottery") && !m_isCardLotteryPaid) {
        // An unpaid close is allowed just when the whole game is ending. The gift has moved on in
        // memory but not in the save: if the map has it at 18, the next start must show it at 18 -
        // 8 = 10, which open checks.
        require(engine::Director::instance().hasEnded(), "the card lottery closed and paid none of its prizes");
        m_memory.giftLevelDue = m_mapGiftLevel - kLevelsPerGift;
    }
    require(!closes("GameUI_FreeLottery") || m_isVideoLotteryPaid, "the video lottery closed and paid no prize");
    const int giftLevel = profile().VELDRIM_getLotteryKjhgfdLevel();
    const int was = std::exchange(m_mapGiftLevel, giftLevel);
    // The gift either stays or moves by exactly 8 levels, and moves just while the map shows. The
    // new level was noted above in any case, so it is the reference for the next audit.
    require(giftLevel == was || (giftLevel == was + kLevelsPerGift && shows("GameUI_SelectLevel")),
            "the lottery gift moved from level " + std::to_string(was) + " to " + std::to_string(giftLevel) + " on " +
                drive::screenName());
}

Wallet Ledger::petsTradedIn() {
    const auto counts = countPets();
    // The new counts replace the old ones at once, so each trade is seen in one audit only.
    const auto before = std::exchange(m_pets, counts);
    checkPetsMet(before, counts);
    Wallet traded{};
    for (int group = 0; group < ZUVO_PetsManager::kGroupCount; ++group) {
        std::array<int, ZUVO_PetsManager::kPetsPerGroup> taken{};
        for (int pet = 0; pet < ZUVO_PetsManager::kPetsPerGroup; ++pet) {
            const int id = group * ZUVO_PetsManager::kPetsPerGroup + pet;
            // Positive for pets that were taken, negative for pets just drawn. A group without a
            // positive number had no trade and is passed over.
            taken[pet] = before[id] - counts[id];
        }
        if (std::ranges::none_of(taken, [](int count) { return count > 0; })) continue;
        // A trade takes whole sets, so all pets of the group must have dropped by the same number.
        // Two of one pet and one of another throw.
        require(std::ranges::count(taken, taken[0]) == std::ssize(taken),
                "a pet of group " + std::to_string(group + 1) + " was taken without the rest of its group");
        const PetReward& reward = kPetRewards[group];
        // Tenths are rounded up: a cost of 6003 with 2 tenths gives (12006 + 9) / 10 = 1201, which
        // beats the floor of 1000. Without a share the result is 0, and the fixed amount stands.
        const int share = (activeStageCost() * reward.costTenths + 9) / 10;
        // Several sets may go in one frame, and groups that pay into the same slot add up.
        traded[reward.slot] += taken[0] * std::max(reward.amount, share);
    }
    require(traded == Wallet{} || shows("GameUI_Pets"), "pets were traded in away from their album");
    return traded;
}

void Ledger::followTasks() {
    noteTasks(true);
    for (int slot = 0; slot < std::ssize(m_books.tasks); ++slot) {
        const ZUVO_TasksInfo* task = ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdInfo(slot);
        if (!task || task->VELDRIM_getTaskKjhgfdStaus() != ZUVO_TasksInfo::Completed) continue;
        const std::int64_t start = task->VELDRIM_getTaskKjhgfdStartTime();
        // The start time tells one task from the next in its slot. A completed task is booked
        // once, so after takeTaskReward has cleared its reward, the same task isn't booked again
        // while it still reads as completed.
        if (start != m_books.tasks[slot].start) m_books.tasks[slot] = {start, rewardOf(*task)};
    }
}

void Ledger::noteTasks(bool checksNewOnes) {
    for (int slot = 0; slot < std::ssize(m_taskStarts); ++slot) {
        const ZUVO_TasksInfo* task = ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdInfo(slot);
        const std::int64_t start = task ? task->VELDRIM_getTaskKjhgfdStartTime() : 0;
        // The start time is noted before any test can skip the slot, so a task that isn't checked
        // now won't look new later. An empty slot counts as 0.
        const bool isNew = std::exchange(m_taskStarts[slot], start) != start;
        // Only the tasks screen hands out tasks. What the profile restores was promised at an earlier stage.
        if (!task || !isNew || !checksNewOnes || !shows("GameUI_Tasks")) continue;
        const int reward = task->VELDRIM_getTaskKjhgfdRewardCount();
        const int promised = promisedCount(task->VELDRIM_getTaskKjhgfdConfigInfo().VELDRIM_getTaskKjhgfdRewardCount());
        require(reward == promised, "task " + std::to_string(slot + 1) + " was handed out with a reward of " +
                                        std::to_string(reward) + " where its definition sets " +
                                        std::to_string(promised));
    }
}

void Ledger::followHarvest() {
    // Forgets the amounts of an earlier harvest, so that a payment can't be held against an old
    // dialog. While no dialog is open, the last amounts read stay for takeHarvest.
    if (opens("GameUI_Harvest")) m_harvestShown.reset();
    engine::Node* dialog = openDialog("GameUI_Harvest");
    if (!dialog) return;
    const auto amount = [dialog](const char* panel, const char* name) {
        engine::Node* part = dialog->find(panel);
        engine::Node* label = part ? part->find(name) : nullptr;
        const std::string text = label ? drive::textOf(*label).value_or("") : "";
        int number = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole label must be one number. An empty or absent label fails at once, and "1,500"
        // fails because reading stops at the comma.
        require(fault == std::errc{} && end == text.data() + text.size(),
                std::string("the harvest's ") + name + " reads \"" + text + "\"");
        return number;
    };
    // The dialog shows the parcel's coins and the farms' coins apart; their sum is what
    // takeHarvest compares.
    m_harvestShown = Wallet{amount("Panel_Left", "Label_CoinCount") + amount("Panel_Right", "Label_PlantCoinCount"),
                            amount("Panel_Left", "Label_FreeCount")};
}

void Ledger::takeSale(Wallet& gain) {
    if (m_sales.empty()) return;
    // Sales are granted in the order they were made, so only the oldest is looked for, and at most
    // one per frame.
    const int goodId = m_sales.front().goodId;
    Wallet sold = kGoods[goodId - 1];
    if (profile().VELDRIM_getIsKjhgfdVip()) sold[0] += sold[0] / kVipShareDivisor;
    // The gain must cover the good in every slot, and the rest goes on to takeReward. Without VIP,
    // a gain of 17000 coins and 5 free plays covers a good of 15000 and leaves {2000, 5}, a daily
    // parcel. If it falls short, the sale keeps waiting.
    if (!std::ranges::equal(gain, sold, std::greater_equal{})) return;
    std::ranges::transform(gain, sold, gain.begin(), std::minus{});
    m_sales.pop_front();
    // A bought good must be in the store in the very frame that grants it, unlike rewards, which
    // are noted as unsaved for followSaves.
    require(walletInStore(m_user) == m_wallet, "good " + std::to_string(goodId) + " was granted and not saved");
    m_tally.count(shows("GameUI_Shop") ? "paid: good" : "paid: good, after its shop had closed");
}

// Finds who paid from what is showing, and throws unless that payer owed exactly this. The order
// of the tests decides when several dialogs show at once. Called just for a gain that isn't empty.
std::string Ledger::takeReward(const Wallet& gain) {
    const auto once = [&](bool isDue, const std::string& source) {
        require(isDue, source + " paid " + toText(gain) + " that were not due");
        return source;
    };
    if (shows("GameUI_Harvest")) return takeHarvest(gain);
    const auto exactly = [&](const Wallet& due, const std::string& source) {
        require(gain == due, source + " paid " + toText(gain) + " instead of " + toText(due));
        return source;
    };
    if (shows("GameUI_DailyBouns")) {
        noteUnsavedScreen("GameUI_DailyBouns");
        return takeDailyBonus(gain);
    }
    if (shows("GameUI_Lottery")) {
        const int next = profile().VELDRIM_getLotteryKjhgfdLevel();
        // Each gift pays once: its level must lie beyond that of the last paid lottery, which the
        // exchange replaces in the same step.
        once(next > std::exchange(m_books.giftLevel, next), "card lottery");
        m_isCardLotteryPaid = true;
        engine::Node* lottery = openDialog("GameUI_Lottery");
        require(lottery, "card lottery paid " + toText(gain) + " after it had closed");
        return exactly(turnedCards(*lottery), "card lottery");
    }
    // The video lottery pays coins and the ladder never does, so a gain without coins falls
    // through to the ladder even while a lottery is open above it.
    if (shows("GameUI_FreeLottery") && gain[0] > 0) return takeVideoLottery(gain);
    if (shows("GameUI_Free")) {
        // Needs five videos since the last claim and sets the count back to 0, so a second claim
        // without new videos throws.
        once(std::exchange(m_books.videosSinceClaim, 0) >= kVideosPerClaim, "video ladder");
        // Up to a count of 6 the claim is taken as the first, which pays one free play; later ones
        // pay one of the first booster.
        const bool isFirstClaim = profile().VELDRIM_getShowRewardVedioKjhgfdCount() <= kVideosPerClaim + 1;
        return exactly(isFirstClaim ? Wallet{0, 1} : Wallet{0, 0, 1}, "video ladder");
    }
    // A real trade was settled in audit before this point, so a gain that arrives here with the
    // album showing has no pets to account for it.
    if (shows("GameUI_Pets")) return once(false, "pets");
    if (shows("GameUI_Tasks")) {
        noteUnsavedScreen("GameUI_Tasks");
        return takeTaskReward(gain);
    }
    if (shows("GameUI_GameWin") || shows("GameUI_GameEnd")) return takeLevelEnd(gain);
    return once(false, drive::screenName());
}

/// A fixed parcel, doubled for a video watched on the spot.
std::string Ledger::takeDailyBonus(const Wallet& gain) {
    // Books today as paid and keeps the day booked before, which is empty if none was.
    const auto last = std::exchange(m_books.dailyBonusDay, m_memory.lastMillis / kDayMillis);
    // The offer counts if its day differs from the last paid day. Paying also moves the offer to
    // today, so a second payment from the same dialog finds both days equal and throws.
    const bool isNewOffer = std::exchange(m_dailyBonusOfferDay, *m_books.dailyBonusDay) != last;
    require(isNewOffer, "daily bonus paid " + toText(gain) + " that were not due");
    Wallet parcel = kDailyParcel;
    parcel[0] = std::max(parcel[0], activeStageCost());
    if (engine::Node* dialog = openDialog("GameUI_DailyBouns")) {
        // A label without a number yields an empty optional, which equals no amount and so fails
        // the check; the message shows it as -1.
        const std::optional<int> coins = numberShown(*dialog, "Button_Props0");
        const std::optional<int> tickets = numberShown(*dialog, "Button_Props1");
        require(coins == parcel[0] && tickets == parcel[1],
                "the daily bonus shows " + std::to_string(coins.value_or(-1)) + " coins and " +
                    std::to_string(tickets.value_or(-1)) + " tickets, where its parcel is " + toText(parcel));
    }
    const Wallet single = withVipShare(parcel);
    // Doubling comes before the share, and the order matters for rounding. 2003 coins double to
    // 4006 and make 4807 with the share, where twice the single 2403 would be 4806.
    const Wallet doubled = withVipShare(times(parcel, 2));
    require(gain == single || (gain == doubled && m_dailyBonusVideos > 0),
            "daily bonus paid " + toText(gain) + " after " + std::to_string(m_dailyBonusVideos) + " videos, for " +
                toText(single) + " a time");
    return "daily bonus";
}

/// A share of the level's price for finishing and for each new star, and what its bombs earned.
std::string Ledger::takeLevelEnd(const Wallet& gain) {
    engine::Node* screen = drive::currentScreen();
    // The screen is noted as it pays, so the same screen paying twice throws.
    require(std::exchange(m_paidPlayScreen, screen).get() != screen,
            "end of a level paid " + toText(gain) + " that were not due");
    const Wallet due = levelEndDue();
    require(gain == due, "end of a level paid " + toText(gain) + " instead of " + toText(due));
    return shows("GameUI_GameWin") ? "end of a won level" : "end of a lost level";
}

Wallet Ledger::levelEndDue() const {
    const ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    const int level = data.getCurrentLevel();
    const int bombCoins = static_cast<int>(data.VELDRIM_getRewardCoinsForKjhgfdBombs());
    constexpr int kBombCostShare = 3;
    constexpr int kBombCostDivisor = 500;
    // An entry cost of 1000 makes 1000 * 3 / 500 = 6 coins a bomb, so 18 coins stand for three
    // bombs and 20 throw. The cost must be at least 167, or the divisor below would be 0.
    const int perBomb = entryCost(level) * kBombCostShare / kBombCostDivisor;
    require(bombCoins % perBomb == 0, "level " + std::to_string(level) + "'s bombs earned " +
                                          std::to_string(bombCoins) + " coins, which is no number of bombs at " +
                                          std::to_string(perBomb));
    Wallet due{bombCoins};
    const bool isWon = shows("GameUI_GameWin");
    if (isWon) {
        constexpr int kCostShareDivisor = 10;
        const int share = entryCost(level) / kCostShareDivisor;
        // The state noted before this win. followProgress runs after the payment in audit, and
        // stars already held must not count as new.
        const int stateBefore = level <= std::ssize(m_progress.states) ? m_progress.states[level - 1] : 0;
        const int newStars = std::max(0, LevelOpen + starsEarned() - stateBefore);
        // With a cost of 1000 the share is 100. An open level without stars, won with three,
        // brings 100 * (1 + 3) = 400; won again with two, it brings the 100 for finishing. A lost
        // level gets its bomb coins alone.
        due[0] += share * (1 + newStars);
    }
    return due;
}

bool Ledger::isWithVipShare(const Wallet& gain, const Wallet& plain) const {
    // VIP may change in the frame of a payment, and which state the game used can't be told. Both
    // today's flag and the one from the last audit are accepted, as followSubscription updates
    // m_wasVip later.
    return std::ranges::any_of(std::array{profile().VELDRIM_getIsKjhgfdVip(), m_wasVip}, [&](bool isVip) {
        Wallet due = plain;
        if (isVip) due[0] += due[0] / kVipShareDivisor;
        return gain == due;
    });
}

/// A parcel and a share for each farm that the player's progress has completed, as its dialog showed them.
std::string Ledger::takeHarvest(const Wallet& gain) {
    const auto last = std::exchange(m_books.harvestElapsed, m_memory.elapsed);
    // Growth is measured in elapsed time, so turning the clock back and forth gives no earlier
    // harvest than the books allow. The first harvest has nothing to be measured against and
    // passes.
    require(!last || m_memory.elapsed - *last >= kLeastGrowthMillis,
            "harvest paid " + toText(gain) + " that were not due");
    Wallet due = kHarvestParcel;
    // At stage 31 three farms are complete, so 1000 + 3 * 50 = 1150 coins are due, or 1380 with
    // the VIP share.
    due[0] += kHarvestCoinsPerFarm * completeFarms(profile().VELDRIM_getActiveKjhgfdStage());
    require(m_harvestShown.has_value(), "harvest paid " + toText(gain) + " before its dialog showed what it brings");
    const Wallet& shown = *m_harvestShown;
    require(shown == due, "the harvest showed " + toText(shown) + " where its farms bring " + toText(due));
    require(isWithVipShare(gain, due), "harvest paid " + toText(gain) + " instead of " + toText(withVipShare(due)));
    return "harvest";
}

/// The coins of the one card that won, which lie within the top prize's tiers, and the VIP share of videos.
std::string Ledger::takeVideoLottery(const Wallet& gain) {
    m_isVideoLotteryPaid = true;
    // Every payment uses up one watched video.
    require(m_unspentVideos-- > 0, "video lottery paid " + toText(gain) + " that were not due");
    std::vector<ZUVO_FreeLotteryPorkSprite*> winners = winningCards();
    // A card that has been paid may still be lit, so it is taken out here, and exactly one new
    // winner must remain. The weak references mean that a new card at a freed card's address isn't
    // mistaken for the old one.
    std::erase_if(winners, [this](engine::Node* card) {
        return std::ranges::any_of(m_paidCards,
                                   [card](const engine::Weak<engine::Node>& paid) { return paid.get() == card; });
    });
    require(winners.size() == 1,
            "video lottery paid " + toText(gain) + " when " + std::to_string(winners.size()) + " cards had just won");
    const int prize = winners.front()->VELDRIM_getRewardKjhgfdCoin();
    std::erase_if(m_paidCards, [](const engine::Weak<engine::Node>& paid) { return !paid.get(); });
    m_paidCards.emplace_back(winners.front());
    // At an entry cost of 1000 the top prize is 5000 and a card may show 500 to 5000; at 4000 it
    // is 8000, with cards from 800.
    const int top = std::max(kLeastTopVideoPrize, 2 * activeStageCost());
    require(prize >= top / kTopVideoPrizeDivisor && prize <= top,
            "video lottery's card shows " + std::to_string(prize) + " where the top prize is " + std::to_string(top));
    require(isWithVipShare(gain, Wallet{prize}),
            "video lottery paid " + toText(gain) + " for a card of " + std::to_string(prize));
    return "video lottery";
}

/// What the task promised, in the goods that it named.
std::string Ledger::takeTaskReward(const Wallet& gain) {
    // The gain doesn't tell which slot paid, so the first task that owes exactly this amount is
    // taken. If two owe the same, the second stays due for a later claim.
    const auto task = std::ranges::find(m_books.tasks, gain, &Books::Task::due);
    if (task != m_books.tasks.end()) {
        // An empty due never matches, since takeReward isn't called without a gain. The same
        // reward paid twice therefore throws.
        task->due = {};
        checkTaskPanel(static_cast<int>(task - m_books.tasks.begin()), gain);
        return "task";
    }
    std::string due;
    // No task fits, so the message lists every reward still due, or says that none was.
    for (const Books::Task& each : m_books.tasks) {
        if (each.due != Wallet{}) due += (due.empty() ? " instead of " : " or ") + toText(each.due);
    }
    throw std::runtime_error("task paid " + toText(gain) + (due.empty() ? " that were not due" : due));
}

}  // namespace monkey
