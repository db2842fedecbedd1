#include "engine/io/StoreFile.h"

#include "engine/core/Log.h"
#include "engine/io/StoreRows.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr const char* kLockName = "store.lock";
constexpr mode_t kLockMode = 0644;
constexpr const char* kNewSuffix = ".new";
constexpr const char* kProbeSuffix = ".probe";
/// A write of one page tells a full disk from other trouble.
constexpr std::size_t kProbeBytes = 4096;
constexpr const char* kCompanions[] = {"-wal", "-shm"};

// Exclusive locking keeps the log's index in memory, so that no -shm file is made. It comes before anything is read.
// The store's reads come from memory, so SQLite's cache serves only commits; a small one spares the memory and reads
// pages again from the disk, where a commit sees damage that came after the opening.
constexpr const char* kLocking = "PRAGMA locking_mode = EXCLUSIVE; PRAGMA cache_size = 16";
// A write-ahead log with full syncing costs one sync a commit and survives a power loss. Only a file found sound is
// switched to it, since the switch writes to the file.
constexpr const char* kLogging = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL";
constexpr const char* kTable =
    "CREATE TABLE entries (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL, digest INTEGER NOT NULL)";

using namespace storeRows;

/// What SQLite says when the file doesn't hold what it wrote. Anything else, such as a full disk or a missing right,
/// says nothing about the progress in the file.
bool isDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
           result == SQLITE_IOERR_SHORT_READ;
}

SaveTrouble troubleOfReason(int reason) {
    switch (reason) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return SaveTrouble::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return SaveTrouble::ReadOnly;
        default: return SaveTrouble::WriteError;
    }
}

/// The reason for a failure, in a player's words where the player can mend it.
std::string reasonText(int reason) {
    return troubleOfReason(reason) == SaveTrouble::DiskFull ? "the disk is full" : std::strerror(reason);
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

/// Makes a rename survive a power loss.
void syncFolderOf(const std::string& path) {
    const int folder = ::open(path.substr(0, path.rfind('/') + 1).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

std::unique_ptr<StoreFile> StoreFile::open(const std::string& folder, Values& values, std::string& error) {
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    const int lock = ::open((prefix + kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockMode);
    if (lock < 0) {
        error = "Can't write to the data folder " + folder + ": " + reasonText(errno);
        return nullptr;
    }
    std::unique_ptr<StoreFile> file(new StoreFile(prefix + kFileName, lock));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error = "Another game is already running on the data folder " + folder;
        return nullptr;
    }
    // Opening a pipe waits for a writer that never comes.
    if (const auto odd = file->oddFile()) {
        error = *odd + " is not a regular file, so it can't hold a saved game";
        return nullptr;
    }
    file->m_seal = StoreSeal::read(lock);
    if (!exists(file->m_path)) file->setAsideOrphans();
    if (!exists(file->m_path) && !file->create()) {
        error = "Can't write to the data folder " + folder + ": " + reasonText(errno);
        return nullptr;
    }

    Loaded loaded = file->load(values);
    if (isDamage(loaded.result) && file->replace(loaded.loss)) {
        Values kept;
        kept.swap(values);
        loaded = file->load(values);
        values.swap(kept);
    }
    if (loaded.result != SQLITE_OK) {
        // SQLite can't lock a file that it may only read, and says no more than that the disk failed.
        error = "Can't open " + file->m_path + ": " +
                (file->isWritable() ? sqlite3_errstr(loaded.result) : "it is read-only");
        return nullptr;
    }
    return file;
}

StoreFile::~StoreFile() {
    sqlite3_close(m_database);
    close(m_lock);
}

StoreFile::Loaded StoreFile::load(Values& values) {
    values.clear();
    sqlite3_close(m_database);
    m_database = nullptr;
    if (!hasSoundVersions()) return {SQLITE_CORRUPT, DamageLoss::Everything};
    const int opened = sqlite3_open_v2(m_path.c_str(), &m_database, SQLITE_OPEN_READWRITE, nullptr);
    if (opened != SQLITE_OK) return {opened, DamageLoss::Everything};
    sqlite3_extended_result_codes(m_database, 1);
    if (!execute(kLocking)) return {sqlite3_extended_errcode(m_database), DamageLoss::Everything};

    bool isWhole = false;
    bool hasDigests = false;
    int result = readStore(m_database, values, isWhole, hasDigests);
    m_found = {};
    if (isWhole && readSeal(m_database, m_found) != SQLITE_OK) isWhole = false;
    tally(values, m_found);
    if (isWhole) forgetOthersNote();
    // A note that can't be read is damage too, though it accuses no store.
    const bool isNoteBroken = m_seal && m_seal->store == StoreSeal::kNoStore;
    if (isNoteBroken) result = SQLITE_CORRUPT;
    // A log that failed its checksums, was cut short or is another store's reads as less than this store committed.
    const bool isBehind = m_seal && !isNoteBroken && !m_seal->isMetBy(m_found);
    // A note of this very commit sees an entry that went missing, even where SQLite finds the file sound.
    const bool isVouched = m_seal && m_seal->store == m_found.store && m_seal->commits == m_found.commits;
    if (result == SQLITE_OK && (isBehind || (isVouched && !m_seal->isWholeIn(m_found)))) result = SQLITE_CORRUPT;
    const bool isStranger = result == SQLITE_OK && !m_seal && isStrangersLog(values);
    if (isStranger) result = SQLITE_CORRUPT;
    if (result != SQLITE_OK) return {result, damageLoss(values, isWhole && !isStranger, isBehind)};

    if (!execute(kLogging)) return {sqlite3_extended_errcode(m_database), DamageLoss::Everything};
    // So that an older game's own commits never share a log with the number: see `isStrangersLog`.
    if (m_found.store == StoreSeal::kNoStore) execute("PRAGMA wal_checkpoint(TRUNCATE)");
    if (!hasDigests) result = addDigests(values);
    if (m_found.store == StoreSeal::kNoStore) addNumber();
    m_digests.clear();
    for (const auto& [key, value] : values) m_digests[key] = digestOf(key, value);
    // A store from an older game gets its first note, and one killed between its commit and its note the latest.
    if (result == SQLITE_OK && m_found.store != StoreSeal::kNoStore && (!m_seal || m_seal->text() != m_found.text())) {
        m_seal = m_found;
        m_seal->writeAlone(m_lock);
    }
    return {result, DamageLoss::Everything};
}

DamageLoss StoreFile::damageLoss(Values& values, bool isWhole, bool isBehind) const {
    DamageLoss loss = DamageLoss::Everything;
    StoreSeal alone;
    if (isWhole && isOwnStore(m_found)) {
        // Damage that SQLite sees may have taken entries with it, where no note can vouch for every one.
        loss = isBehind                               ? DamageLoss::LatestSaves
               : m_seal && m_seal->isWholeIn(m_found) ? DamageLoss::Nothing
                                                      : DamageLoss::Part;
    } else if (values.clear(); readWithoutLog(values, alone)) {
        loss = m_seal && m_seal->isWholeIn(alone) ? DamageLoss::Nothing : DamageLoss::LatestSaves;
    }
    if (values.empty()) {
        loss = DamageLoss::Everything;
    } else if (loss == DamageLoss::Everything) {
        values.clear();
    }
    return loss;
}

std::optional<std::string> StoreFile::oddFile() const {
    struct stat status {};
    if (fstat(m_lock, &status) == 0 && !S_ISREG(status.st_mode))
        return m_path.substr(0, m_path.rfind('/') + 1) + kLockName;
    for (const std::string& path : {m_path, m_path + kCompanions[0], m_path + kCompanions[1]}) {
        if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return path;
    }
    return std::nullopt;
}

bool StoreFile::isOwnStore(const StoreSeal& found) const {
    // A note that can't be read vouches for nothing, and accuses no store either.
    return !m_seal || m_seal->store == StoreSeal::kNoStore || m_seal->store == found.store;
}

bool StoreFile::isStrangersLog(const Values& values) const {
    Values alone;
    StoreSeal aloneSeal;
    if (!readWithoutLog(alone, aloneSeal)) return false;
    // A store keeps the number it was given, so a log that changes or removes it is another store's.
    if (aloneSeal.store != StoreSeal::kNoStore) return aloneSeal.store != m_found.store;
    // An older game's store is numbered in a log of its own, which changes no value: a kill before its first note
    // leaves that log beside the file.
    return m_found.store != StoreSeal::kNoStore && alone != values;
}

bool StoreFile::readWithoutLog(Values& values, StoreSeal& found) const {
    if (readFileAlone(values, found) && isOwnStore(found)) return true;
    values.clear();
    return false;
}

bool StoreFile::readFileAlone(Values& values, StoreSeal& found) const {
    struct stat log {};
    if (stat((m_path + kCompanions[0]).c_str(), &log) != 0 || log.st_size == 0) return false;
    // An immutable file is read as it stands, without the log beside it, and is never written.
    sqlite3* database = nullptr;
    const std::string address = addressOf(m_path) + "?immutable=1";
    bool isWhole = false;
    bool hasDigests = false;
    const bool isRead =
        sqlite3_open_v2(address.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        readStore(database, values, isWhole, hasDigests) == SQLITE_OK && readSeal(database, found) == SQLITE_OK;
    sqlite3_close(database);
    tally(values, found);
    return isRead;
}

void StoreFile::forgetOthersNote() {
    if (!m_seal || m_seal->store == StoreSeal::kNoStore || m_seal->store == m_found.store) return;
    // With no log, the file alone is what was read. Where the file alone can't be read, the note stands.
    Values alone;
    StoreSeal aloneSeal = m_found;
    struct stat log {};
    const bool hasLog = stat((m_path + kCompanions[0]).c_str(), &log) == 0 && log.st_size > 0;
    if (hasLog && !readFileAlone(alone, aloneSeal)) return;
    // A note of the store that the file alone holds accuses the log beside it: see `isBehind`.
    if (aloneSeal.store == m_seal->store) return;
    // Of neither the file nor its log: the lock of a store that this one replaced, as when a folder gets back a copy
    // of its store file alone. Such a note says nothing of this store, which is read as one that has none yet.
    log::info("The note beside %s is another store's; this store gets one of its own", m_path.c_str());
    m_seal.reset();
}

bool StoreFile::hasSoundVersions() const {
    // SQLite takes a file whose header asks for a newer writer as one that may only be read, and says no more.
    constexpr std::size_t kVersionsAt = 18;
    constexpr unsigned char kLegacy = 1;
    constexpr unsigned char kLogged = 2;
    std::array<unsigned char, 2> versions{};
    std::ifstream file(m_path, std::ios::binary);
    if (!file.seekg(kVersionsAt) || !file.read(reinterpret_cast<char*>(versions.data()), versions.size())) return true;
    return std::ranges::all_of(versions,
                               [](unsigned char version) { return version == kLegacy || version == kLogged; });
}

int StoreFile::addDigests(const Values& values) {
    // A store from before digests is trusted as it reads, once.
    bool added = execute("BEGIN IMMEDIATE") && execute("ALTER TABLE entries ADD COLUMN digest INTEGER");
    const Statement update = prepare(m_database, "UPDATE entries SET digest = ?2 WHERE key = ?1");
    for (auto entry = values.begin(); added && entry != values.end(); ++entry) {
        added = update && bindBytes(update, 1, entry->first) &&
                sqlite3_bind_int64(update.get(), 2, digestOf(entry->first, entry->second)) == SQLITE_OK &&
                sqlite3_step(update.get()) == SQLITE_DONE && sqlite3_reset(update.get()) == SQLITE_OK;
    }
    if (added && execute("COMMIT")) return SQLITE_OK;
    const int result = sqlite3_extended_errcode(m_database);
    execute("ROLLBACK");
    return result;
}

void StoreFile::addNumber() {
    // Without a number, its log can't be told from another store's. A disk that refuses it leaves it so till later.
    const std::uint32_t number = StoreSeal::newStoreNumber();
    if (execute("PRAGMA application_id = " + std::to_string(number))) {
        m_found.store = number;
    } else {
        log::error("Can't number the store %s: %s", m_path.c_str(), sqlite3_errmsg(m_database));
    }
}

bool StoreFile::create() {
    const std::string fresh = m_path + kNewSuffix;
    std::remove(fresh.c_str());
    for (const char* companion : kCompanions) std::remove((fresh + companion).c_str());
    const std::uint32_t number = StoreSeal::newStoreNumber();
    const std::string numbering = "PRAGMA application_id = " + std::to_string(number);
    sqlite3* database = nullptr;
    bool created =
        sqlite3_open_v2(fresh.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    created = created && sqlite3_exec(database, kTable, nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(database, numbering.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(database, kLogging, nullptr, nullptr, nullptr) == SQLITE_OK;
    int reason = database ? sqlite3_system_errno(database) : errno;
    if (!created) log::error("Can't make a store at %s: %s", fresh.c_str(), sqlite3_errmsg(database));
    // Closing folds the log into the file, which is then whole on its own.
    created = sqlite3_close(database) == SQLITE_OK && created;
    if (created && std::rename(fresh.c_str(), m_path.c_str()) != 0) {
        created = false;
        reason = errno;
    }
    if (created) {
        syncFolderOf(m_path);
        m_seal = StoreSeal{number, 0};
        m_seal->writeAlone(m_lock);
    }
    // The caller names the trouble from it. SQLite has often forgotten the system's reason by now, so a write beside
    // the store learns it again.
    if (!created && reason == 0) reason = probeFolder();
    errno = created ? 0 : reason != 0 ? reason : EIO;
    return created;
}

bool StoreFile::setAside(DamageLoss loss) {
    // Closing would otherwise fold the log into the damaged file and delete it.
    if (m_database) {
        execute("ROLLBACK");
        sqlite3_db_config(m_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    sqlite3_close(m_database);
    m_database = nullptr;

    const std::string aside = asideName(freeAsideNumber());
    if (std::rename(m_path.c_str(), aside.c_str()) != 0) return false;
    for (const char* companion : kCompanions) std::rename((m_path + companion).c_str(), (aside + companion).c_str());
    syncFolderOf(m_path);
    log::error("%s is damaged; it was set aside as %s", m_path.c_str(), aside.c_str());
    m_losses.push_back(loss);
    m_isWholeWriteDue = true;
    return true;
}

std::string StoreFile::asideName(int number) const {
    return m_path + ".damaged-" + std::to_string(number);
}

int StoreFile::freeAsideNumber() const {
    const auto isTaken = [this](int number) {
        const std::string aside = asideName(number);
        return exists(aside) ||
               std::ranges::any_of(kCompanions, [&](const char* companion) { return exists(aside + companion); });
    };
    int number = 1;
    while (isTaken(number)) ++number;
    return number;
}

void StoreFile::setAsideOrphans() {
    // A kill while a damaged file was being set aside can leave its log behind, which must never meet a new store.
    const int number = freeAsideNumber();
    const int last = number - 1;
    bool isOrphaned = false;
    for (const char* companion : kCompanions) {
        const std::string orphan = m_path + companion;
        if (!exists(orphan)) continue;
        // It belongs with the last file set aside, unless that one has its own.
        const bool joinsLast = last > 0 && exists(asideName(last)) && !exists(asideName(last) + companion);
        isOrphaned |= std::rename(orphan.c_str(), (asideName(joinsLast ? last : number) + companion).c_str()) == 0;
    }
    if (!isOrphaned) return;
    log::error("%s had lost its file; its log was set aside", m_path.c_str());
    m_losses.push_back(DamageLoss::Everything);
}

bool StoreFile::replace(DamageLoss loss) {
    return setAside(loss) && create();
}

bool StoreFile::execute(const std::string& sql) {
    return sqlite3_exec(m_database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool StoreFile::writeKey(const std::string& key, const std::string* value) {
    const Statement statement = prepare(m_database, value ? "INSERT OR REPLACE INTO entries VALUES (?1, ?2, ?3)"
                                                          : "DELETE FROM entries WHERE key = ?1");
    return statement && bindBytes(statement, 1, key) &&
           (!value || (bindBytes(statement, 2, *value) &&
                       sqlite3_bind_int64(statement.get(), 3, digestOf(key, *value)) == SQLITE_OK)) &&
           sqlite3_step(statement.get()) == SQLITE_DONE;
}

SaveTrouble StoreFile::troubleOf(int result) const {
    const int primary = result & 0xff;
    if (isDamage(result)) return SaveTrouble::Damage;
    if (primary == SQLITE_FULL) return SaveTrouble::DiskFull;
    // A file that SQLite takes for read-only where the system lets it be written says so of itself, wrongly.
    if (primary == SQLITE_READONLY) return isWritable() ? SaveTrouble::Damage : SaveTrouble::ReadOnly;
    if (primary == SQLITE_PERM) return SaveTrouble::ReadOnly;
    // SQLite names a failed write only as such, and has mostly forgotten the system's reason by the time it reports.
    const int reason = m_database ? sqlite3_system_errno(m_database) : errno;
    return troubleOfReason(reason != 0 ? reason : probeFolder());
}

bool StoreFile::isWritable() const {
    return access(m_path.c_str(), W_OK) == 0 && access(m_path.substr(0, m_path.rfind('/') + 1).c_str(), W_OK) == 0;
}

int StoreFile::probeFolder() const {
    const std::string probe = m_path + kProbeSuffix;
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kLockMode);
    if (file < 0) return errno;
    const std::string page(kProbeBytes, '\0');
    const bool isWritten = ::write(file, page.data(), page.size()) == static_cast<ssize_t>(page.size());
    const int reason = isWritten ? 0 : errno;
    close(file);
    unlink(probe.c_str());
    return reason;
}

SaveTrouble StoreFile::write(const Values& values, const std::set<std::string>& keys) {
    // After a replacement that failed, the next commit tries again.
    if (!m_database) {
        if (!exists(m_path) && !create()) return troubleOf(SQLITE_CANTOPEN);
        Values unused;
        if (const int result = load(unused).result; result != SQLITE_OK) return troubleOf(result);
    }
    std::set<std::string> all;
    if (m_isWholeWriteDue) {
        all = keys;
        for (const auto& [key, value] : values) all.insert(key);
    }
    const std::uint32_t commits = m_found.commits + 1;
    bool written = execute("BEGIN IMMEDIATE");
    for (const std::string& key : m_isWholeWriteDue ? all : keys) {
        const auto found = values.find(key);
        written = written && writeKey(key, found == values.end() ? nullptr : &found->second);
    }
    // SQLite keeps the count as a signed number.
    written = written && execute("PRAGMA user_version = " + std::to_string(static_cast<std::int32_t>(commits)));
    if (written && execute("COMMIT")) {
        m_found.commits = commits;
        tallyCommit(values, m_isWholeWriteDue ? all : keys);
        m_isWholeWriteDue = false;
        // Once the commit is on the disk: a note ahead of its store would take a sound one for a damaged one.
        if (m_found.store != StoreSeal::kNoStore) {
            m_seal = m_found;
            if (!m_seal->write(m_lock))
                log::error("Can't note the commit beside %s: %s", m_path.c_str(), std::strerror(errno));
        }
        return SaveTrouble::None;
    }
    const SaveTrouble trouble = troubleOf(sqlite3_extended_errcode(m_database));
    log::error("Can't save to %s: %s", m_path.c_str(), sqlite3_errmsg(m_database));
    execute("ROLLBACK");
    return trouble;
}

void StoreFile::tallyCommit(const Values& values, const std::set<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        const auto entry = m_digests.try_emplace(key, 0).first;
        m_found.digests ^= entry->second;
        if (found == values.end()) {
            m_digests.erase(entry);
            continue;
        }
        entry->second = static_cast<std::uint64_t>(digestOf(key, found->second));
        m_found.digests ^= entry->second;
    }
    m_found.entries = static_cast<std::uint32_t>(m_digests.size());
}

SaveTrouble StoreFile::commit(const Values& values, const std::set<std::string>& keys) {
    const SaveTrouble trouble = write(values, keys);
    if (trouble != SaveTrouble::Damage) return trouble;
    // What the game holds goes to the new file whole, so this damage costs nothing.
    if (!replace(DamageLoss::Nothing)) return troubleOf(SQLITE_IOERR);
    const SaveTrouble again = write(values, keys);
    return again == SaveTrouble::Damage ? SaveTrouble::WriteError : again;
}

}  // namespace engine
