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

/// Where a frame's pixels lie in its texture: all that drawing a part of it reads. A node that draws many parts of one
/// frame keeps a copy beside its other members, and the frame is not read again.
struct FramePatch {
    /// Null for no frame. The frame that it was taken from keeps it alive.
    const Texture* texture = nullptr;
    /// 0 to 1, y from the top.
    Rect uv;
    /// Units from the frame's bottom-left corner.
    Rect trim;

    /// Draws `part` of the frame (units from its bottom-left corner) stretched over `local`.
    void drawPart(Renderer& renderer, const Rect& part, const Rect& local, const Affine& toWorld, Color4 tint,
                  Program* program = nullptr, Blend blend = Blend::Normal) const;
};

/// A picture within a texture. It never changes, and keeps its texture alive.
///
/// Starting on a cache line, what drawing it reads is in that line: the texture and where the pixels lie in it.
class alignas(64) SpriteFrame : public Object {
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
    FramePatch patch() const { return {m_texture.get(), m_uv, m_trim}; }

    /// Draws `part` of the picture (units from its bottom-left corner) stretched over `local`.
    void drawPart(Renderer& renderer, const Rect& part, const Rect& local, const Affine& toWorld, Color4 tint,
                  Program* program = nullptr, Blend blend = Blend::Normal) const;

private:
    Rect m_uv;
    Rect m_trim;
    Ref<Texture> m_texture;
    Size m_size;
    std::string m_name;
};

}  // namespace engine
