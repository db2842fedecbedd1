#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/Device.h"
#include "engine/render/Program.h"

namespace engine {

struct DrawStatistics;

/// The triangles of the next draw call. With the standard program they may show up to eight textures, so that pieces,
/// effects and text can alternate freely. The Renderer has one for each device.
class Batch {
public:
    static constexpr std::size_t kMaxVertices = 1 << 16;
    static constexpr std::size_t kMaxIndices = kMaxVertices * 3 / 2;

    struct Material {
        /// 0 for a flat colour.
        unsigned texture = 0;
        Program* program = nullptr;
        /// Covers much of the screen. It gets the cheapest shader, which matters where pixels are drawn in software.
        bool large = false;
        /// Needs no blending.
        bool opaque = false;
    };

    Batch(Device& device, DrawStatistics& statistics);

    /// Appends the indices, which count from the first new vertex, and gives the vertices to be filled in. Their slots
    /// are set. Flushes first where the material doesn't go with what is gathered.
    Vertex* add(const Material& material, std::size_t vertexCount, std::span<const std::uint16_t> indices);
    void flush();

    /// While it is below 1, pixels with no more alpha than this are dropped, whatever their program.
    void setAlphaThreshold(float threshold);

private:
    int slotFor(const Material& material);
    bool accepts(const Material& material) const;
    bool useProgram();

    Device& device_;
    DrawStatistics& statistics_;

    std::unique_ptr<Vertex[]> vertices_;
    std::unique_ptr<std::uint16_t[]> indices_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
    std::array<unsigned, Device::kTextureSlots> textures_{};
    int textureCount_ = 0;
    Program* program_ = nullptr;
    bool large_ = false;
    bool opaque_ = false;
    float alphaThreshold_ = 1;

    unsigned white_ = 0;
    Ref<Program> flatProgram_;
    Ref<Program> oneTextureProgram_;
    Ref<Program> manyTexturesProgram_;
    Ref<Program> alphaTestProgram_;
};

}  // namespace engine
