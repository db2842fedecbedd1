// What a save costs the frame that makes it: one commit of a changed record to the store, synced to the disk.

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Store.h"
#include "tools/bench/support/Figures.h"
#include "tools/harness/TempFolder.h"

namespace bench {
namespace {

constexpr int kSaves = 200;
/// Entries that a save leaves as they are, as the store holds beside the profile.
constexpr int kOtherEntries = 40;
constexpr std::size_t kOtherEntryBytes = 200;
/// A young player's record, and one far on the map with every task and pet.
constexpr std::size_t kRecordBytes[] = {4 << 10, 64 << 10};
constexpr double kBytesPerKib = 1024;
constexpr double kMedian = 0.5;
constexpr double kNinetiethPercentile = 0.9;

Figures saveCost() {
    const harness::TempFolder folder;
    engine::Store& store = engine::Store::instance();
    if (const auto error = store.open(folder.path())) throw std::runtime_error(*error);
    for (int entry = 0; entry < kOtherEntries; ++entry) {
        store.setString("entry " + std::to_string(entry), std::string(kOtherEntryBytes, 'e'));
    }
    Figures figures;
    for (const std::size_t bytes : kRecordBytes) {
        std::string record(bytes, 'r');
        std::vector<double> millis;
        for (int save = 0; save < kSaves; ++save) {
            record[static_cast<std::size_t>(save) * 7 % bytes] ^= 1;
            store.setString("profile", record);
            const auto start = std::chrono::steady_clock::now();
            if (!store.flush()) throw std::runtime_error("a save failed");
            millis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const std::string name =
            "save_" + std::to_string(static_cast<int>(static_cast<double>(bytes) / kBytesPerKib)) + "kib";
        figures.push_back({name + "_median_ms", quantile(millis, kMedian)});
        figures.push_back({name + "_p90_ms", quantile(millis, kNinetiethPercentile)});
    }
    store.close();
    return figures;
}

const Case kCase{"saveCost", saveCost};

}  // namespace
}  // namespace bench
