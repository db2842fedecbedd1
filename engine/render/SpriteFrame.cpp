/*
 * Builds frames that pair a texture with a UV rectangle and draws parts of them as single quads.
 * The create functions settle the UV and trim rectangles once. Drawing then goes through a
 * FramePatch, which clips the part to the trim and maps what remains to both the target and the
 * texture.
 */
#include "engine/render/SpriteFrame.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Ref<SpriteFrame> wholeTexture(Texture* texture, std::string name) {
    if (!texture) return nullptr;
    const Size size = texture->size();
    return make<SpriteFrame>(texture, Rect{0, 0, 1, 1}, size, Rect{0, 0, size.width, size.height}, std::move(name));
}

}  // namespace

Ref<SpriteFrame> SpriteFrame::create(Texture* texture) {
    return wholeTexture(texture, {});
}

Ref<SpriteFrame> SpriteFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    const Size whole = texture->size();
    // Both sizes are in units, so density cancels out: x 32 in a texture 128 units wide gives
    // 0.25. Nothing is clamped, so a larger rect goes past 1 and can repeat.
    const Rect uv{rect.x / whole.width, rect.y / whole.height, rect.width / whole.width, rect.height / whole.height};
    return make<SpriteFrame>(texture, uv, Size{rect.width, rect.height}, Rect{0, 0, rect.width, rect.height});
}

Ref<SpriteFrame> SpriteFrame::createWithFile(const std::string& file) {
    return wholeTexture(TextureCache::instance().load(file), file);
}

SpriteFrame::SpriteFrame(Ref<Texture> texture, const Rect& uv, Size size, const Rect& trim, std::string name)
    : m_uv(uv), m_trim(trim), m_texture(std::move(texture)), m_size(size), m_name(std::move(name)) {}

void SpriteFrame::drawPart(Renderer& renderer, const Rect& part, const Rect& local, const Affine& toWorld, Color4 tint,
                           Program* program, Blend blend) const {
    patch().drawPart(renderer, part, local, toWorld, tint, program, blend);
}

void FramePatch::drawPart(Renderer& renderer, const Rect& part, const Rect& local, const Affine& toWorld, Color4 tint,
                          Program* program, Blend blend) const {
    const float left = std::max(part.x, trim.x);
    const float bottom = std::max(part.y, trim.y);
    const float width = std::min(part.x + part.width, trim.x + trim.width) - left;
    const float height = std::min(part.y + part.height, trim.y + trim.height) - bottom;
    // Also keeps the divisions below from a zero divisor, as an empty part or trim ends here.
    if (width <= 0 || height <= 0) return;

    const float stretchX = local.width / part.width;
    const float stretchY = local.height / part.height;
    // With trim.x 10, a part from 0 to 50 stretched over 0 to 100 keeps 40 units, drawn from 20 to
    // 100.
    const Rect quad{local.x + (left - part.x) * stretchX, local.y + (bottom - part.y) * stretchY, width * stretchX,
                    height * stretchY};
    const float uPerUnit = uv.width / trim.width;
    const float vPerUnit = uv.height / trim.height;
    // Units count up from the bottom but v counts down from the top, so this measures from the
    // trim's top edge to the clipped part's.
    const float fromTop = trim.y + trim.height - (bottom + height);
    const Rect partUv{uv.x + (left - trim.x) * uPerUnit, uv.y + fromTop * vPerUnit, width * uPerUnit,
                      height * vPerUnit};
    renderer.drawQuad(*texture, quad, partUv, toWorld, tint, program, blend);
}

}  // namespace engine
