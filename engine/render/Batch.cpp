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
    : device_(device),
      statistics_(statistics),
      vertices_(std::make_unique_for_overwrite<Vertex[]>(kMaxVertices)),
      indices_(std::make_unique_for_overwrite<std::uint16_t[]>(kMaxIndices)),
      flatProgram_(Program::create(Program::kSpriteVertexShader, kFlatShader)),
      oneTextureProgram_(Program::create(Program::kSpriteVertexShader, Program::kSpriteFragmentShader)),
      manyTexturesProgram_(Program::create(kManyTexturesVertexShader, kManyTexturesFragmentShader)),
      alphaTestProgram_(Program::create(Program::kSpriteVertexShader, kAlphaTestShader)) {
    constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
    white_ = device_.createTexture(1, 1, PixelFormat::Rgba8888, kWhite.data());
    device_.setSampling(white_, Filter::Linear, Wrap::Clamp, false);
}

Vertex* Batch::add(const Material& material, std::size_t vertexCount, std::span<const std::uint16_t> indices) {
    if (vertexCount_ + vertexCount > kMaxVertices || indexCount_ + indices.size() > kMaxIndices) flush();
    const auto slot = static_cast<float>(slotFor(material));
    for (const std::uint16_t index : indices) indices_[indexCount_++] = static_cast<std::uint16_t>(vertexCount_ + index);
    Vertex* added = &vertices_[vertexCount_];
    for (std::size_t i = 0; i < vertexCount; ++i) added[i].slot = slot;
    vertexCount_ += vertexCount;
    return added;
}

bool Batch::accepts(const Material& material) const {
    return material.program == program_ && material.opaque == opaque_ && (!material.large || textureCount_ <= 1);
}

int Batch::slotFor(const Material& material) {
    const unsigned texture = material.texture != 0 ? material.texture : white_;
    if (!accepts(material)) flush();
    int slot = 0;
    while (slot < textureCount_ && textures_[slot] != texture) ++slot;
    if (slot == textureCount_) {
        const bool takesOneTexture = program_ || large_ || material.large || alphaThreshold_ < 1;
        if (textureCount_ >= (takesOneTexture ? 1 : Device::kTextureSlots)) flush();
        slot = textureCount_++;
        textures_[slot] = texture;
    }
    program_ = material.program;
    opaque_ = material.opaque;
    large_ = large_ || material.large;
    return slot;
}

bool Batch::useProgram() {
    if (alphaThreshold_ < 1) {
        if (!alphaTestProgram_->use()) return false;
        alphaTestProgram_->setUniform(alphaTestProgram_->uniformLocation("u_threshold"), alphaThreshold_);
        return true;
    }
    if (program_) return program_->use();
    if (textureCount_ > 1) return manyTexturesProgram_->use();
    return textures_[0] == white_ ? flatProgram_->use() : oneTextureProgram_->use();
}

void Batch::flush() {
    if (indexCount_ > 0 && useProgram()) {
        // Slots left over from an earlier call would keep a driver waiting for textures that nothing reads.
        std::fill(textures_.begin() + textureCount_, textures_.end(), white_);
        const std::size_t slots = textureCount_ > 1 ? textures_.size() : 1;
        device_.draw(vertices_.get(), {indices_.get(), indexCount_}, {textures_.data(), slots}, !opaque_);
        ++statistics_.drawCalls;
        statistics_.vertices += static_cast<int>(vertexCount_);
    }
    vertexCount_ = 0;
    indexCount_ = 0;
    textureCount_ = 0;
    large_ = false;
}

void Batch::setAlphaThreshold(float threshold) {
    flush();
    alphaThreshold_ = threshold;
}

}  // namespace engine
