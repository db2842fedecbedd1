#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The names of an archive's entries that begin with `prefix`, in the archive's order. None when it can't be opened.
std::vector<std::string> listZipEntries(const std::string& archivePath, std::string_view prefix = {});

}  // namespace engine
