#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

class Program;
class Renderer;

/// A picture within a texture. It never changes, and keeps its texture alive.
class SpriteFrame : public Object {
public:
    /// The whole texture; null for a null texture.
    static Ref<SpriteFrame> create(Texture* texture);
    /// `rect` is in units from the texture's top-left corner. It may exceed a texture that repeats.
    static Ref<SpriteFrame> create(Texture* texture, const Rect& rect);
    /// A whole picture file, through the texture cache; null when it is missing.
    static Ref<SpriteFrame> createWithFile(const std::string& file);

    SpriteFrame(Ref<Texture> texture, const Rect& uv, Size size, const Rect& trim, std::string name = {});

    Texture* texture() const { return m_texture.get(); }
    /// Where trim() lies in the texture: 0 to 1, y from the top.
    const Rect& uv() const { return m_uv; }
    /// The full size in units, transparent margins included.
    Size size() const { return m_size; }
    /// The part of size() that has pixels, from the bottom-left corner.
    const Rect& trim() const { return m_trim; }
    /// The name in its sheet, or its file's; empty for a frame made from a texture.
    const std::string& name() const { return m_name; }

    /// Draws `part` of the picture (units from its bottom-left corner) stretched over `local`.
    void drawPart(Renderer& renderer, const Rect& part, const Rect& local, const Affine& toWorld, Color4 tint,
                  Program* program = nullptr, Blend blend = Blend::Normal) const;

private:
    Ref<Texture> m_texture;
    Rect m_uv;
    Size m_size;
    Rect m_trim;
    std::string m_name;
};

}  // namespace engine
