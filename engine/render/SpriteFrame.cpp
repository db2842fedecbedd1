#include "engine/render/SpriteFrame.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Ref<SpriteFrame> wholeTexture(Texture* texture, std::string name) {
    if (!texture) return nullptr;
    const Size size = texture->size();
    return make<SpriteFrame>(Ref<Texture>(texture), Rect{0, 0, 1, 1}, size, Rect{0, 0, size.width, size.height},
                             std::move(name));
}

}  // namespace

Ref<SpriteFrame> SpriteFrame::create(Texture* texture) {
    return wholeTexture(texture, {});
}

Ref<SpriteFrame> SpriteFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    const Size whole = texture->size();
    const Rect uv{rect.x / whole.width, rect.y / whole.height, rect.width / whole.width, rect.height / whole.height};
    return make<SpriteFrame>(Ref<Texture>(texture), uv, Size{rect.width, rect.height},
                             Rect{0, 0, rect.width, rect.height});
}

Ref<SpriteFrame> SpriteFrame::createWithFile(const std::string& file) {
    return wholeTexture(TextureCache::instance().load(file), file);
}

SpriteFrame::SpriteFrame(Ref<Texture> texture, const Rect& uv, Size size, const Rect& trim, std::string name)
    : texture_(std::move(texture)), uv_(uv), size_(size), trim_(trim), name_(std::move(name)) {}

void SpriteFrame::drawPart(Renderer& renderer, const Rect& part, const Rect& local, const Affine& toWorld, Color4 tint,
                           Program* program, Blend blend) const {
    const float left = std::max(part.x, trim_.x);
    const float bottom = std::max(part.y, trim_.y);
    const float width = std::min(part.x + part.width, trim_.x + trim_.width) - left;
    const float height = std::min(part.y + part.height, trim_.y + trim_.height) - bottom;
    if (width <= 0 || height <= 0) return;

    const float stretchX = local.width / part.width;
    const float stretchY = local.height / part.height;
    const Rect quad{local.x + (left - part.x) * stretchX, local.y + (bottom - part.y) * stretchY, width * stretchX,
                    height * stretchY};
    const float uPerUnit = uv_.width / trim_.width;
    const float vPerUnit = uv_.height / trim_.height;
    const float fromTop = trim_.y + trim_.height - (bottom + height);
    const Rect uv{uv_.x + (left - trim_.x) * uPerUnit, uv_.y + fromTop * vPerUnit, width * uPerUnit, height * vPerUnit};
    renderer.drawQuad(*texture_, quad, uv, toWorld, tint, program, blend);
}

}  // namespace engine
