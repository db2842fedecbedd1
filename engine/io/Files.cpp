/*
 * Turns asset names into paths by testing candidates on the disk, and reads and writes whole
 * files. Folders are stored with a closing slash, so paths are made by plain joining. The lookup
 * runs afresh for each call, so a changed search path counts from the next one.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadBlockBytes = 65536;

std::string withSlash(std::string folder) {
    // An empty folder stays empty, as a slash alone would turn it into the root of the file
    // system.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted write is tried again, and a short one goes on with the bytes that are
        // left.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

enum class WriteMode { ReplaceDurably, Append };

bool writeFile(const std::string& path, std::string_view bytes, WriteMode mode) {
    const bool appending = mode == WriteMode::Append;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (appending ? O_APPEND : O_TRUNC), kFileMode);
    if (file < 0) return false;
    // Synced before write renames the draft; otherwise a power cut could leave the new name on a
    // file without its bytes. Appended bytes aren't synced.
    const bool written = writeAll(file, bytes) && (appending || fsync(file) == 0);
    return close(file) == 0 && written;
}

}  // namespace

Files& Files::instance() {
    static auto* files = new Files;
    return *files;
}

void Files::setAssetRoot(std::string folder) {
    m_assetRoot = withSlash(std::move(folder));
}

void Files::addSearchPath(std::string folder) {
    folder = withSlash(std::move(folder));
    if (std::ranges::find(m_searchPaths, folder) == m_searchPaths.end()) m_searchPaths.push_back(std::move(folder));
}

void Files::prependSearchPath(std::string folder) {
    folder = withSlash(std::move(folder));
    // Erased first, so a folder that is already listed moves to the front.
    std::erase(m_searchPaths, folder);
    m_searchPaths.insert(m_searchPaths.begin(), std::move(folder));
}

std::string Files::resolve(std::string_view name) const {
    // A name with a zero byte would be cut short there by the C calls, and another file would be
    // tested.
    if (name.empty() || name.find('\0') != std::string_view::npos) return {};
    const std::string file(name);
    if (isAbsolute(name)) return isFile(file) ? file : std::string();

    for (const std::string& folder : m_searchPaths) {
        // With the root "assets/" and the folder "hd/", "a.png" is tried as "assets/hd/a.png",
        // then below as "assets/a.png".
        std::string path = isAbsolute(folder) ? folder + file : m_assetRoot + folder + file;
        if (isFile(path)) return path;
    }
    const std::string path = m_assetRoot + file;
    return isFile(path) ? path : std::string();
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::string path = resolve(name);
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rbe");
    if (!file) return std::nullopt;

    std::string bytes;
    std::array<char, kReadBlockBytes> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file)) bytes.append(block.data(), count);
    // fread gives 0 both at the end and on an error, and only this tells them apart. An empty file
    // gives an empty string, not nothing.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool Files::setWritableFolder(const std::string& folder) {
    std::error_code error;
    // Made absolute, so that a later change of the working directory doesn't move it.
    const std::filesystem::path path = std::filesystem::absolute(folder, error);
    if (!error) std::filesystem::create_directories(path, error);
    if (error || access(path.c_str(), W_OK | X_OK) != 0) return false;
    m_writableFolder = withSlash(path.string());
    return true;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    // The draft lies in the same folder because a rename replaces a file in one step only within
    // one file system.
    const std::string draft = path + ".part";
    if (writeFile(draft, bytes, WriteMode::ReplaceDurably) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    // Logged before unlink, which may change errno.
    log::error("Can't write %s: %s", path.c_str(), std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

bool Files::append(const std::string& path, std::string_view bytes) {
    return writeFile(path, bytes, WriteMode::Append);
}

}  // namespace engine
