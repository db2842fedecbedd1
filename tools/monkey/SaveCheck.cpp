#include "tools/monkey/SaveCheck.h"

#include "engine/io/DatabaseCopy.h"
#include "engine/io/Store.h"
#include "engine/io/StoreFile.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVOUsersManager.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/monkey/LedgerTools.h"
#include "tools/monkey/SavedForm.h"
#include "tools/monkey/Tally.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>

namespace monkey {

using namespace form;

namespace {

constexpr const char* kRecordQuery = "SELECT value FROM entries WHERE key = ?1";
constexpr const char* kTextMember = "Lib_Data";
constexpr const char* kVersionMember = "version";
constexpr const char* kTaskStatus = "m_eTaskStaus";
constexpr const char* kRunningStatus = "0";

Json::Value parsed(const std::string& text, const char* what) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string error;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &error) || !value.isObject()) {
        throw std::runtime_error(std::string(what) + " on the disk is no JSON object: " + error);
    }
    return value;
}

std::string valueOf(const Members& members, const std::string& name) {
    const auto found = members.find(name);
    return found == members.end() ? "nothing" : found->second;
}

bool endsWithAny(const std::string& name, std::initializer_list<const char*> endings) {
    return std::ranges::any_of(endings, [&](const char* ending) { return name.ends_with(std::string(" ") + ending); });
}

/// The slot's name, where `name` is one of a saved task's members.
std::optional<std::string> slotOf(const std::string& name) {
    for (unsigned slot = 0; slot < kSavedSlots; ++slot) {
        if (name.starts_with(slotName(slot))) return slotName(slot);
    }
    return std::nullopt;
}

/// Why a member may hold otherwise in the game than in the save, or null where it may not.
const char* leewayAfterSave(const std::string& name, const Members& save, const Members& held) {
    // What may wait of the map's place is the value, never the member: a save always holds both.
    const bool isMapPlace = name == "m_nNowSelectScene" || name == "m_nCurrentSelectLevel";
    if (isMapPlace && !save.contains(name)) return nullptr;
    if (name == "m_nNowSelectScene") {
        return "walking on into the next chapter of the map saves nothing, since every start works the chapter out "
               "again from the active stage";
    }
    // The level chosen on the map goes with whatever is saved next: every start chooses the furthest level again,
    // which the ledger sees to.
    if (name == "m_nCurrentSelectLevel") return "every start chooses it again";
    // The map moves the gift on as its box opens, and keeps that for the save that pays the lottery.
    if (name == "m_nLotteryLevel" && save.contains(name) &&
        valueOf(held, name) == said(std::stoi(valueOf(save, name)) + CommonData::m_nAddLotteryLevel)) {
        return "the gift moves on ahead of its save";
    }
    // A task's countdown and its count of what the board does run on after a save in the same frame, and its status
    // follows from them: it may complete or expire, never come back.
    if (endsWithAny(name, {"m_fNowPlayTime", "m_nNowCompleteCount"})) return "it runs on after the save";
    if (name.ends_with(kTaskStatus) && valueOf(save, name) == kRunningStatus && held.contains(name)) {
        return "a running task completes or expires after the save";
    }
    return nullptr;
}

const char* leewayAfterRestart(const std::string& name, const Members& save, const Members& held) {
    if (name == "m_nNowSelectScene" && save.contains(name)) {
        return "every start works the chapter out again from the active stage";
    }
    if (name == "m_sSelectLanagerName" && valueOf(save, name) == said(std::string())) return "the device's language";
    // The map opens at the furthest level, and saves that with whatever comes next.
    const int furthest = std::min(std::stoi(valueOf(held, "m_nActiveStage")), books::lastLevelWithState() - 1);
    if (name == "m_nCurrentSelectLevel" && save.contains(name) && valueOf(held, name) == said(furthest)) {
        return "the map chooses it";
    }
    if (name == "m_nShowRewardVedioCount" && valueOf(held, name) == "0") return "a start on another day counts afresh";
    const std::string counters = std::string(kTasksName) + " ";
    const auto savedTasks = save.lower_bound(kTasksName);
    const bool hasSavedTasks = savedTasks != save.end() && savedTasks->first.starts_with(kTasksName);
    if (name.starts_with(kTasksName) && !hasSavedTasks) return "a profile saved without tasks starts with the day's";
    const std::string dayStart = counters + "m_nGeneralTaskLastUpdateTime";
    // A start on another day, the clock set back too, begins the day's general tasks again from now.
    const bool isNewDay = valueOf(held, dayStart) != valueOf(save, dayStart);
    if (name == dayStart) return "a new day";
    if (name == counters + "m_nGeneralTaskCount" && isNewDay && valueOf(held, name) == "0") return "a new day";
    // Each start draws a general task before it puts the saved one over it, which moves the day's list on by one.
    if (name == counters + "m_nGeneralTaskIndex" &&
        valueOf(held, name) == said(isNewDay ? 1 : std::stoi(valueOf(save, name)) + 1)) {
        return "a start moves the day's list on";
    }
    if ((name == counters + "m_nVipTaskCount" || name == counters + "m_nVipTaskIndex") && valueOf(held, name) == "0") {
        return "a new day";
    }
    const std::optional<std::string> slot = slotOf(name);
    if (!slot) return nullptr;
    // The time left and the status are worked out from the clock. A slot that was empty, or whose VIP task expired on
    // another day, gets a new task, which starts at another time.
    if (endsWithAny(name, {"m_fNowPlayTime", kTaskStatus})) return "worked out from the clock";
    const std::string start = *slot + " m_nTaskStartTime";
    if (valueOf(held, start) != valueOf(save, start)) return "a new task";
    return nullptr;
}

}  // namespace

SaveCheck::SaveCheck(Memory& memory, Tally& tally, std::string dataFolder)
    : m_memory(memory), m_tally(tally), m_dataFolder(std::move(dataFolder)) {
    if (!m_dataFolder.ends_with('/')) m_dataFolder += '/';
}

void SaveCheck::afterFrame() {
    ZUVOUsersManager& profile = *ZUVOUsersManager::getInstance();
    const engine::Node* screen = drive::currentScreen();
    if (!m_isLoaded) {
        // Every start shows the map once it has loaded the profile.
        if (!screen || drive::className(*screen) != "GameUI_SelectLevel") return;
        m_isLoaded = true;
        m_user = profile.ownerId();
        m_version = profile.VELDRIM_getKjhgfdLocalVersion();
        return checkRestart();
    }
    // A login changes the user some time before the profile is loaded, and a restart from here may well load the
    // cloud's record, or the other user's.
    const auto isLoggingIn = [](const Brelith::Lib_UIDialog* dialog) {
        const std::string name = drive::className(*dialog);
        return name == "GameUI_Login" || name == "GameUI_Logout";
    };
    if (profile.ownerId() != m_user || std::ranges::any_of(drive::openDialogs(), isLoggingIn)) {
        m_user = profile.ownerId();
        m_version = profile.VELDRIM_getKjhgfdLocalVersion();
        m_memory.last = Memory::Last::Unknown;
        return;
    }
    const int version = profile.VELDRIM_getKjhgfdLocalVersion();
    if (version == m_version) return;
    m_version = version;
    readBack();
}

void SaveCheck::readBack() {
    // The store commits at the end of the frame, and this look may come before its own. A disk that refuses the
    // commit keeps the save in memory, which is the store's tests' business.
    if (!engine::Store::instance().flush()) return;
    const std::optional<std::pair<int, std::string>> record = recordOnDisk();
    if (!record) throw std::runtime_error("the game saved, and the store on the disk holds no record of " + m_user);
    if (record->first != m_version) {
        throw std::runtime_error("the record on the disk is of version " + std::to_string(record->first) +
                                 ", where the game has saved version " + std::to_string(m_version));
    }
    compare(record->second, Moment::AfterSave);
    remember(record->first, record->second);
    m_tally.count("read from the disk: save");
}

void SaveCheck::checkRestart() {
    const std::string user(m_memory.user.data());
    std::optional<std::string> last;
    if (m_memory.last == Memory::Last::ReadBack && m_memory.version == m_version && user == m_user) {
        last.emplace(m_memory.text.data(), m_memory.length);
    } else if (m_memory.last != Memory::Last::Unknown) {
        // What the career began with, or a save made since the start, or after the last look of the life before.
        if (const auto record = recordOnDisk(); record && record->first == m_version) last = record->second;
    }
    if (!last) return;
    compare(*last, Moment::AfterRestart);
    m_tally.count("compared at a start: save");
}

std::optional<std::pair<int, std::string>> SaveCheck::recordOnDisk() const {
    const engine::DatabaseCopy copy(m_dataFolder + engine::StoreFile::kFileName, m_copies.path());
    const std::vector<std::string> rows = copy.firstColumn(kRecordQuery, m_user);
    if (rows.empty()) return std::nullopt;
    const Json::Value record = parsed(rows.front(), "the record");
    const Json::Value& version = record[kVersionMember];
    const Json::Value& text = record[kTextMember];
    if (!version.isInt() || !text.isString() || record.size() != 2) {
        throw std::runtime_error("the record on the disk holds other than a version and a text: " + rows.front());
    }
    return std::pair(version.asInt(), text.asString());
}

void SaveCheck::compare(const std::string& savedText, Moment moment) const {
    const Members save = membersOfSave(parsed(savedText, "the saved profile"));
    const Members held = membersHeld(save);
    std::set<std::string> names;
    for (const Members* members : {&save, &held}) {
        for (const auto& [name, value] : *members) names.insert(name);
    }
    const auto leeway = moment == Moment::AfterSave ? leewayAfterSave : leewayAfterRestart;
    for (const std::string& name : names) {
        const std::string saved = valueOf(save, name);
        const std::string holds = valueOf(held, name);
        if (saved == holds || leeway(name, save, held)) continue;
        throw std::runtime_error(
            moment == Moment::AfterSave
                ? "a save on the disk holds " + saved + " as " + name + ", where the game holds " + holds
                : "a restart holds " + holds + " as " + name + ", where the last save held " + saved);
    }
}

void SaveCheck::remember(int version, const std::string& text) {
    if (text.size() >= m_memory.text.size() || m_user.size() >= m_memory.user.size()) {
        throw std::runtime_error("a save of " + std::to_string(text.size()) +
                                 " bytes, or its user's name, is longer "
                                 "than the monkey keeps for the next life");
    }
    std::ranges::copy(text, m_memory.text.begin());
    m_memory.length = text.size();
    std::ranges::fill(m_memory.user, '\0');
    std::ranges::copy(m_user, m_memory.user.begin());
    m_memory.version = version;
    m_memory.last = Memory::Last::ReadBack;
}

}  // namespace monkey
