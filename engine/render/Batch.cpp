#include "engine/render/Batch.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr const char* kAlphaTestShader = R"(
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
uniform float u_threshold;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
    if (gl_FragColor.a <= u_threshold) discard;
})";

/// Cells of the grid taken at once.
constexpr int kLanes = 16;
/// A shape no wider than this many cells, such as a letter, has its cells taken one by one, which costs it fewer
/// instructions than the masks.
constexpr int kFewColumns = 4;
using Lanes = std::array<std::uint8_t, kLanes>;

/// Zeros, then as many ones. A window of it that starts at the grid's width less a column masks that column and those
/// after it.
constexpr auto kRamp = [] {
    std::array<std::uint8_t, 2 * 64> ramp{};
    for (std::size_t i = ramp.size() / 2; i < ramp.size(); ++i) ramp[i] = 0xff;
    return ramp;
}();

/// Folds the upper half of the lanes onto the lower.
template <int kHalf>
void fold(Lanes& lanes) {
    for (int lane = 0; lane < kHalf; ++lane) lanes[lane] = std::max(lanes[lane], lanes[lane + kHalf]);
}

std::uint8_t highestOf(Lanes lanes) {
    static_assert(kLanes == 16);
    fold<8>(lanes);
    fold<4>(lanes);
    fold<2>(lanes);
    fold<1>(lanes);
    return lanes[0];
}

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

void Batch::addQuad(const Material& material, const Bounds& bounds, const std::array<Vec2, 4>& corners, const Rect& uv,
                    Color4 color) {
    if (m_callCount == kMaxCalls || m_vertices.size() + corners.size() > kMaxVertices) flush();
    Call& call = place(material, bounds);
    const auto first = static_cast<std::uint16_t>(m_vertices.size());
    const std::array<Vertex, 4> quad{
        Vertex{corners[0], 0, {uv.x, uv.top()}, color}, Vertex{corners[1], 0, {uv.right(), uv.top()}, color},
        Vertex{corners[2], 0, {uv.right(), uv.y}, color}, Vertex{corners[3], 0, uv.origin(), color}};
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
    call.vertexCount += static_cast<int>(corners.size());
    const auto at = [first](int corner) { return static_cast<std::uint16_t>(first + corner); };
    const std::array<std::uint16_t, 6> indices{at(0), at(1), at(2), at(0), at(2), at(3)};
    call.indices.insert(call.indices.end(), indices.begin(), indices.end());
}

void Batch::add(const Material& material, const Bounds& bounds, std::span<const Vertex> vertices,
                std::span<const std::uint16_t> indices) {
    if (m_callCount == kMaxCalls || m_vertices.size() + vertices.size() > kMaxVertices) flush();
    Call& call = place(material, bounds);
    const auto first = static_cast<std::uint16_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    call.vertexCount += static_cast<int>(vertices.size());
    const auto added = call.indices.insert(call.indices.end(), indices.begin(), indices.end());
    std::for_each(added, call.indices.end(), [first](std::uint16_t& index) { index += first; });
}

// A wide shape's cells are read and written sixteen at a time, under a mask of its columns: a fixed width lets the
// compiler take them at once, which matters for the screen-sized backgrounds.
Batch::Call& Batch::place(const Material& material, const Bounds& bounds) {
    // Whatever the shape covers, it can join the last call when that is the only one of its material. The first call
    // is what every cell holds already.
    std::size_t chosen = m_callCount - 1;
    const bool joinsLast = m_callCount > 0 && m_calls[chosen].material == material && m_calls[chosen].isFirstOfMaterial;
    if (joinsLast && chosen == 0) return m_calls[0];

    const CellRange columns((bounds.left - m_gridOrigin.x) * m_cellsPerUnit.x,
                            (bounds.right - m_gridOrigin.x) * m_cellsPerUnit.x, kColumns);
    const CellRange rows((bounds.bottom - m_gridOrigin.y) * m_cellsPerUnit.y,
                         (bounds.top - m_gridOrigin.y) * m_cellsPerUnit.y, kRows);
    // The cells of a narrow shape's row are the first, the last and the two middle ones, which coincide when it is
    // narrower than four.
    static_assert(kFewColumns == 4);
    if (const int width = columns.end - columns.begin; width > 0 && width <= kFewColumns) {
        const int last = width - 1;
        const int middle = width / 2;
        const int beforeMiddle = last / 2;
        if (!joinsLast) {
            std::uint8_t highest = 0;
            for (int row = rows.begin; row < rows.end; ++row) {
                const std::uint8_t* calls = m_topCall[row].data() + columns.begin;
                highest = std::max({highest, calls[0], calls[last], calls[middle], calls[beforeMiddle]});
            }
            chosen = callFrom(highest, material);
        }
        const auto index = static_cast<std::uint8_t>(chosen);
        for (int row = rows.begin; row < rows.end; ++row) {
            std::uint8_t* calls = m_topCall[row].data() + columns.begin;
            calls[0] = calls[last] = calls[middle] = calls[beforeMiddle] = index;
        }
        return m_calls[chosen];
    }
    static_assert(kRamp.size() == 2 * kColumns && kColumns % kLanes == 0);
    const int firstPart = columns.begin / kLanes;
    const int endPart = (columns.end + kLanes - 1) / kLanes;
    std::array<Lanes, kColumns / kLanes> masks;
    for (int part = firstPart; part < endPart; ++part) {
        const std::size_t from = kColumns - columns.begin + part * kLanes;
        const std::size_t to = kColumns - columns.end + part * kLanes;
        for (int lane = 0; lane < kLanes; ++lane) {
            masks[part][lane] = static_cast<std::uint8_t>(kRamp[from + lane] & ~kRamp[to + lane]);
        }
    }

    if (!joinsLast) {
        Lanes highest{};
        for (int part = firstPart; part < endPart; ++part) {
            const Lanes& mask = masks[part];
            for (int row = rows.begin; row < rows.end; ++row) {
                const std::uint8_t* calls = m_topCall[row].data() + part * kLanes;
                for (int lane = 0; lane < kLanes; ++lane) {
                    highest[lane] = std::max(highest[lane], static_cast<std::uint8_t>(calls[lane] & mask[lane]));
                }
            }
        }
        chosen = callFrom(highestOf(highest), material);
    }

    const auto index = static_cast<std::uint8_t>(chosen);
    for (int part = firstPart; part < endPart; ++part) {
        const Lanes& mask = masks[part];
        for (int row = rows.begin; row < rows.end; ++row) {
            std::uint8_t* calls = m_topCall[row].data() + part * kLanes;
            for (int lane = 0; lane < kLanes; ++lane) {
                calls[lane] = static_cast<std::uint8_t>((calls[lane] & ~mask[lane]) | (index & mask[lane]));
            }
        }
    }
    return m_calls[chosen];
}

std::size_t Batch::callFrom(std::size_t first, const Material& material) {
    std::size_t call = first;
    while (call < m_callCount && m_calls[call].material != material) ++call;
    if (call == m_callCount) open(material);
    return call;
}

Program& Batch::programFor(const Material& material) const {
    if (m_alphaThreshold < 1) return *m_alphaTestProgram;
    return material.program ? *material.program : *m_spriteProgram;
}

bool Batch::useProgram(Program& program) {
    if (!program.use()) return false;
    if (&program == m_alphaTestProgram.get())
        program.setUniform(program.uniformLocation("u_threshold"), m_alphaThreshold);
    return true;
}

void Batch::open(const Material& material) {
    Call& call = m_calls[m_callCount];
    call.material = material;
    call.isFirstOfMaterial = std::ranges::none_of(std::span(m_calls).first(m_callCount),
                                                  [&](const Call& earlier) { return earlier.material == material; });
    ++m_callCount;
}

void Batch::flush() {
    if (m_callCount == 0) return;
    // Nothing else reaches the device until the last call is drawn, so a program stays in use, with its uniforms.
    const Program* current = nullptr;
    for (Call& call : std::span(m_calls).first(std::exchange(m_callCount, 0))) {
        const Material& material = call.material;
        Program& program = programFor(material);
        if (&program == current || useProgram(program)) {
            current = &program;
            m_device.draw(m_vertices.data(), call.indices, material.texture != 0 ? material.texture : m_white,
                          !material.opaque);
            ++m_statistics.drawCalls;
            m_statistics.vertices += call.vertexCount;
        }
        call.indices.clear();
        call.vertexCount = 0;
    }
    m_vertices.clear();
    m_topCall = {};
}

}  // namespace engine
