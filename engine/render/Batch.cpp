#include "engine/render/Batch.h"

#include <algorithm>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr const char* kFlatShader = R"(
varying lowp vec4 v_fragmentColor;
void main() { gl_FragColor = v_fragmentColor; })";

constexpr const char* kAlphaTestShader = R"(
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
uniform float u_threshold;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
    if (gl_FragColor.a <= u_threshold) discard;
})";

constexpr const char* kManyTexturesVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute float a_slot;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
varying mediump float v_slot;
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_slot = a_slot;
})";

constexpr const char* kManyTexturesFragmentShader = R"(
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
varying mediump float v_slot;
uniform sampler2D u_texture1, u_texture2, u_texture3, u_texture4, u_texture5, u_texture6, u_texture7;
#define TEXEL(sampler) texture2D(sampler, v_texCoord, MIPMAP_BIAS)
void main() {
    lowp vec4 texel;
    if (v_slot < 3.5) {
        if (v_slot < 1.5) {
            if (v_slot < 0.5) texel = TEXEL(u_texture); else texel = TEXEL(u_texture1);
        } else {
            if (v_slot < 2.5) texel = TEXEL(u_texture2); else texel = TEXEL(u_texture3);
        }
    } else if (v_slot < 5.5) {
        if (v_slot < 4.5) texel = TEXEL(u_texture4); else texel = TEXEL(u_texture5);
    } else {
        if (v_slot < 6.5) texel = TEXEL(u_texture6); else texel = TEXEL(u_texture7);
    }
    gl_FragColor = v_fragmentColor * texel;
})";

}  // namespace

Batch::Batch(Device& device, DrawStatistics& statistics)
    : m_device(device),
      m_statistics(statistics),
      m_vertices(std::make_unique_for_overwrite<Vertex[]>(kMaxVertices)),
      m_indices(std::make_unique_for_overwrite<std::uint16_t[]>(kMaxIndices)),
      m_flatProgram(Program::create(Program::kSpriteVertexShader, kFlatShader)),
      m_oneTextureProgram(Program::create(Program::kSpriteVertexShader, Program::kSpriteFragmentShader)),
      m_manyTexturesProgram(Program::create(kManyTexturesVertexShader, kManyTexturesFragmentShader)),
      m_alphaTestProgram(Program::create(Program::kSpriteVertexShader, kAlphaTestShader)) {
    constexpr std::array<std::uint8_t, 4> kWhitePixel{255, 255, 255, 255};
    m_white = m_device.createTexture(1, 1, PixelFormat::Rgba8888, kWhitePixel.data());
    m_device.setSampling(m_white, Filter::Linear, Wrap::Clamp, false);
}

Vertex* Batch::add(const Material& material, std::size_t vertexCount, std::span<const std::uint16_t> indices) {
    if (m_vertexCount + vertexCount > kMaxVertices || m_indexCount + indices.size() > kMaxIndices) flush();
    const auto slot = static_cast<float>(slotFor(material));
    for (const std::uint16_t index : indices) m_indices[m_indexCount++] = static_cast<std::uint16_t>(m_vertexCount + index);
    Vertex* added = &m_vertices[m_vertexCount];
    for (std::size_t i = 0; i < vertexCount; ++i) added[i].slot = slot;
    m_vertexCount += vertexCount;
    return added;
}

bool Batch::accepts(const Material& material) const {
    return material.program == m_program && material.opaque == m_opaque && (!material.large || m_textureCount <= 1);
}

int Batch::slotFor(const Material& material) {
    const unsigned texture = material.texture != 0 ? material.texture : m_white;
    if (!accepts(material)) flush();
    int slot = 0;
    while (slot < m_textureCount && m_textures[slot] != texture) ++slot;
    if (slot == m_textureCount) {
        const bool takesOneTexture = m_program || m_large || material.large || m_alphaThreshold < 1;
        if (m_textureCount >= (takesOneTexture ? 1 : Device::kTextureSlots)) flush();
        slot = m_textureCount++;
        m_textures[slot] = texture;
    }
    m_program = material.program;
    m_opaque = material.opaque;
    m_large = m_large || material.large;
    return slot;
}

bool Batch::useProgram() {
    if (m_alphaThreshold < 1) {
        if (!m_alphaTestProgram->use()) return false;
        m_alphaTestProgram->setUniform(m_alphaTestProgram->uniformLocation("u_threshold"), m_alphaThreshold);
        return true;
    }
    if (m_program) return m_program->use();
    if (m_textureCount > 1) return m_manyTexturesProgram->use();
    return m_textures[0] == m_white ? m_flatProgram->use() : m_oneTextureProgram->use();
}

void Batch::flush() {
    if (m_indexCount > 0 && useProgram()) {
        // Slots left over from an earlier call would keep a driver waiting for textures that nothing reads.
        std::fill(m_textures.begin() + m_textureCount, m_textures.end(), m_white);
        const std::size_t slots = m_textureCount > 1 ? m_textures.size() : 1;
        m_device.draw(m_vertices.get(), {m_indices.get(), m_indexCount}, {m_textures.data(), slots}, !m_opaque);
        ++m_statistics.drawCalls;
        m_statistics.vertices += static_cast<int>(m_vertexCount);
    }
    m_vertexCount = 0;
    m_indexCount = 0;
    m_textureCount = 0;
    m_large = false;
}

void Batch::setAlphaThreshold(float threshold) {
    flush();
    m_alphaThreshold = threshold;
}

}  // namespace engine
