#include "engine/render/RenderTarget.h"

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTarget::RenderTarget(Size size, float density, Orientation orientation)
    : texture_(Texture::blank(size, density)), orientation_(orientation) {}

RenderTarget::~RenderTarget() {
    forgetStaleNames();
    if (framebuffer_ != 0) Renderer::instance().device().deleteFramebuffer(framebuffer_, depthAndStencil_);
}

void RenderTarget::forgetStaleNames() {
    const unsigned generation = Renderer::instance().deviceGeneration();
    if (deviceGeneration_ == generation) return;
    deviceGeneration_ = generation;
    framebuffer_ = 0;
    depthAndStencil_ = 0;
}

void RenderTarget::bind() {
    forgetStaleNames();
    Device& device = Renderer::instance().device();
    if (framebuffer_ == 0) framebuffer_ = device.createFramebuffer(texture_->deviceName());
    device.bindFramebuffer(framebuffer_);
}

void RenderTarget::requireDepthAndStencil() {
    if (depthAndStencil_ != 0) return;
    depthAndStencil_ =
        Renderer::instance().device().attachDepthAndStencil(texture_->pixelWidth(), texture_->pixelHeight());
}

}  // namespace engine
