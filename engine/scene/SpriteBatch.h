#pragma once

#include <cstddef>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A parent for sprites of one texture, which it keeps loaded. They reach the screen in a single draw call.
class SpriteBatch : public Node {
public:
    /// Null for a null texture.
    static Ref<SpriteBatch> createWithTexture(Texture* texture);
    /// Null when there is no such picture or sheet texture.
    static Ref<SpriteBatch> createWithFile(const std::string& file);

    explicit SpriteBatch(Ref<Texture> texture) : m_texture(std::move(texture)) {}

    Texture* texture() const { return m_texture.get(); }

private:
    Ref<Texture> m_texture;
};

}  // namespace engine
