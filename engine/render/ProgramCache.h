#pragma once

#include <map>
#include <string>

#include "engine/render/Program.h"

namespace engine {

/// Programs by key, kept for the life of the process.
class ProgramCache {
public:
    /// Built in: positions only, filled with the uniform `u_color`, which has straight alpha.
    static constexpr const char* kUniformColor = "uniformColor";

    static ProgramCache& instance();

    /// Null when there is none under the key.
    Program* find(const std::string& key) const;
    Program* add(const std::string& key, Ref<Program> program);

private:
    ProgramCache();

    std::map<std::string, Ref<Program>> m_programs;
};

}  // namespace engine
