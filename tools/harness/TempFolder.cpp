/*
 * Makes a uniquely named folder in the system's temporary directory, fills it on request and
 * deletes it in the destructor.
 */
#include "tools/harness/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace harness {

namespace fs = std::filesystem;

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "tressival-XXXXXX") {
    // `mkdtemp` replaces the X's in place and needs them at the very end, so the slash is added
    // afterwards.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("can't make the temporary folder " + m_path);
    m_path += '/';
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
    const fs::path file = m_path + name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace harness
