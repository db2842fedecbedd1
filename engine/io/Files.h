#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads assets, and knows the folder where the player's files go. One per process; frame thread only.
///
/// A relative name is looked for in each search path in order, then in the asset root itself. An absolute name is
/// taken as it is.
class Files {
public:
    static Files& instance();

    void setAssetRoot(std::string folder);
    /// Ends with a slash.
    const std::string& assetRoot() const { return m_assetRoot; }

    /// Appends a folder, absolute or relative to the asset root. One that is already listed keeps its place.
    void addSearchPath(std::string folder);
    /// Puts a folder before all others, so that its files stand in for the assets of the same names.
    void prependSearchPath(std::string folder);
    const std::vector<std::string>& searchPaths() const { return m_searchPaths; }

    /// The full path of a file, or an empty text when there is none.
    std::string resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return !resolve(name).empty(); }
    /// The file's bytes, or nothing when it is missing or can't be read.
    std::optional<std::string> read(std::string_view name) const;

    /// Creates the folder where needed. False, with nothing changed, when it can't be written to.
    bool setWritableFolder(const std::string& folder);
    /// Absolute, and ends with a slash.
    const std::string& writableFolder() const { return m_writableFolder; }

    /// The zip archive that the app was installed from; empty where there is none, as on the desktop.
    void setPackagePath(std::string path) { m_packagePath = std::move(path); }
    const std::string& packagePath() const { return m_packagePath; }

    /// Replaces a file in one step: whatever happens, it holds either its old or its new bytes. Logs a failure.
    static bool write(const std::string& path, std::string_view bytes);
    /// Adds to the end of a file, creating it where needed.
    static bool append(const std::string& path, std::string_view bytes);

private:
    Files() = default;

    std::string m_assetRoot = "./";
    std::vector<std::string> m_searchPaths;
    std::string m_writableFolder = "./";
    std::string m_packagePath;
};

}  // namespace engine
