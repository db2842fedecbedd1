#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"

namespace engine {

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
    // What drawing reads comes first, in one cache line: the strip's patch and its grid, so that the strip is not read.
    Size m_glyphSize;
    int m_firstCharacter = '0';
    int m_columns = 0;
    int m_rows = 0;
    FramePatch m_patch;
    Ref<SpriteFrame> m_strip;
};

}  // namespace engine
