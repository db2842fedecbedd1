#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its children only where its stencil draws, or, inverted, only where it doesn't. The stencil is placed like a
/// child but is none, and is never seen itself.
class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create(Ref<Node> stencil = nullptr);

    /// Without one, the shape is empty.
    Node* stencil() const { return m_stencil.get(); }
    void setStencil(Ref<Node> stencil) { m_stencil = std::move(stencil); }

    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }

    /// At 1, the default, all of the stencil's geometry counts; below it, only pixels with more alpha than this.
    float alphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

protected:
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

}  // namespace engine
