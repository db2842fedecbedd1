#include "engine/render/Sector.h"

#include <array>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

void pushSectorMask(Renderer& renderer, const Rect& area, Vec2 pivot, float turns, const Affine& toWorld) {
    // Four triangles of at most a quarter turn each, long enough for their far edges to lie outside the area.
    constexpr std::array<std::uint16_t, 12> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    constexpr int kSteps = 4;
    const float reach = 2 * (area.width + area.height);
    std::array<MeshVertex, kSteps + 2> vertices;
    vertices[0].position = pivot;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = 2 * kPi * turns * static_cast<float>(step) / kSteps;
        vertices[step + 1].position = pivot + Vec2{std::sin(angle), std::cos(angle)} * reach;
    }
    renderer.pushMask([&] { renderer.drawTriangles(nullptr, vertices, kFan, toWorld); }, false, 1);
}

}  // namespace engine
