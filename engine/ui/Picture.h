#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

/// The renderer of the widgets: a frame stretched over the content size, whole or in nine slices.
class Picture : public Node {
public:
    SpriteFrame* frame() const { return m_frame; }
    void setFrame(SpriteFrame* frame);
    /// Nothing without a frame.
    Size frameSize() const;
    void setSlice(std::optional<Slice> slice) {
        m_slice = slice;
        reshaped();
    }
    bool isSliced() const { return m_slice.has_value(); }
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
    std::optional<Slice> m_slice;
    float m_share = 1;
    bool m_isFlippedX = false;
    bool m_isFlippedY = false;
};

}  // namespace engine
