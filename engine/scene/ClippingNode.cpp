/*
 * Clips a node's subtree by drawing it between the push and pop of a mask, whose shape the stencil
 * gives.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

Ref<ClippingNode> ClippingNode::create(Ref<Node> stencil) {
    auto node = makeNode<ClippingNode>();
    node->setStencil(std::move(stencil));
    return node;
}

void ClippingNode::drawTree(Renderer& renderer, const Affine& toWorld) {
    const auto drawStencil = [&] {
        // Without a stencil, nothing is drawn into the mask.
        if (m_stencil) m_stencil->visit(renderer, toWorld);
    };
    renderer.pushMask(drawStencil, m_inverted, m_alphaThreshold);
    Node::drawTree(renderer, toWorld);
    renderer.popMask();
}

}  // namespace engine
