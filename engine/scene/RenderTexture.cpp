#include "engine/scene/RenderTexture.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/TextureMemory.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A whole number, so that tiles drawn edge to edge meet on a pixel, with room for the picture to be shown enlarged.
float sharpDensity() {
    constexpr float kHeadroom = 1.1f;
    return std::ceil(Director::instance().view().pixelsPerUnit() * kHeadroom);
}

}  // namespace

Ref<RenderTexture> RenderTexture::create(Size size) {
    return size.isEmpty() ? nullptr : make<RenderTexture>(size);
}

RenderTexture::RenderTexture(Size size)
    : m_target(make<RenderTarget>(size, sharpDensity(), RenderTarget::Orientation::UpsideDown)) {
    setContentSize(size);
    setAnchor(kAnchorCenter);
}

void RenderTexture::begin() {
    Renderer::instance().pushTarget(*m_target, {{}, texture()->size()}, std::nullopt);
}

void RenderTexture::beginWithClear(Color4 color) {
    Renderer::instance().pushTarget(*m_target, {{}, texture()->size()}, color);
}

void RenderTexture::end() {
    Renderer::instance().popTarget();
}

void RenderTexture::render(Node& node) {
    begin();
    node.visit(Renderer::instance(), {});
    end();
}

void RenderTexture::renderRedrawable(const Ref<Node>& node) {
    render(*node);
    // Cleared first: the device that it is on may have had none of it.
    TextureMemory::instance().setRedraw(texture(), [node](Texture& texture) {
        Renderer& renderer = Renderer::instance();
        const auto target = make<RenderTarget>(Ref<Texture>(&texture), RenderTarget::Orientation::UpsideDown);
        renderer.pushTarget(*target, {{}, texture.size()});
        node->visit(renderer, {});
        renderer.popTarget();
    });
}

void RenderTexture::draw(Renderer& renderer, const Affine& toWorld) {
    constexpr Rect kUpsideDown{0, 1, 1, -1};
    renderer.drawQuad(*texture(), {{}, contentSize()}, kUpsideDown, toWorld, displayedTint(), program());
}

}  // namespace engine
