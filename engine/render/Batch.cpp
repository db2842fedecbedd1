#include "engine/render/Batch.h"

#include <algorithm>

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

/// The cells, of `count` in a line, that a stretch given in cells touches.
struct CellRange {
    CellRange(float from, float to, int count) : begin(cellAt(from, count)), end(cellAt(to, count) + 1) {}

    static int cellAt(float position, int count) {
        return position > 0 ? static_cast<int>(std::min(position, static_cast<float>(count - 1))) : 0;
    }

    int begin;
    int end;
};

}  // namespace

Batch::Batch(Device& device, DrawStatistics& statistics)
    : m_device(device),
      m_statistics(statistics),
      m_flatProgram(Program::create(Program::kSpriteVertexShader, kFlatShader)),
      m_spriteProgram(Program::create(Program::kSpriteVertexShader, Program::kSpriteFragmentShader)),
      m_alphaTestProgram(Program::create(Program::kSpriteVertexShader, kAlphaTestShader)) {
    constexpr Color4 kWhitePixel = withAlpha(kWhite);
    m_white = m_device.createTexture(1, 1, PixelFormat::Rgba8888, &kWhitePixel, false);
}

void Batch::setArea(const Rect& area) {
    flush();
    m_gridOrigin = area.origin();
    m_cellsPerUnit = {kColumns / area.width, kRows / area.height};
}

void Batch::setAlphaThreshold(float threshold) {
    flush();
    m_alphaThreshold = threshold;
}

void Batch::add(const Material& material, const Bounds& bounds, std::span<const Vertex> vertices,
                std::span<const std::uint16_t> indices) {
    if (m_callCount == kMaxCalls) flush();
    Call& call = place(material, bounds, vertices.size());
    const std::size_t first = call.vertices.size();
    call.vertices.insert(call.vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint16_t index : indices) call.indices.push_back(static_cast<std::uint16_t>(first + index));
}

Batch::Call& Batch::place(const Material& material, const Bounds& bounds, std::size_t vertexCount) {
    const CellRange columns((bounds.left - m_gridOrigin.x) * m_cellsPerUnit.x,
                            (bounds.right - m_gridOrigin.x) * m_cellsPerUnit.x, kColumns);
    const CellRange rows((bounds.bottom - m_gridOrigin.y) * m_cellsPerUnit.y,
                         (bounds.top - m_gridOrigin.y) * m_cellsPerUnit.y, kRows);
    std::uint8_t covered = 0;
    for (int row = rows.begin; row < rows.end; ++row) {
        for (int column = columns.begin; column < columns.end; ++column) {
            covered = std::max(covered, m_topCall[row][column]);
        }
    }

    const auto fits = [&](const Call& call) {
        return call.material == material && call.vertices.size() + vertexCount <= kMaxVertices;
    };
    std::size_t chosen = covered;
    while (chosen < m_callCount && !fits(m_calls[chosen])) ++chosen;
    if (chosen == m_callCount) m_calls[m_callCount++].material = material;

    for (int row = rows.begin; row < rows.end; ++row) {
        std::fill(m_topCall[row].begin() + columns.begin, m_topCall[row].begin() + columns.end,
                  static_cast<std::uint8_t>(chosen));
    }
    return m_calls[chosen];
}

bool Batch::useProgram(const Material& material) {
    if (m_alphaThreshold < 1) {
        if (!m_alphaTestProgram->use()) return false;
        m_alphaTestProgram->setUniform(m_alphaTestProgram->uniformLocation("u_threshold"), m_alphaThreshold);
        return true;
    }
    if (material.program) return material.program->use();
    return material.texture == 0 ? m_flatProgram->use() : m_spriteProgram->use();
}

void Batch::flush() {
    if (m_callCount == 0) return;
    for (Call& call : std::span(m_calls).first(std::exchange(m_callCount, 0))) {
        const Material& material = call.material;
        if (useProgram(material)) {
            m_device.draw(call.vertices.data(), call.indices, material.texture != 0 ? material.texture : m_white,
                          !material.opaque);
            ++m_statistics.drawCalls;
            m_statistics.vertices += static_cast<int>(call.vertices.size());
        }
        call.vertices.clear();
        call.indices.clear();
    }
    m_topCall = {};
}

}  // namespace engine
