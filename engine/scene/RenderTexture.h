#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"

namespace engine {

/// A texture to draw nodes into, at once and outside any frame. Its picture comes out upside down, so a sprite made on
/// texture() must be flipped vertically. As a node it shows the picture upright, centred on its position.
class RenderTexture : public Node {
public:
    /// `size` is in units; the texture is dense enough to stay sharp on the screen. Null unless both sides are
    /// positive.
    static Ref<RenderTexture> create(Size size);

    explicit RenderTexture(Size size);

    Texture* texture() const { return m_target->texture(); }

    /// Until end(), whatever is visited draws into the texture, over what it holds.
    void begin();
    void beginWithClear(Color4 color);
    void end();
    /// Begin, visit the node as if its parent's origin were the texture's, end.
    void render(Node& node);
    /// The same, and again on a new device that could not be given the pixels, for as long as the texture lives: it
    /// holds the node until then.
    void renderRedrawable(const Ref<Node>& node);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<RenderTarget> m_target;
};

}  // namespace engine
