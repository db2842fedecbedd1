/*
 * Links a pair of shaders when first needed and keeps the result for as long as the device
 * generation stays the same. link() does the building, and use() and uniformLocation() go through
 * it, so either may come first. use() also makes the program current and sends the projection if
 * it changed. The setUniform calls name no program, so use() has to come before them.
 */
#include "engine/render/Program.h"

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Put before the vertex shader's text in link(), so that text must not declare `u_projection`
// again.
constexpr const char* kVertexPrelude = "uniform mat4 u_projection;\n";

// Without the bias a picture would turn soft at 1.4 times reduction. With it the half-size mipmap starts at 2 times,
// which is where plain smoothing begins to skip pixels and shimmer.
constexpr const char* kFragmentPrelude = R"(precision mediump float;
#ifndef GL_FRAGMENT_PRECISION_HIGH
#define highp mediump
#endif
#define MIPMAP_BIAS -0.5
uniform sampler2D u_texture;
)";

Device& device() {
    return Renderer::instance().device();
}

}  // namespace

const char* const Program::kSpriteVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

const char* const Program::kSpriteFragmentShader = R"(
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord, MIPMAP_BIAS); })";

Ref<Program> Program::create(std::string vertexShader, std::string fragmentShader) {
    return make<Program>(std::move(vertexShader), std::move(fragmentShader));
}

Program::Program(std::string vertexShader, std::string fragmentShader)
    : m_vertexShader(std::move(vertexShader)), m_fragmentShader(std::move(fragmentShader)) {}

Program::~Program() {
    // Gathered geometry may still point to this program, so it is drawn before the name goes.
    Renderer& renderer = Renderer::instance();
    renderer.flush();
    // A name from an earlier generation is void, and on the present device the same number could
    // belong to another program.
    if (m_name != 0 && m_deviceGeneration == renderer.deviceGeneration()) device().deleteProgram(m_name);
}

bool Program::link() {
    const unsigned generation = Renderer::instance().deviceGeneration();
    // The generation is noted whether or not linking succeeds, so a shader that fails is tried
    // once per device and not at each draw. Both counts start at 0, so before the first change of
    // device nothing is linked and the name stays 0.
    if (m_deviceGeneration != generation) {
        m_deviceGeneration = generation;
        m_name = device().linkProgram(kVertexPrelude + m_vertexShader, kFragmentPrelude + m_fragmentShader);
        // A newly linked program has not been sent a projection; the empty optional differs from
        // any matrix, which makes the next use() send it.
        m_sentProjection.reset();
        if (m_name != 0) m_projectionLocation = device().uniformLocation(m_name, "u_projection");
    }
    return m_name != 0;
}

bool Program::use() {
    if (!link()) return false;
    device().useProgram(m_name);
    const std::array<float, 16>& projection = Renderer::instance().projection();
    if (m_sentProjection != projection) {
        device().setUniform(m_projectionLocation, projection);
        m_sentProjection = projection;
    }
    return true;
}

// Links if need be but doesn't make the program current.
int Program::uniformLocation(const char* name) {
    return link() ? device().uniformLocation(m_name, name) : -1;
}

void Program::setUniform(int location, float value) {
    device().setUniform(location, std::array{value});
}

void Program::setUniform(int location, float x, float y, float z, float w) {
    device().setUniform(location, std::array{x, y, z, w});
}

}  // namespace engine
