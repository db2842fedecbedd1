/*
 * Judges the outcome of a step in the game by comparing what changed with what was noted earlier,
 * and hands the verdict to require, which throws on a mismatch. The follow methods work from a
 * payment's source or the coins gained and lost; the check methods compare labels, pictures and
 * pet counts with the wallet and the profile. noteWhatIsSeen records the baseline (stamp, video
 * count, task progress, pending pet), so it must run after the comparisons that read the old
 * values, or every change would look like none. followClaims also keeps the coins of a level's
 * end, which checkEndShown later looks for on the screen.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Menu.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/monkey/Ledger.h"
#include "tools/monkey/LedgerTools.h"
#include "tools/monkey/Tally.h"

#include <cctype>
#include <functional>
#include <iterator>

// What a claim must pay even when it pays nothing, and what a result must leave behind: pets met, task progress, stars
// shown, boosters taken from their own stock.
namespace monkey {

using Wallet = Ledger::Wallet;
using namespace books;

namespace {

/// The ladder of reward videos claims at these counts, and moves one on with the claim.
constexpr int kLadderClaims[] = {5, 11};
constexpr int kStarsOnAWin = 3;

// Slots count from 0 here, while panels and messages count from 1. The callers take null as an
// empty slot.
const ZUVO_TasksInfo* taskIn(int slot) {
    return ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdInfo(slot);
}

// Null while another kind of screen is up, which the callers use as the test for not being in
// play.
ZUVOGUISCENEPlay* playScreen() {
    return dynamic_cast<ZUVOGUISCENEPlay*>(drive::currentScreen());
}

std::string petName(int pet) {
    return "pet " + std::to_string(pet);
}

}  // namespace

// The source names what was paid in this step and is empty when nothing was. Claims are inferred
// from the change since noteWhatIsSeen last ran, and each one found must match that source.
void Ledger::followClaims(const std::string& source) {
    // A claim hides the dialog's buttons as it stamps the day, once. A stamp from a clock that ran ahead comes back to
    // the true time once that is known, whatever shows.
    const std::int64_t stamp = profile().VELDRIM_getLastGetDailyBounsKjhgfdTime();
    engine::Node* bonus = openDialog("GameUI_DailyBouns");
    engine::Node* claim = bonus ? bonus->find("Button_Claim") : nullptr;
    // The last test keeps one dialog from counting twice. Its button stays hidden after the claim,
    // so a later correction of the stamp would pass the other three.
    const bool isClaim = stamp != m_dailyBonusStamp && claim && !claim->isVisible() && m_claimedBonus.get() != bonus;
    if (isClaim) m_claimedBonus = bonus;
    require(!isClaim || source == "daily bonus",
            "the daily bonus was stamped as claimed, and " +
                (source.empty() ? std::string("nothing was paid") : "the " + source + " paid instead"));
    const int videos = profile().VELDRIM_getShowRewardVedioKjhgfdCount();
    // A video raises the count as a claim does, also a late one at a count that claims.
    const bool isRaised = videos == m_ladderVideos + 1 && shows("GameUI_Free");
    // Videos still on their way explain a raise first, and only a raise that none of them explains
    // can be a claim.
    const bool isByVideo = isRaised && m_ladderVideosOnTheirWay > 0;
    // The bool takes off 1 when a video has just been counted and 0 otherwise. Once the dialog is
    // gone the number starts again from 0.
    m_ladderVideosOnTheirWay = shows("GameUI_Free") ? m_ladderVideosOnTheirWay - isByVideo : 0;
    // m_ladderVideos is the count before the raise. Going from 5 to 6 with no video on its way is
    // a claim, and going from 6 to 7 is not.
    const bool isLadderClaim =
        isRaised && !isByVideo && std::ranges::find(kLadderClaims, m_ladderVideos) != std::end(kLadderClaims);
    require(!isLadderClaim || source == "video ladder",
            "the video ladder was claimed at " + std::to_string(m_ladderVideos) + " videos, and " +
                (source.empty() ? std::string("nothing was paid") : "the " + source + " paid instead"));
    // Opening clears the flag before a payment sets it, so a harvest that opens and pays within
    // one step still counts as paid. In the other order its payment would be forgotten.
    if (opens("GameUI_Harvest")) m_isHarvestPaid = false;
    if (source == "harvest") m_isHarvestPaid = true;
    // A harvest may close unpaid only when the director has ended, since the whole game stops
    // then.
    require(!closes("GameUI_Harvest") || m_isHarvestPaid || engine::Director::instance().hasEnded(),
            "the harvest closed, and paid nothing of the " + (m_harvestShown ? toText(*m_harvestShown) : "?") +
                " that it showed");
    // The coins are kept for checkEndShown, which compares them once the total has finished
    // counting. The flag is cleared so that only a count seen from now on belongs to this end.
    if (m_endSettles) {
        m_levelEndCoins = levelEndDue()[0];
        m_isEndCounting = false;
    }
    // A source that begins so is the payment of the end itself. With any other source, or none,
    // the end passes only if it brings nothing.
    if (!m_endSettles || source.starts_with("end of a")) return;
    const Wallet due = levelEndDue();
    require(due == Wallet{}, "the end of level " + std::to_string(ZUVODataManagers::getInstance()->getCurrentLevel()) +
                                 " paid " + (source.empty() ? std::string("nothing") : "the " + source) +
                                 " where it brings " + toText(due));
}

// Finds the panel of the slot and expects it to show the amount and the picture of the good that
// was paid. Without the dialog or the panel there is nothing to compare, and it returns.
void Ledger::checkTaskPanel(int slot, const Wallet& paid) const {
    // The pictures of the goods, in the wallet's order.
    constexpr const char* kRewardPictures[] = {"gold_a4.png",          "pack_free.png",        "tools_one_effect.png",
                                               "tools_row_effect.png", "tools_col_effect.png", "fruit_7_0.png"};
    engine::Node* dialog = openDialog("GameUI_Tasks");
    engine::Node* panel = dialog ? dialog->find("Panel_Task" + std::to_string(slot + 1)) : nullptr;
    if (!panel) return;
    // Index of the first good that was paid: {0, 0, 2, 0, 0, 0} gives 2, whose picture is
    // tools_one_effect.png. A wallet of zeros gives paid.size(), which the next require refuses
    // before it is used as an index.
    const auto kind = static_cast<std::size_t>(std::ranges::find_if(paid, [](int n) { return n != 0; }) - paid.begin());
    const std::optional<int> shown = numberShown(*panel, "Panel_RewardText/Label_Reward");
    const std::string name = "task " + std::to_string(slot + 1);
    require(kind < paid.size() && shown == paid[kind],
            name + " paid " + toText(paid) + ", and its panel showed +" + std::to_string(shown.value_or(-1)));
    engine::Node* holder = panel->find("Image_RewardBg");
    // The picture is the first child of its holder. A missing holder, an empty one or a child of
    // another type leaves null, which fails the check below.
    const auto* picture = holder && !holder->children().empty()
                              ? dynamic_cast<const engine::ImageView*>(holder->children().front().get())
                              : nullptr;
    require(picture && picture->frame() == engine::findPicture(kRewardPictures[kind], engine::PictureSource::Frame),
            name + " paid " + toText(paid) + ", and its panel showed the picture of other goods");
}

// Looks for rewards that are still due although their task is gone. A task is known by its start
// time, so a different time in the slot, or no task at all, means that it left unpaid.
void Ledger::followTaskClaims() {
    for (int slot = 0; slot < std::ssize(m_books.tasks); ++slot) {
        Books::Task& book = m_books.tasks[slot];
        const ZUVO_TasksInfo* task = taskIn(slot);
        if (book.due == Wallet{} || (task && task->VELDRIM_getTaskKjhgfdStartTime() == book.start)) continue;
        // A start time from a clock that ran ahead comes back to the true time: the task stays, completed.
        if (task && task->VELDRIM_getTaskKjhgfdStaus() == ZUVO_TasksInfo::Completed && rewardOf(*task) == book.due) {
            book.start = task->VELDRIM_getTaskKjhgfdStartTime();
            continue;
        }
        // The debt is cleared before the check, so when the director has ended it is dropped and
        // not raised again on the next call.
        const Wallet due = std::exchange(book.due, {});
        require(engine::Director::instance().hasEnded(), "task " + std::to_string(slot + 1) +
                                                             " left its slot, and its reward of " + toText(due) +
                                                             " was never paid");
    }
}

// Compares how far each task's count moved since noteWhatIsSeen with what this step should bring
// to a task of its type. An empty due means that the step does not tell, and the task goes
// unchecked.
void Ledger::followTaskProgress(const Wallet& gain, const Wallet& loss) {
    const bool isWin = m_endSettles && shows("GameUI_GameWin");
    for (int slot = 0; slot < std::ssize(m_tasksSeen); ++slot) {
        const TaskSeen& seen = m_tasksSeen[slot];
        const ZUVO_TasksInfo* task = taskIn(slot);
        // Another start time means another task in the slot, whose count cannot be compared with
        // the one seen.
        if (!task || task->VELDRIM_getTaskKjhgfdStartTime() != seen.start) continue;
        const int done = task->VELDRIM_getNowKjhgfdCompleteCount();
        const std::string name = "task " + std::to_string(slot + 1);
        // Tested before the skip below, so that the count of a completed task may not fall either.
        require(done >= seen.done, name + "'s progress fell from " + std::to_string(seen.done) + " to " +
                                       std::to_string(done) + " on " + drive::screenName());
        // Once the need is met, the tick that completes it may come before the events of the frame or after them.
        if (seen.status != ZUVO_TasksInfo::Running || seen.done >= seen.need) continue;
        const int moved = done - seen.done;
        std::optional<int> due;
        switch (task->VELDRIM_getTaskKjhgfdConfigInfo().VELDRIM_getTaskKjhgfdType()) {
            case TaskConfigInfo::GainCoins:
                // Coins lost in the same step leave due empty, so only a step with a plain gain is
                // held to an exact number. Spending mirrors this.
                if (loss[0] == 0) due = gain[0];
                break;
            case TaskConfigInfo::SpendCoins:
                if (gain[0] == 0) due = loss[0];
                break;
            case TaskConfigInfo::WinLevels: due = isWin ? 1 : 0; break;
            case TaskConfigInfo::PlayLevels: due = m_endSettles ? 1 : 0; break;
            case TaskConfigInfo::RemovePieces:
            case TaskConfigInfo::RemoveBombs:
                // In play the number of pieces removed is not known here, so due stays empty. On
                // other screens the count must stand still.
                if (!playScreen()) due = 0;
                break;
            default: due = 0;
        }
        if (!due) continue;
        // An event after the one that met the need finds the task completed.
        const bool isMet = task->VELDRIM_getTaskKjhgfdStaus() == ZUVO_TasksInfo::Completed && moved > 0 &&
                           moved <= *due && done >= seen.need;
        require(moved == *due || isMet,
                name + " of type " +
                    std::to_string(task->VELDRIM_getTaskKjhgfdConfigInfo().VELDRIM_getTaskKjhgfdType()) + " moved by " +
                    std::to_string(moved) + " where " + drive::screenName() + " brings it " + std::to_string(*due));
    }
}

// Both arrays hold pet 1 at index 0. Only the pending pet of a win may rise, and it must rise by
// the right amount.
void Ledger::checkPetsMet(const std::array<int, 40>& before, const std::array<int, 40>& counts) const {
    const bool isWin = m_endSettles && shows("GameUI_GameWin");
    for (int pet = 1; pet <= std::ssize(counts); ++pet) {
        const int was = before[pet - 1];
        const int now = counts[pet - 1];
        const bool isMet = isWin && pet == m_pendingPet;
        // The pet that the win met is checked even if its count did not move, since that is a
        // fault too. Others are skipped unless they rose.
        if (!isMet && now <= was) continue;
        require(isMet, petName(pet) + "'s count rose from " + std::to_string(was) + " to " + std::to_string(now) +
                           " where no win met it");
        // Differs from was + 1 only below 0: -1 goes to 1, as 0 does, while 1 goes to 2.
        const int due = was < 1 ? 1 : was + 1;
        require(now == due, "the win met " + petName(pet) + ", and its count went from " + std::to_string(was) +
                                " to " + std::to_string(now) + " where it brings " + std::to_string(due));
    }
}

// Counts the visible star images of a win and compares them with the stored level state, one time
// for each screen.
void Ledger::checkStarsShown() {
    engine::Node* dialog = openDialog("GameUI_GameWin");
    engine::Node* screen = drive::currentScreen();
    if (!dialog || m_starsSeenScreen.get() == screen) return;
    // The stars have all come out by the time the way on shows.
    engine::Node* next = dialog->find("Label_Tishi");
    // Returns without marking the screen, so that a later call tries again once the label shows.
    if (!next || !next->isVisible()) return;
    m_starsSeenScreen = screen;
    int shown = 0;
    for (int star = 1; star <= kStarsOnAWin; ++star) {
        engine::Node* image = dialog->find("Image_Star_" + std::to_string(star));
        shown += image && image->isVisible();
    }
    const int level = ZUVODataManagers::getInstance()->getCurrentLevel();
    // Stars are stored on top of LevelOpen, so a state of LevelOpen + 2 stands for two stars.
    const int stored = profile().VELDRIM_getKjhgfdLevelState(level) - LevelOpen;
    require(shown == stored, "the win of level " + std::to_string(level) + " shows " + std::to_string(shown) +
                                 " stars, and the level stores " + std::to_string(stored));
    m_tally.count("shown: stars");
}

// Waits for the total to count up and then compares it with what was paid. It needs repeated
// calls: one must see the label's action running, and a later one must find it at rest.
void Ledger::checkEndShown() {
    engine::Node* dialog = openDialog("GameUI_GameWin");
    if (!dialog) dialog = openDialog("GameUI_GameEnd");
    engine::Node* screen = drive::currentScreen();
    engine::Node* panel = dialog ? dialog->find("Panel_GetWon") : nullptr;
    engine::Node* total = panel ? panel->find("Label_Count") : nullptr;
    if (!total || m_endShownScreen.get() == screen) return;
    if (total->runningActionCount() > 0) {
        m_isEndCounting = true;
        return;
    }
    // A label at rest that was never seen running may not have begun, so its number is not yet
    // taken as the total.
    if (!m_isEndCounting) return;
    m_endShownScreen = screen;
    const std::optional<int> shown = numberShown(*panel, "Label_Count");
    const int level = ZUVODataManagers::getInstance()->getCurrentLevel();
    require(shown == m_levelEndCoins, "the end of level " + std::to_string(level) + " paid " +
                                          std::to_string(m_levelEndCoins) + " coins and shows a total of " +
                                          std::to_string(shown.value_or(-1)));
    if (drive::className(*dialog) == "GameUI_GameWin") {
        int parts = 0;
        for (const char* part : {"Panel_GetCompletion", "Panel_GetStar", "Panel_GetStreaks"}) {
            engine::Node* node = dialog->find(part);
            // A part that is missing or unreadable adds -1. Parts of 100 and 50 with the third
            // missing sum to 149 and so do not match a payment of 150.
            parts += node ? numberShown(*node, "Label_Count").value_or(-1) : -1;
        }
        require(parts == m_levelEndCoins, "the win of level " + std::to_string(level) + " paid " +
                                              std::to_string(m_levelEndCoins) + " coins, and its parts show " +
                                              std::to_string(parts));
    }
    m_tally.count("shown: coins of a level's end");
}

// Finds the offer in the open shop by its buy button, reads its labels into a wallet and compares
// that with the goods granted. If the shop is closed or lacks the good, nothing is compared or
// counted.
void Ledger::checkGoodShown(int goodId, const Wallet& granted) {
    constexpr const char* kCountLabels[] = {"Label_CoinCount",    "Label_FreeCount",  "Label_DiaOneCount",
                                            "Label_DiaLineCount", "Label_RetryCount", "Label_FlowerBombsCount"};
    engine::Node* shop = openDialog("GameUI_Shop");
    engine::Node* button = nullptr;
    // A std::function, because the lambda has to call itself by name for the children.
    const std::function<void(engine::Node&)> search = [&](engine::Node& node) {
        if (node.name() == "Button_Buy" && node.userInt() == goodId) button = &node;
        for (engine::Node* child : node.children()) search(*child);
    };
    if (shop) search(*shop);
    if (!button || !button->parent()) return;
    engine::Node& offer = *button->parent();
    // A missing or hidden label counts as 0. Only digits are kept, so "x1,200" reads as 1200.
    const auto count = [&offer](const char* name) {
        engine::Node* label = offer.find(name);
        const std::string text = label && label->isVisible() ? drive::textOf(*label).value_or("") : "";
        std::string digits;
        std::ranges::copy_if(text, std::back_inserter(digits), [](char letter) { return std::isdigit(letter); });
        return digits.empty() ? 0 : std::stoi(digits);
    };
    Wallet shown{};
    for (std::size_t slot = 0; slot < shown.size(); ++slot) shown[slot] = count(kCountLabels[slot]);
    // Coins can stand under either of two labels, and both add to the wallet's first slot.
    shown[0] += count("Label_GoodsCount");
    require(shown == granted, "good " + std::to_string(goodId) + " shows " + toText(shown) +
                                  " in the shop, and grants " + toText(granted));
    m_tally.count("shown: good");
}

// The labels of each booster button must show the stock that the profile holds in memory. Children
// of other types are passed over.
void Ledger::checkBoostersShown() const {
    ZUVOGUISCENEPlay* screen = playScreen();
    engine::Menu* menu = screen ? screen->VELDRIM_getItemKjhgfdMenu() : nullptr;
    if (!menu) return;
    const Wallet wallet = walletInMemory();
    for (engine::Node* item : menu->children()) {
        // Slot 0 of the wallet is coins, so the button with tag 0 belongs to slot 1.
        const int stock = wallet[static_cast<std::size_t>(item->tag()) + 1];
        for (engine::Node* part : item->children()) {
            if (!dynamic_cast<engine::Label*>(part)) continue;
            const std::string text = drive::textOf(*part).value_or("");
            // An empty stock is shown as a single space, not as 0.
            const std::string due = stock > 0 ? std::to_string(stock) : " ";
            require(text == due, "the play screen shows \"" + text + "\" of booster " + std::to_string(item->tag()) +
                                     ", where the profile holds " + std::to_string(stock));
        }
    }
}

// Takes the baseline for the next step. Calling it before the follow methods of the current step
// would hide the very changes they look for.
void Ledger::noteWhatIsSeen() {
    const bool isEnding = shows("GameUI_GameWin") || shows("GameUI_GameEnd");
    // Left alone while an end dialog shows, so that checkPetsMet still finds the pet that was
    // pending during play.
    if (!isEnding) m_pendingPet = ZUVO_PetsManager::getInstance()->VELDRIM_getNowKjhgfdPetID();
    for (int slot = 0; slot < std::ssize(m_tasksSeen); ++slot) {
        const ZUVO_TasksInfo* task = taskIn(slot);
        // An empty slot is reset, so that no progress of a departed task lingers.
        m_tasksSeen[slot] =
            task ? TaskSeen{task->VELDRIM_getTaskKjhgfdStartTime(), task->VELDRIM_getNowKjhgfdCompleteCount(),
                            task->VELDRIM_getTaskNeedKjhgfdCompleteCount(), task->VELDRIM_getTaskKjhgfdStaus()}
                 : TaskSeen{};
    }
    m_aimedBooster = -1;
    ZUVOGUISCENEPlay* screen = playScreen();
    engine::Menu* menu = screen ? screen->VELDRIM_getItemKjhgfdMenu() : nullptr;
    if (menu && screen->isInItemMode()) {
        // The booster that waits for its target is the one button that stays.
        for (engine::Node* item : menu->children()) {
            // One visible button gives its tag. A second turns the value into -2 for undecided,
            // and further ones leave it there; -1 stays when none is visible.
            if (item->isVisible()) m_aimedBooster = m_aimedBooster == -1 ? item->tag() : -2;
        }
    }
    m_dailyBonusStamp = profile().VELDRIM_getLastGetDailyBounsKjhgfdTime();
    m_ladderVideos = profile().VELDRIM_getShowRewardVedioKjhgfdCount();
}

}  // namespace monkey
