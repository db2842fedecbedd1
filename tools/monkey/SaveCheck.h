#pragma once

#include "tools/harness/TempFolder.h"
#include "tools/monkey/ProfileMembers.h"

#include <array>
#include <optional>
#include <string>

namespace monkey {

class Tally;

/// Reads each save back from the store's file on the disk, with queries and a reading of the saved form of the
/// monkey's own, and compares it member by member with what the game holds once it has saved. After each restart it
/// compares what the game loaded with the last save read back. Whatever differs, it throws.
class SaveCheck {
public:
    /// What a life leaves for the next. It lies in memory that processes share, so its size is fixed.
    struct Memory {
        enum class Last { OnDisk, ReadBack, Unknown };
        /// At first the store holds the profile that the career began with. A login may bring the cloud's.
        Last last = Last::OnDisk;
        int version = 0;
        std::array<char, 64> user{};
        std::array<char, 1 << 15> text{};
        std::size_t length = 0;
    };

    SaveCheck(Memory& memory, Tally& tally, std::string dataFolder);

    /// At the end of every frame.
    void afterFrame();

private:
    enum class Moment { AfterSave, AfterRestart };

    void readBack();
    void checkRestart();
    /// The profile's text in the record of the present user, with the record's version, or nothing when the store
    /// has no record for that user.
    std::optional<std::pair<int, std::string>> recordOnDisk() const;
    void compare(const std::string& savedText, Moment moment) const;
    void remember(int version, const std::string& text);

    Memory& m_memory;
    Tally& m_tally;
    std::string m_dataFolder;
    harness::TempFolder m_copies;
    std::string m_user;
    int m_version = 0;
    bool m_isLoaded = false;
};

}  // namespace monkey
