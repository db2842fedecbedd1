/*
 * Keeps programs in a map by key and adds the built-in colour program on construction, which links
 * nothing yet, as a Program waits for its first use.
 */
#include "engine/render/ProgramCache.h"

namespace engine {
namespace {

constexpr const char* kPositionShader = R"(
attribute vec4 a_position;
void main() {
    gl_Position = u_projection * a_position;
    gl_PointSize = 1.0;
})";

// Blending expects premultiplied colours: a `u_color` of (1, 0, 0, 0.5) comes out as (0.5, 0, 0,
// 0.5).
constexpr const char* kUniformColorShader = R"(
uniform lowp vec4 u_color;
void main() { gl_FragColor = vec4(u_color.rgb * u_color.a, u_color.a); })";

}  // namespace

ProgramCache& ProgramCache::instance() {
    // Never destroyed, so the cache releases no program while the process exits.
    static ProgramCache& cache = *new ProgramCache;
    return cache;
}

ProgramCache::ProgramCache() {
    add(kUniformColor, Program::create(kPositionShader, kUniformColorShader));
}

Program* ProgramCache::find(const std::string& key) const {
    const auto found = m_programs.find(key);
    return found == m_programs.end() ? nullptr : found->second.get();
}

// A key that is taken gets the new program, and the cache lets go of the old one.
Program* ProgramCache::add(const std::string& key, Ref<Program> program) {
    return (m_programs[key] = std::move(program)).get();
}

}  // namespace engine
