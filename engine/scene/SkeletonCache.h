#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/SkeletonData.h"

namespace engine {

/// Skeletal animations by the name that their file gives them, kept for the life of the process.
class SkeletonCache {
public:
    static SkeletonCache& instance();

    /// Reads "NAME.ExportJson" and loads the sheets that it lists; a file is read only once. False and a log line when
    /// it is missing or malformed.
    bool load(const std::string& file);
    /// The same for an animation whose sheet and its picture are named by the caller; those that exist are loaded
    /// first.
    bool load(const std::string& picture, const std::string& sheet, const std::string& file);

    /// Null unless it is loaded.
    SkeletonData* find(const std::string& name) const;

private:
    std::set<std::string> m_loadedFiles;
    std::map<std::string, Ref<SkeletonData>> m_skeletons;
};

}  // namespace engine
