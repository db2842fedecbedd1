#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace monkey {

class Tally;

/// Keeps books of its own beside the game's, for one life. Whatever the store sells must reach the profile and the disk
/// at once and in full. Every other gain must have a source, and each source pays once for what the player has done.
/// It knows a source by the dialog that is open, and has its own price list, so it shares no logic with the game.
class Ledger {
public:
    /// Coins, then the tools in the order of ToolType.
    using Wallet = std::array<int, 6>;

    /// The highest level opened, and the state of each level from the first, up to the last that has one.
    struct Progress {
        int activeStage = 0;
        std::vector<int> states;
        bool operator==(const Progress&) const = default;
    };
    /// Stands for a progress where there is little room.
    struct ProgressMark {
        int activeStage = 0;
        std::uint64_t statesHash = 0;
        bool operator==(const ProgressMark&) const = default;
    };

    /// What has been paid to the present user. A restart takes it back to the last save, as it does the profile.
    struct Books {
        std::optional<std::int64_t> harvestElapsed;
        std::optional<std::int64_t> dailyBonusDay;
        int giftLevel = 0;
        int videosSinceClaim = 0;
        struct Task {
            std::int64_t start = 0;
            /// Its reward, from its completion until the claim.
            Wallet due{};
        };
        std::array<Task, 2> tasks;
    };

    struct Memory {
        Books savedBooks;
        /// Whose save the saved members below are, as a digest of the user's id: the memory is shared between
        /// processes, so it holds no pointers.
        std::uint64_t savedUser = 0;
        std::optional<Wallet> savedWallet;
        std::optional<ProgressMark> savedProgress;
        /// Where the lottery gift waited on the map in the last save.
        std::optional<int> savedGiftLevel;
        /// A card lottery closed unpaid as the game quit: its gift must still wait here at the next start.
        std::optional<int> giftLevelDue;
        /// What the tasks had done in the last save that was read back, where `hasSavedTasks`.
        std::array<std::int64_t, 2> savedTaskStarts{};
        std::array<int, 2> savedTaskDone{};
        bool hasSavedTasks = false;
        std::int64_t lastMillis = 0;
        /// How far the game's clock has ever moved forward, jumps included.
        std::int64_t elapsed = 0;
    };

    Ledger(Memory& memory, Tally& tally)
        : m_memory(memory), m_tally(tally), m_books(memory.savedBooks), m_framesWithoutPlan(kFramesToTurnVipOn) {}

    void noteSale(int goodId);
    void noteVideoWatched();
    /// Whether a sale is still on its way to the profile.
    bool awaitsGoods() const { return !m_sales.empty(); }

    /// After every frame, or more often, with the classes of the screen and the dialogs. Throws when the books don't
    /// balance.
    void audit(const std::set<std::string>& showing);

private:
    /// A subscription's answer may come a poll of the store after the plan ran out.
    static constexpr int kFramesToTurnVipOn = 300;

    struct Sale {
        int goodId;
        int framesLeft;
    };

    bool shows(const char* name) const { return m_showing.contains(name) || m_showedBefore.contains(name); }
    bool opens(const char* name) const { return m_showing.contains(name) && !m_showedBefore.contains(name); }
    bool closes(const char* name) const { return m_showedBefore.contains(name) && !m_showing.contains(name); }
    void followClock();
    void followTasks();
    /// A task whose reward was due and that left its slot unpaid.
    void followTaskClaims();
    /// Throws when a running task moved otherwise than the events of the frame give: coins gained or spent, a level
    /// played or won, pieces removed on the board.
    void followTaskProgress(const Wallet& gain, const Wallet& loss);
    /// Throws when a claim that the game has stamped paid nothing, or when a level's end paid nothing of its due.
    void followClaims(const std::string& source);
    /// Throws when a pet's count grew otherwise than by the one that the won level met.
    void checkPetsMet(const std::array<int, 40>& before, const std::array<int, 40>& counts) const;
    /// Throws when the won level's dialog shows other stars than the level stores.
    void checkStarsShown();
    /// Throws when a level's end, once it has counted its coins up, shows another total than it paid, or a won level's
    /// parts that do not add up to it.
    void checkEndShown();
    /// Throws when the shop that sold the good showed other goods than it grants, before the VIP share.
    void checkGoodShown(int goodId, const Wallet& granted);
    /// Throws when the play screen shows another stock of a booster than the profile holds, as it must after a use.
    void checkBoostersShown() const;
    /// Throws when a save holds a task's progress outside what the task had done before the frame and after it.
    void readBackTasks();
    /// Throws when a start restored another profile than the store holds, member by member.
    void checkProfileRestored() const;
    /// Throws when a start left the map elsewhere than at the furthest level.
    void checkMapPlace() const;
    /// Throws when a start restored another task progress than the last save holds.
    void checkTasksRestored() const;
    /// What the next frame is judged against.
    void noteWhatIsSeen();
    /// Remembers what each task slot holds. Throws when a task that the tasks screen has just handed out promises
    /// another reward than its definition sets, and `checksNewOnes`.
    void noteTasks(bool checksNewOnes);
    void followHarvest();
    /// Throws when a level's state or the active stage changed otherwise than the win that the screen shows.
    void followProgress();
    /// Reads back every save, and throws when it holds another wallet or progress than the game.
    void followSaves();
    void readBackSave();
    /// What was saved before may not be what a restart loads.
    void forgetSaves();
    /// The screen that has just paid saves that as it leaves.
    void noteUnsavedScreen(const char* name);
    void followSubscription();
    void followLotteries();
    /// What the pets that were traded in this frame are worth, and throws when they were taken otherwise.
    Wallet petsTradedIn();
    void open();
    void changeUser();
    /// Takes what the first sale due grants out of the gain, where the gain holds it.
    void takeSale(Wallet& gain);
    /// Names the fee or the price, and throws when the game showed none of that amount. `before` is the wallet
    /// before the frame.
    std::string takeDebit(const Wallet& loss, const Wallet& before);
    std::string takeEntryFee(const Wallet& loss, const Wallet& before);
    /// A level is played only once its start has taken its fee.
    void followLevelEntry(engine::Node* screen);
    std::string takeContinueFee(const Wallet& loss);
    /// Of the stock that the play screen aimed, or shuffles at once.
    std::string takeBooster(const Wallet& loss);
    /// Throws when the dialog's payment is not the first, or shows another amount. A dialog that has closed in this
    /// frame shows nothing.
    void checkPayment(engine::Node* dialog, int amount, const std::string& fee);
    /// Names the source, and throws when it had nothing left to pay.
    std::string takeReward(const Wallet& gain);
    std::string takeTaskReward(const Wallet& gain);
    /// Throws when the task's panel showed another amount or another kind of goods than it paid.
    void checkTaskPanel(int slot, const Wallet& paid) const;
    std::string takeHarvest(const Wallet& gain);
    std::string takeVideoLottery(const Wallet& gain);
    /// A subscription may begin or end in the frame of a payment, before the payment or after it.
    bool isWithVipShare(const Wallet& gain, const Wallet& plain) const;
    std::string takeDailyBonus(const Wallet& gain);
    std::string takeLevelEnd(const Wallet& gain);
    /// What the level's end that shows brings, by the rules.
    Wallet levelEndDue() const;
    /// The stars that the level's score earns, by the score goals of the level.
    static int starsEarned();

    Memory& m_memory;
    Tally& m_tally;
    Books m_books;
    /// Nothing until the profile is loaded.
    std::optional<Wallet> m_wallet;
    /// Whose profile it is. A login changes the current user some time before the reload.
    std::string m_user;
    std::set<std::string> m_showing;
    std::set<std::string> m_showedBefore;
    std::deque<Sale> m_sales;
    std::optional<std::int64_t> m_vipDueBy;
    engine::Weak<engine::Node> m_paidPlayScreen;
    /// The video lotteries' winning cards that have been paid for.
    std::vector<engine::Weak<engine::Node>> m_paidCards;
    std::int64_t m_dailyBonusOfferDay = 0;
    int m_unspentVideos = 0;
    /// What the harvest's dialog offers before the VIP share, once it has been seen open.
    std::optional<Wallet> m_harvestShown;
    /// What each task slot held at the last audit.
    std::array<std::int64_t, 2> m_taskStarts{};
    int m_dailyBonusVideos = 0;
    Progress m_progress;
    /// The play screen whose win has settled its level's state.
    engine::Weak<engine::Node> m_wonPlayScreen;
    /// The last dialog that took a fee.
    engine::Weak<engine::Node> m_paidFeeDialog;
    /// Since the level started.
    int m_paidContinues = 0;
    /// A level start took its fee, and the play screen that it opens has not shown yet.
    bool m_isEntryPaid = false;
    engine::Weak<engine::Node> m_enteredPlayScreen;
    /// A source that the game saves at once, paid in this frame.
    std::string m_unsavedSource;
    /// A screen that has paid and saves that as it leaves, by name, and the screen itself until it is gone.
    std::string m_unsavedScreenName;
    engine::Weak<engine::Node> m_unsavedScreen;
    std::array<int, 40> m_pets{};
    /// Each lottery that opens must pay before it closes, but for the card lottery when the game quits.
    bool m_isCardLotteryPaid = false;
    bool m_isVideoLotteryPaid = false;
    /// Where the lottery gift waits on the map, in the profile.
    int m_mapGiftLevel = 0;
    bool m_wasVip = false;
    /// Frames since the store last held a running plan, as many as will do when it has held none.
    int m_framesWithoutPlan;
    int m_savedVersion = 0;
    bool m_isChangingUser = false;

    /// A level's end has opened in this frame, and settles its level.
    bool m_endSettles = false;
    engine::Weak<engine::Node> m_settledEndScreen;
    /// The pet that the level in play has met, as the last frame left it.
    int m_pendingPet = 0;
    struct TaskSeen {
        std::int64_t start = 0;
        int done = 0;
        int need = 0;
        int status = -1;
    };
    std::array<TaskSeen, 2> m_tasksSeen{};
    /// The booster that the play screen held out for a target in the last frame, or -1.
    int m_aimedBooster = -1;
    std::int64_t m_dailyBonusStamp = 0;
    /// The daily bonus's dialog that has stamped its claim.
    engine::Weak<engine::Node> m_claimedBonus;
    int m_ladderVideos = 0;
    /// Videos that the ladder has been watched for and that have not yet raised its count.
    int m_ladderVideosOnTheirWay = 0;
    bool m_isHarvestPaid = false;
    /// What the level's end that settled last paid in coins, and whether its count-up has been seen running.
    int m_levelEndCoins = 0;
    bool m_isEndCounting = false;
    engine::Weak<engine::Node> m_endShownScreen;
    /// The won level whose stars have been seen on its dialog.
    engine::Weak<engine::Node> m_starsSeenScreen;
};

}  // namespace monkey
