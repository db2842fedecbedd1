#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "framework/core/Lib_MyTime.h"
#include "framework/core/Lib_TimeTools.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "platform/JsonTools.h"
#include "platform/Lib_CommonInfo.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/monkey/Ledger.h"
#include "tools/monkey/LedgerTools.h"
#include "tools/monkey/Tally.h"

#include <json/value.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <tuple>

// What the player pays, how progress may change, and what each save holds.
namespace monkey {

using Wallet = Ledger::Wallet;
using namespace books;

namespace {

constexpr std::size_t kTicketSlot = 1;
constexpr std::size_t kFirstBoosterSlot = 2;

void setState(Ledger::Progress& progress, int level, int state) {
    if (std::ssize(progress.states) < level) progress.states.resize(level);
    progress.states[level - 1] = state;
}

/// What runs on after a save in the same frame. A task's countdown, the count of what the board does after the save of
/// a booster, and the status that follows from them. And the chapter that the map shows: walking on into the next one
/// sets it and saves nothing, since every start works it out again from the active stage.
Json::Value withoutRunningValues(Json::Value profile) {
    for (Json::Value& task : profile["ZUVO_TasksInfo"]["ZUVO_TasksInfo"]) {
        for (const char* key : {"m_fNowPlayTime", "m_nNowCompleteCount", "m_eTaskStaus"}) task.removeMember(key);
    }
    // Where the map stands, its chapter and the level that the avatar walks to, follows the player without a save: the
    // map walks on to the next level after a win's task list has saved. Each start works both out again from the
    // farthest level, so the map opens where the player left it whatever the save holds.
    profile.removeMember("m_nNowSelectScene");
    profile.removeMember("m_nCurrentSelectLevel");
    return profile;
}

std::string inOneLine(const Json::Value& value) {
    std::string text = json::compact(value);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

bool isToday(std::int64_t millis) {
    const Brelith::Lib_MyTime then(millis);
    const Brelith::Lib_MyTime now = Brelith::Lib_TimeTools::VELDRIM_getKjhgfdNowTime();
    return std::tie(then.m_nYear, then.m_nMonth, then.m_nDay) == std::tie(now.m_nYear, now.m_nMonth, now.m_nDay);
}

std::string shownText(const std::optional<int>& shown) {
    return shown ? std::to_string(*shown) : "nothing";
}

}  // namespace

std::string Ledger::takeDebit(const Wallet& loss, const Wallet& before) {
    // A level starts long before it runs out of moves.
    if (shows("GameUI_GameContinued")) return takeContinueFee(loss);
    if (shows("GameUI_GameReady")) return takeEntryFee(loss, before);
    if (shows("ZUVOGUISCENEPlay")) return takeBooster(loss);
    throw std::runtime_error(drive::screenName() + " took " + toText(loss) + " with no fee or price shown");
}

/// A ticket while the player holds any, or else the level's entry cost.
std::string Ledger::takeEntryFee(const Wallet& loss, const Wallet& before) {
    const int level = profile().VELDRIM_getCurrentKjhgfdSelectLevel();
    const bool isPaidWithTicket = before[kTicketSlot] > 0;
    Wallet due{};
    if (isPaidWithTicket) {
        due[kTicketSlot] = 1;
    } else {
        due[0] = entryCost(level);
    }
    require(loss == due,
            "level " + std::to_string(level) + " took " + toText(loss) + " to start, where its fee is " + toText(due));
    engine::Node* dialog = openDialog("GameUI_GameReady");
    checkPayment(dialog, isPaidWithTicket ? 1 : due[0], "the level start");
    if (dialog && !isPaidWithTicket) {
        const std::optional<int> price = numberShown(*dialog, "Panel_Info_NoLife/Label_Price");
        require(price == due[0], "the level start took " + std::to_string(due[0]) +
                                     " coins and offered the level for " + shownText(price));
    }
    m_paidContinues = 0;
    m_isEntryPaid = true;
    return "level start";
}

void Ledger::followLevelEntry(engine::Node* screen) {
    auto* play = dynamic_cast<ZUVOGUISCENEPlay*>(screen);
    if (!play || m_enteredPlayScreen.get() == play) return;
    m_enteredPlayScreen = play;
    // Every level costs something to enter, a ticket or coins, and only its start dialog takes that.
    require(std::exchange(m_isEntryPaid, false),
            "level " + std::to_string(profile().VELDRIM_getCurrentKjhgfdSelectLevel()) +
                " was entered, and its start took neither a ticket nor its entry cost");
}

/// The entry cost once more for each continue that the level start has paid, and twice for the first.
std::string Ledger::takeContinueFee(const Wallet& loss) {
    const int price = entryCost(profile().VELDRIM_getCurrentKjhgfdSelectLevel()) * (m_paidContinues + 2);
    require(loss == Wallet{price}, "continue " + std::to_string(m_paidContinues + 1) + " took " + toText(loss) +
                                       " where its price is " + toText(Wallet{price}));
    engine::Node* dialog = openDialog("GameUI_GameContinued");
    // A continue for a video leaves the button that pays untouched, and closes at once; one for coins shows its
    // payment first.
    const auto* playOn = dialog ? dialog->find<engine::Widget>("Button_PlayOn") : nullptr;
    require(playOn && !playOn->isTouchEnabled(),
            "a continue took " + std::to_string(price) + " coins and its play-on button was never pressed");
    checkPayment(dialog, price, "a continue");
    if (dialog) {
        const std::optional<int> offered = numberShown(*dialog, "Panel_Info_NoLife/Label_Price");
        require(offered == price,
                "a continue took " + std::to_string(price) + " coins and was offered for " + shownText(offered));
    }
    ++m_paidContinues;
    return "continue";
}

std::string Ledger::takeBooster(const Wallet& loss) {
    const bool isOneBooster =
        std::all_of(loss.begin(), loss.begin() + kFirstBoosterSlot, [](int n) { return n == 0; }) &&
        std::accumulate(loss.begin(), loss.end(), 0) == 1;
    require(isOneBooster, "the play screen took " + toText(loss) + ", which is not one booster");
    const int taken = static_cast<int>(std::ranges::find(loss, 1) - loss.begin()) - 1;
    // A shuffle works at its tap; the others wait for a target, with their own button alone in sight.
    const int aimed = taken == Shuffle ? -1 : taken;
    const bool isPlaying = dynamic_cast<ZUVOGUISCENEPlay*>(drive::currentScreen()) != nullptr;
    require(!isPlaying || m_aimedBooster == aimed,
            "the play screen took booster " + std::to_string(taken) + " while it held out " +
                (m_aimedBooster < 0 ? std::string("none") : "booster " + std::to_string(m_aimedBooster)));
    checkBoostersShown();
    // The game saves each use at once.
    m_unsavedSource = "booster";
    return "booster";
}

void Ledger::checkPayment(engine::Node* dialog, int amount, const std::string& fee) {
    if (!dialog) return;
    require(std::exchange(m_paidFeeDialog, dialog).get() != dialog, fee + " took its fee twice");
    const std::optional<int> shown = numberShown(*dialog, "Image_Ani/Label_Count");
    require(shown == amount, fee + " took " + std::to_string(amount) + " and showed " + shownText(shown));
}

int Ledger::starsEarned() {
    const ZUVODataManagers& data = *ZUVODataManagers::getInstance();
    const unsigned score = data.getCurrentLevelScore();
    if (score >= data.getCurrentLevelScoreGoal_3()) return 3;
    return score >= data.getCurrentLevelScoreGoal_2() ? 2 : 1;
}

/// A win stores its stars in its level, also below the best so far, and opens the next level when it was the highest.
void Ledger::followProgress() {
    Progress now = progressInMemory();
    // A win stores its result even where that is the one stored before.
    const bool settlesWin = m_endSettles && shows("GameUI_GameWin");
    if (now == m_progress && !settlesWin) return;
    Progress due = m_progress;
    engine::Node* screen = drive::currentScreen();
    std::string cause = "with no win shown on " + drive::screenName();
    if (settlesWin && std::exchange(m_wonPlayScreen, screen).get() != screen) {
        const int level = ZUVODataManagers::getInstance()->getCurrentLevel();
        const int stars = starsEarned();
        setState(due, level, LevelOpen + stars);
        if (level >= due.activeStage) {
            due.activeStage = level + 1;
            setState(due, level + 1, LevelOpen);
        }
        cause = "where a win of level " + std::to_string(level) + " with " + std::to_string(stars) + " stars brings " +
                changeOf(m_progress, due);
    }
    require(now == due, "the progress changed by " + changeOf(m_progress, now) + ", " + cause);
    m_tally.count(now == m_progress ? "progressed: win, as stored before" : "progressed: win");
    m_progress = std::move(now);
}

void Ledger::followSaves() {
    // Another user's store is another user's business.
    if (Brelith::Lib_CommonInfo::m_sUserId != m_user) return forgetSaves();
    const std::string unsaved = std::exchange(m_unsavedSource, {});
    const int version = profile().VELDRIM_getKjhgfdLocalVersion();
    if (std::exchange(m_savedVersion, version) == version) {
        require(unsaved.empty(), "the " + unsaved + " changed the wallet, and the game did not save that");
        const bool isGoneUnsaved = !m_unsavedScreenName.empty() && !m_unsavedScreen.get();
        require(!isGoneUnsaved || engine::Director::instance().hasEnded(),
                m_unsavedScreenName + " has gone, and what it paid was never saved");
    } else {
        readBackSave();
    }
    // A restart from here may well load the other user.
    if (shows("GameUI_Login") || shows("GameUI_Logout")) forgetSaves();
}

void Ledger::readBackSave() {
    const Wallet savedWallet = walletInStore(m_user);
    require(savedWallet == *m_wallet,
            "a save holds " + toText(savedWallet) + " where the game holds " + toText(*m_wallet));
    const Progress savedProgress = progressInStore(m_user);
    require(savedProgress == m_progress,
            "a save holds another progress than the game: " + changeOf(m_progress, savedProgress));
    const Json::Value stored = withoutRunningValues(drive::savedProfile(m_user));
    const Json::Value held = withoutRunningValues(drive::currentProfile());
    for (const std::string& key : held.getMemberNames()) {
        require(stored[key] == held[key], "a save holds " + inOneLine(stored[key]) + " as " + key +
                                              ", where the game holds " + inOneLine(held[key]));
    }
    readBackTasks();
    m_tally.count("read back: save");
    m_memory.savedUser = userDigest(m_user);
    m_memory.savedWallet = savedWallet;
    m_memory.savedProgress = markOf(savedProgress);
    m_memory.savedGiftLevel = giftLevelInStore(m_user);
    m_memory.savedBooks = m_books;
    m_unsavedScreenName.clear();
}

void Ledger::checkProfileRestored() const {
    const Json::Value stored = withoutRunningValues(drive::savedProfile(m_user));
    const Json::Value held = withoutRunningValues(drive::currentProfile());
    for (const std::string& key : held.getMemberNames()) {
        // A start applies the day's rules to the tasks, and fills a slot that was saved empty. The map opens at the
        // furthest level, which `checkMapPlace` sees to.
        if (key == "ZUVO_TasksInfo" || key == "m_nCurrentSelectLevel") continue;
        // The ladder of reward videos starts afresh on a day without a video.
        if (key == "m_nShowRewardVedioCount" && held[key] == 0 &&
            !isToday(stored["m_nLastShowRewardVedioTime"].asInt64()))
            continue;
        require(stored[key] == held[key], "the store holds " + inOneLine(stored[key]) + " as " + key +
                                              ", and the start restored " + inOneLine(held[key]));
    }
}

void Ledger::checkMapPlace() const {
    const int furthest = std::min(profile().VELDRIM_getActiveKjhgfdStage(), lastLevelWithState() - 1);
    const int place = profile().VELDRIM_getCurrentKjhgfdSelectLevel();
    require(place == furthest,
            "the map opened at level " + std::to_string(place) + ", where the furthest is " + std::to_string(furthest));
}

void Ledger::readBackTasks() {
    const Json::Value stored = drive::savedProfile(m_user)["ZUVO_TasksInfo"]["ZUVO_TasksInfo"];
    m_memory.hasSavedTasks = true;
    for (int slot = 0; slot < std::ssize(m_tasksSeen); ++slot) {
        const ZUVO_TasksInfo* task = ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdInfo(slot);
        const Json::Value saved = stored.isArray() ? stored[slot] : Json::Value();
        m_memory.savedTaskStarts[slot] = 0;
        if (!task || !saved.isObject()) continue;
        const std::int64_t start = saved["m_nTaskStartTime"].asInt64();
        const int done = saved["m_nNowCompleteCount"].asInt();
        const TaskSeen& seen = m_tasksSeen[slot];
        const int least = seen.start == start ? seen.done : 0;
        const int most = task->VELDRIM_getNowKjhgfdCompleteCount();
        require(start == task->VELDRIM_getTaskKjhgfdStartTime() && done >= least && done <= most,
                "a save holds " + std::to_string(done) + " as the progress of task " + std::to_string(slot + 1) +
                    ", which had done " + std::to_string(least) + " before the frame and " + std::to_string(most) +
                    " after it");
        m_memory.savedTaskStarts[slot] = start;
        m_memory.savedTaskDone[slot] = done;
    }
}

void Ledger::checkTasksRestored() const {
    const Json::Value stored = drive::savedProfile(m_user)["ZUVO_TasksInfo"]["ZUVO_TasksInfo"];
    for (int slot = 0; slot < std::ssize(m_tasksSeen); ++slot) {
        const ZUVO_TasksInfo* task = ZUVO_TasksManager::getInstance()->VELDRIM_getTaskKjhgfdInfo(slot);
        if (!task) continue;
        const Json::Value saved = stored.isArray() ? stored[slot] : Json::Value();
        std::int64_t start = m_memory.savedTaskStarts[slot];
        int done = m_memory.savedTaskDone[slot];
        if (!m_memory.hasSavedTasks) {
            if (!saved.isObject()) continue;
            start = saved["m_nTaskStartTime"].asInt64();
            done = saved["m_nNowCompleteCount"].asInt();
        }
        if (start != task->VELDRIM_getTaskKjhgfdStartTime()) continue;
        const int restored = task->VELDRIM_getNowKjhgfdCompleteCount();
        require(restored == done, "the last save had task " + std::to_string(slot + 1) + " at " + std::to_string(done) +
                                      " done, the restart at " + std::to_string(restored));
    }
}

void Ledger::forgetSaves() {
    m_memory.hasSavedTasks = false;
    m_memory.savedWallet.reset();
    m_memory.savedProgress.reset();
    m_memory.savedGiftLevel.reset();
    m_unsavedSource.clear();
    m_unsavedScreenName.clear();
}

void Ledger::noteUnsavedScreen(const char* name) {
    m_unsavedScreen = openDialog(name);
    if (m_unsavedScreen.get()) m_unsavedScreenName = name;
}

}  // namespace monkey
