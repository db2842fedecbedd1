#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its children only where its stencil draws, or, inverted, only where it doesn't. The stencil is placed like a
/// child but is none, and is never seen itself.
class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create(Ref<Node> stencil = nullptr);

    /// Without one, the shape is empty.
    Node* stencil() const { return stencil_.get(); }
    void setStencil(Ref<Node> stencil);

    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    /// At 1, the default, all of the stencil's geometry counts; below it, only pixels with more alpha than this.
    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
