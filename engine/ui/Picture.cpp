/*
 * Draws a frame over the content size, either as one stretched piece or as a grid of up to nine
 * whose borders keep their size. Both ways first cut the width down to the share, then mirror
 * through the transform, so the drawing code itself knows nothing of flips. The patch and size are
 * copied out of the frame in setFrame(), and draw() reads only those copies.
 */
#include "engine/ui/Picture.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

/// The four cuts along one axis. The borders shrink alike when the length is too short for them.
std::array<float, 4> cuts(float length, float first, float last) {
    // Borders of 20 and 20 on a length of 30 are scaled by 0.75, which gives the cuts 0, 15, 15,
    // 30 and an empty middle. Without this the cuts would cross.
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {0, first * squeeze, length - last * squeeze, length};
}

}  // namespace

void Picture::setFrame(SpriteFrame* frame) {
    m_frame = frame;
    m_patch = frame ? frame->patch() : FramePatch{};
    m_frameSize = frame ? frame->size() : Size{};
}

void Picture::copyLook(const Picture& other) {
    setFrame(other.m_frame);
    m_slice = other.m_slice;
    m_isSliced = other.m_isSliced;
    m_share = other.m_share;
    m_isFlippedX = other.m_isFlippedX;
    m_isFlippedY = other.m_isFlippedY;
    setProgram(other.program());
    // Needed after a change of share or slice, since drawsOnlyInBox() depends on both.
    reshaped();
}

void Picture::draw(Renderer& renderer, const Affine& toWorld) {
    const Size shown{contentSize().width * m_share, contentSize().height};
    if (!m_patch.texture || shown.isEmpty() || displayedOpacity() == 0) return;
    // The test uses the content box, so it may skip the drawing only when nothing reaches beyond
    // that box.
    if (drawsOnlyInBox() && renderer.isFarOutOfSight({{}, contentSize()}, toWorld, m_isSliced ? 9 : 1)) return;
    // Moves the origin to the opposite edge and mirrors the axis. With a width of 200 and a share
    // of 0.25, the strip from 0 to 50 lands at 200 to 150, so a flipped picture is uncovered from
    // the right.
    const Affine flipped = toWorld * Affine::translation(contentSize().at(m_isFlippedX, m_isFlippedY)) *
                           Affine::scaling(m_isFlippedX ? -1 : 1, m_isFlippedY ? -1 : 1);
    if (m_isSliced) {
        drawSliced(renderer, flipped, shown);
        return;
    }
    // The frame is cut by the same share as the target, so the picture is uncovered, not squeezed.
    // The sliced path instead fits the whole frame into the smaller width.
    const Rect part{0, 0, frameSize().width * m_share, frameSize().height};
    m_patch.drawPart(renderer, part, {{}, shown}, flipped, displayedTint(), program());
}

// The pieces keep within what is shown, and so within the content even when flipped, unless borders of a negative
// width push them out.
bool Picture::drawsOnlyInBox() const {
    return m_share <= 1 && (!m_isSliced || std::min({m_slice.left, m_slice.top, m_slice.right, m_slice.bottom}) >= 0);
}

void Picture::drawSliced(Renderer& renderer, const Affine& toWorld, Size size) const {
    // The bottom border comes first because row 0 is the lowest.
    const auto fromX = cuts(frameSize().width, m_slice.left, m_slice.right);
    const auto fromY = cuts(frameSize().height, m_slice.bottom, m_slice.top);
    const auto toX = cuts(size.width, m_slice.left, m_slice.right);
    const auto toY = cuts(size.height, m_slice.bottom, m_slice.top);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& x, const auto& y) {
                return Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            };
            // A border of zero, or a middle squeezed away, leaves cells with no area.
            if (cell(toX, toY).size().isEmpty() || cell(fromX, fromY).size().isEmpty()) continue;
            m_patch.drawPart(renderer, cell(fromX, fromY), cell(toX, toY), toWorld, displayedTint(), program());
        }
    }
}

}  // namespace engine
