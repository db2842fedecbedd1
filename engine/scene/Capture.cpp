#include "engine/scene/Capture.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Ref<Texture> captureNode(Node& node, Opacity opacity) {
    const Size size = node.contentSize();
    if (size.isEmpty()) return nullptr;
    Renderer& renderer = Renderer::instance();
    const auto target = make<RenderTarget>(size, Director::instance().view().pixelsPerUnit(),
                                           RenderTarget::Orientation::Upright, opacity);
    renderer.pushTarget(*target, {{}, size});
    node.visit(renderer, node.toParent().inverse());
    renderer.popTarget();
    // The nodes may go as soon as this returns, and with them all that could draw the picture again.
    Ref<Texture> picture(target->texture());
    picture->keepPixels();
    return picture;
}

}  // namespace engine
