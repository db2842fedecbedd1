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

    Device& m_device;
    DrawStatistics& m_statistics;

    std::unique_ptr<Vertex[]> m_vertices;
    std::unique_ptr<std::uint16_t[]> m_indices;
    std::size_t m_vertexCount = 0;
    std::size_t m_indexCount = 0;
    std::array<unsigned, Device::kTextureSlots> m_textures{};
    int m_textureCount = 0;
    Program* m_program = nullptr;
    bool m_large = false;
    bool m_opaque = false;
    float m_alphaThreshold = 1;

    unsigned m_white = 0;
    Ref<Program> m_flatProgram;
    Ref<Program> m_oneTextureProgram;
    Ref<Program> m_manyTexturesProgram;
    Ref<Program> m_alphaTestProgram;
};

}  // namespace engine
