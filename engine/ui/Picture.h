#pragma once

#include <optional>

#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The renderer of the widgets: a frame stretched over the content size, whole or in nine slices.
///
/// Drawn every frame: starting on a cache line, what its draw reads of the node lies in the fewest lines, and of its
/// own members in one, which holds what it needs of the frame too.
class alignas(64) Picture : public Node {
public:
    SpriteFrame* frame() const { return m_frame; }
    void setFrame(SpriteFrame* frame);
    /// Nothing without a frame.
    Size frameSize() const { return m_frameSize; }
    void setSlice(std::optional<Slice> slice) {
        m_isSliced = slice.has_value();
        m_slice = slice.value_or(Slice{});
        reshaped();
    }
    bool isSliced() const { return m_isSliced; }
    void setFlipX(bool flipped) { m_isFlippedX = flipped; }
    void setFlipY(bool flipped) { m_isFlippedY = flipped; }
    /// Shows only this share of the width, from the left.
    void setShare(float share) {
        m_share = share;
        reshaped();
    }
    void copyLook(const Picture& other);

    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsOnlyInBox() const override;

private:
    void drawSliced(Renderer& renderer, const Affine& toWorld, Size size) const;

    Ref<SpriteFrame> m_frame;
    /// Meant only while sliced.
    Slice m_slice;
    // What an unsliced draw reads comes after, together.
    /// The frame's, taken when it is set.
    FramePatch m_patch;
    Size m_frameSize;
    float m_share = 1;
    bool m_isSliced = false;
    bool m_isFlippedX = false;
    bool m_isFlippedY = false;
};

}  // namespace engine
