#include "engine/render/Program.h"

#include <array>

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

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
    : vertexShader_(std::move(vertexShader)), fragmentShader_(std::move(fragmentShader)) {}

Program::~Program() {
    Renderer& renderer = Renderer::instance();
    renderer.flush();
    if (name_ != 0 && deviceGeneration_ == renderer.deviceGeneration()) device().deleteProgram(name_);
}

bool Program::link() {
    const unsigned generation = Renderer::instance().deviceGeneration();
    if (deviceGeneration_ != generation) {
        deviceGeneration_ = generation;
        name_ = device().linkProgram(kVertexPrelude + vertexShader_, kFragmentPrelude + fragmentShader_);
        if (name_ != 0) projectionLocation_ = device().uniformLocation(name_, "u_projection");
    }
    return name_ != 0;
}

bool Program::use() {
    if (!link()) return false;
    device().useProgram(name_);
    device().setUniform(projectionLocation_, Renderer::instance().projection());
    return true;
}

int Program::uniformLocation(const char* name) {
    return link() ? device().uniformLocation(name_, name) : -1;
}

void Program::setUniform(int location, float value) {
    device().setUniform(location, std::array{value});
}

void Program::setUniform(int location, float x, float y, float z, float w) {
    device().setUniform(location, std::array{x, y, z, w});
}

}  // namespace engine
