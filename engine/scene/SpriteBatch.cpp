/*
 * Creates batches around one texture; the file form gets it from the texture cache, and null
 * passes through as null.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace engine {

Ref<SpriteBatch> SpriteBatch::createWithTexture(Texture* texture) {
    return texture ? make<SpriteBatch>(texture) : nullptr;
}

Ref<SpriteBatch> SpriteBatch::createWithFile(const std::string& file) {
    return createWithTexture(TextureCache::instance().load(file));
}

}  // namespace engine
