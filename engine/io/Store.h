#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class StoreFile;

/// Why changes wait in memory for the disk. Damage is never among them for long: a damaged file is set aside and
/// replaced at once.
enum class SaveTrouble { None, DiskFull, ReadOnly, WriteError, Damage };

/// What a damaged file that was set aside cost the player.
enum class DamageLoss {
    /// Every value was read back, or was in memory, and went to the new file.
    Nothing,
    /// What could be read back was kept, and nothing shows whether that was all.
    Part,
    /// An earlier save was read back: what the latest commits held could not be.
    LatestSaves,
    /// Nothing could be read back.
    Everything,
};

/// The player's key-value store. One per process; frame thread only.
///
/// Reads come from memory. Changes reach the disk together, at `flush` or at the end of the frame, so a kill or a
/// power loss leaves all of them or none. Keys and values are any bytes. Until `open` succeeds the store works in
/// memory alone.
class Store {
public:
    static Store& instance();

    /// Loads the store kept in `folder` in place of what is in memory. A damaged file is set aside under another name.
    /// Answers a message for the player when the folder can't be used, for example because another game holds it.
    [[nodiscard]] std::optional<std::string> open(const std::string& folder);
    /// Flushes, lets go of the folder and forgets every value.
    void close();

    bool contains(const std::string& key) const { return m_values.contains(key); }
    /// The getters give `fallback` for a missing key, and for a value that isn't of their kind.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;

    void setString(const std::string& key, std::string value);
    void setInt(const std::string& key, int value);
    void setDouble(const std::string& key, double value);
    void setFloat(const std::string& key, float value) { setDouble(key, value); }
    void setBool(const std::string& key, bool value);
    void remove(const std::string& key);

    /// Commits every change now. After a failure, which is logged, the changes are kept and tried again.
    bool flush();

    /// Whether a damaged file was set aside since the last `open`, which counts too.
    bool wasDamaged() const;
    /// How many damaged files this process has set aside. Each time, what was in memory went to the new file.
    int damagedFiles() const;
    /// What each of those files cost, in the order they were set aside.
    std::vector<DamageLoss> damageLosses() const;
    /// Whether changes are waiting for a disk that refused them.
    bool isFailing() const { return m_trouble != SaveTrouble::None; }
    /// What refused the last commit.
    SaveTrouble trouble() const { return m_trouble; }

private:
    Store();
    ~Store();

    void flushAtFrameEnd();

    std::map<std::string, std::string> m_values;
    std::set<std::string> m_changedKeys;
    std::unique_ptr<StoreFile> m_file;
    int m_framesUntilRetry = 0;
    SaveTrouble m_trouble = SaveTrouble::None;
    /// Those of the files that were closed.
    std::vector<DamageLoss> m_earlierLosses;
};

}  // namespace engine
