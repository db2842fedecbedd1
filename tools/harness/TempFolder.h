#pragma once

#include <string>
#include <string_view>

namespace harness {

/// An empty folder of its own, removed with all it holds when this goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Ends with a slash.
    const std::string& path() const { return m_path; }
    /// Writes a file, with the folders that lead to it, and answers its full path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string m_path;
};

}  // namespace harness
