#pragma once

#include <string>

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows one frame, stretched over its content size. It anchors at its centre.
///
/// Drawn every frame, and often by the hundred: starting on a cache line, what drawing reads of it lies in the fewest
/// lines.
class alignas(64) Sprite : public Node {
public:
    /// Shows nothing and has no size until it is given a frame.
    static Ref<Sprite> create();
    /// These give null, and report the missing asset, when there is no such picture.
    static Ref<Sprite> createWithFrame(const std::string& name);
    static Ref<Sprite> createWithFile(const std::string& file);
    /// These give null for null.
    static Ref<Sprite> createWithFrame(SpriteFrame* frame);
    static Ref<Sprite> createWithTexture(Texture* texture);

    Sprite();

    SpriteFrame* frame() const { return m_frame.get(); }
    /// Also takes the frame's size as the content size. Null shows nothing and keeps the size.
    void setFrame(SpriteFrame* frame);
    /// From the frame cache. False, with nothing changed and the missing asset reported, for an unknown name.
    bool setFrame(const std::string& name);
    /// The same for a whole picture file.
    bool setFile(const std::string& file);

    Texture* texture() const { return m_frame ? m_frame->texture() : nullptr; }
    /// Shows the whole texture.
    void setTexture(Texture* texture);
    /// Shows `rect` of the present texture: units from its top-left corner. It may exceed a texture that repeats.
    void setTextureRect(const Rect& rect);

    /// A flip mirrors the sprite's own picture within its content size; children stay as they are.
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsOnlyInBox() const override { return true; }
    /// Draws only `window` (units of the content size) of what draw() would, in the given tint.
    void drawWindow(Renderer& renderer, const Affine& toWorld, const Rect& window, Color4 tint, Program* program) const;

private:
    // What drawing reads, in one cache line.
    Ref<SpriteFrame> m_frame;
    Blend m_blend = Blend::Normal;
    bool m_flippedX = false;
    bool m_flippedY = false;
    /// The frame's, so that drawing reads of the frame only what lies in its first line.
    Size m_frameSize;
};

}  // namespace engine
