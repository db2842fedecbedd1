/*
 * Fills a layer's content rectangle with one colour, which is kept as the node's own colour and
 * opacity.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

Ref<ColorLayer> ColorLayer::create(Color4 color) {
    auto layer = makeNode<ColorLayer>();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    return layer;
}

Ref<ColorLayer> ColorLayer::create(Color4 color, Size size) {
    auto layer = create(color);
    // Set last, so it replaces the size the layer was made with.
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.fillRect({{}, contentSize()}, toWorld, displayedTint());
}

}  // namespace engine
