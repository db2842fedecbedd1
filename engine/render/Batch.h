#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Device.h"
#include "engine/render/Program.h"

namespace engine {

struct DrawStatistics;

/// Gathers triangles into as few draw calls as give the same picture. The Renderer has one for each device.
///
/// A shape joins the earliest call of its material that comes after everything it covers. So twenty map buttons, each a
/// face, a number and stars, take three calls and not sixty. What covers what is kept on a coarse grid.
class Batch {
public:
    /// What the calls of one flush can hold together.
    static constexpr std::size_t kMaxVertices = 1 << 16;

    struct Material {
        /// 0 for a flat colour.
        unsigned texture = 0;
        Program* program = nullptr;
        /// Needs no blending.
        bool opaque = false;

        bool operator==(const Material&) const = default;
    };

    Batch(Device& device, DrawStatistics& statistics);

    /// The part of the world that is drawn into. Flushes.
    void setArea(const Rect& area);
    /// While it is below 1, pixels with no more alpha than this are dropped, whatever their program. Flushes.
    void setAlphaThreshold(float threshold);

    /// `bounds` encloses the vertices, from the first of which the indices count.
    void add(const Material& material, const Bounds& bounds, std::span<const Vertex> vertices,
             std::span<const std::uint16_t> indices);
    /// Corners anticlockwise from the bottom-left one, as two triangles that share the first and third. `uv` is 0 to 1
    /// with y from the top.
    void addQuad(const Material& material, const Bounds& bounds, const std::array<Vec2, 4>& corners, const Rect& uv,
                 Color4 color);
    void flush();
    /// Links the program that most draws use, ahead of the flush that needs it: the first link takes milliseconds.
    void linkSpriteProgram() { m_spriteProgram->link(); }

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 48;
    /// A cell of the grid can name no more.
    static constexpr std::size_t kMaxCalls = 256;

    /// Its indices count from the start of the shared vertices.
    struct Call {
        Material material;
        std::vector<std::uint16_t> indices;
        int vertexCount = 0;
        /// No call before it has the same material.
        bool isFirstOfMaterial = true;
    };

    Call& place(const Material& material, const Bounds& bounds);
    /// The first call of the material from `first` on, opened at the end when there is none.
    std::size_t callFrom(std::size_t first, const Material& material);
    /// Adds a call at the end.
    void open(const Material& material);
    Program& programFor(const Material& material) const;
    /// False when it cannot draw.
    bool useProgram(Program& program);

    Device& m_device;
    DrawStatistics& m_statistics;
    /// Those beyond the count are spares, which keep their memory.
    std::array<Call, kMaxCalls> m_calls;
    std::size_t m_callCount = 0;
    /// Of all the calls, so that the device is pointed at them once.
    std::vector<Vertex> m_vertices;
    /// For each cell, the last call that draws in it.
    std::array<std::array<std::uint8_t, kColumns>, kRows> m_topCall{};
    Vec2 m_gridOrigin;
    Vec2 m_cellsPerUnit;
    float m_alphaThreshold = 1;

    /// A flat colour is drawn as this white pixel, times the colour: with the program of pictures, it needs no switch
    /// of program in between, and the white leaves the colour as it is.
    unsigned m_white = 0;
    Ref<Program> m_spriteProgram;
    Ref<Program> m_alphaTestProgram;
};

}  // namespace engine
