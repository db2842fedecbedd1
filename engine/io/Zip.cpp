#include "engine/io/Zip.h"

#include <zip.h>

#include <memory>

namespace engine {

std::vector<std::string> listZipEntries(const std::string& archivePath, std::string_view prefix) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    std::vector<std::string> names;
    if (!archive) return names;

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
        if (name && std::string_view(name).starts_with(prefix)) names.emplace_back(name);
    }
    return names;
}

}  // namespace engine
