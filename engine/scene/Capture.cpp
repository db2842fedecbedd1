#include "engine/scene/Capture.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Ref<Texture> captureNode(Node& node) {
    const Size size = node.contentSize();
    if (size.isEmpty()) return nullptr;
    Renderer& renderer = Renderer::instance();
    const auto target = make<RenderTarget>(size, Director::instance().view().pixelsPerUnit());
    renderer.pushTarget(*target, {{}, size});
    node.visit(renderer, node.toParent().inverse());
    renderer.popTarget();
    return target->texture();
}

}  // namespace engine
