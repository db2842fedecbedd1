#pragma once

#include "engine/text/Label.h"

namespace engine {

class SpriteFrame;

/// A text whose glyphs are the equal cells of one picture, in character order. A character outside it leaves a gap.
/// Anchored at the bottom-left corner.
class AtlasLabel : public TextNode {
public:
    /// Null when the picture file is missing.
    static Ref<AtlasLabel> create(std::string text, const std::string& file, Size glyphSize, int firstCharacter);
    AtlasLabel() { setAnchor({}); }

    using TextNode::init;
    bool init(std::string text, const std::string& file, Size glyphSize, int firstCharacter);
    void setGlyphs(SpriteFrame* strip, Size glyphSize, int firstCharacter);
    void copyGlyphs(const AtlasLabel& other);

    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsOnlyInBox() const override { return true; }

protected:
    void layOut() override;

private:
    Ref<SpriteFrame> m_strip;
    Size m_glyphSize;
    int m_firstCharacter = '0';
};

}  // namespace engine
