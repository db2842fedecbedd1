#include "engine/io/Zip.h"

#include "engine/core/SharedLibrary.h"

#include <zip.h>

#include <memory>

namespace engine {
namespace {

/// Archives are listed rarely, and the archive library brings a cryptography library of thousands of symbols with it.
/// Linked to the game, both were bound before its first frame, and every library in the global scope slows the loading
/// of the graphics driver.
struct ZipLibrary {
    decltype(&zip_open) open = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_get_num_entries) entryCount = nullptr;
    decltype(&zip_get_name) name = nullptr;
};

/// Null when the library can't be loaded.
const ZipLibrary* loadZip() {
    const SharedLibrary library("libzip.so.4");
    static ZipLibrary zip;
    const bool found = library.find("zip_open", zip.open) && library.find("zip_discard", zip.discard) &&
                       library.find("zip_get_num_entries", zip.entryCount) && library.find("zip_get_name", zip.name);
    return found ? &zip : nullptr;
}

const ZipLibrary* zipLibrary() {
    static const ZipLibrary* const loaded = loadZip();
    return loaded;
}

}  // namespace

std::vector<std::string> listZipEntries(const std::string& archivePath, std::string_view prefix) {
    std::vector<std::string> names;
    const ZipLibrary* zip = zipLibrary();
    if (!zip) return names;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip->open(archivePath.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip->discard);
    if (!archive) return names;

    const zip_int64_t count = zip->entryCount(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip->name(archive.get(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
        if (name && std::string_view(name).starts_with(prefix)) names.emplace_back(name);
    }
    return names;
}

}  // namespace engine
