#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// A GLSL ES program that a node can draw with. It is compiled when first used; a failure is logged and draws nothing.
///
/// The attributes `a_position`, `a_color` and `a_texCoord` are bound to 0, 1 and 2. Positions arrive in world space and
/// colours premultiplied. Both shaders may use these uniforms without declaring them: `mat4 u_projection` (vertex
/// shader) and `sampler2D u_texture` (fragment shader, where floats default to medium precision).
class Program : public Object {
public:
    static constexpr unsigned kPositionAttribute = 0;
    static constexpr unsigned kColorAttribute = 1;
    static constexpr unsigned kTexCoordAttribute = 2;

    /// Passes on `v_fragmentColor` and `v_texCoord`.
    static const char* const kSpriteVertexShader;
    /// `v_fragmentColor` times the texel.
    static const char* const kSpriteFragmentShader;

    static Ref<Program> create(std::string vertexShader, std::string fragmentShader);

    Program(std::string vertexShader, std::string fragmentShader);
    ~Program() override;

    /// Makes it the current program and sets the built-in uniforms. False when there is nothing to draw with.
    /// Only code that draws by itself, inside Renderer::runCustom, needs this and the operations below.
    bool use();
    /// -1 when there is no such uniform.
    int uniformLocation(const char* name);
    /// These act on the current program.
    void setUniform(int location, float value);
    void setUniform(int location, float x, float y, float z, float w);

    /// Builds it on the device unless that is done; `use` does so too. False when there is nothing to draw with.
    bool link();

private:
    std::string m_vertexShader;
    std::string m_fragmentShader;
    unsigned m_name = 0;
    unsigned m_deviceGeneration = 0;
    int m_projectionLocation = -1;
    /// What the program holds already, which `use` need not send again: most flushes draw under the same one.
    std::optional<std::array<float, 16>> m_sentProjection;
};

}  // namespace engine
