/*
 * Ties a texture to a framebuffer that is made at the first bind(). Names are kept with the device
 * generation they came from, and both bind() and the destructor drop outdated ones before using
 * them.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTarget::RenderTarget(Size size, float density, Orientation orientation, Opacity opacity)
    : m_texture(Texture::blank(size, density, opacity)), m_orientation(orientation) {}

RenderTarget::RenderTarget(Ref<Texture> texture, Orientation orientation)
    : m_texture(std::move(texture)), m_orientation(orientation) {}

RenderTarget::~RenderTarget() {
    // Must come first, or a name from an earlier device would delete an object of the present one.
    forgetStaleNames();
    if (m_framebuffer != 0) Renderer::instance().device().deleteFramebuffer(m_framebuffer, m_depthAndStencil);
}

void RenderTarget::forgetStaleNames() {
    const unsigned generation = Renderer::instance().deviceGeneration();
    if (m_deviceGeneration == generation) return;
    m_deviceGeneration = generation;
    m_framebuffer = 0;
    m_depthAndStencil = 0;
}

void RenderTarget::bind() {
    forgetStaleNames();
    Device& device = Renderer::instance().device();
    if (m_framebuffer == 0) m_framebuffer = device.createFramebuffer(m_texture->uninitialisedDeviceName());
    device.bindFramebuffer(m_framebuffer);
    m_texture->dropLastingCopy();
}

// The device call names no framebuffer, so bind() has to come before. Repeated calls keep the
// first attachment.
void RenderTarget::requireDepthAndStencil() {
    if (m_depthAndStencil != 0) return;
    m_depthAndStencil =
        Renderer::instance().device().attachDepthAndStencil(m_texture->pixelWidth(), m_texture->pixelHeight());
}

}  // namespace engine
