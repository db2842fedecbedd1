#pragma once

#include "engine/ui/Picture.h"

namespace engine {

/// A container with an optional colour and picture behind its children, which it can clip. Anchored at its corner.
class Panel : public Widget {
public:
    static Ref<Panel> create() { return make<Panel>(); }
    Panel();

    /// Transparent at first.
    void setBackgroundColor(Color4 color) { m_background = color; }
    void setBackgroundPicture(const std::string& name, PictureSource source);
    void setSlice(std::optional<Slice> slice) { m_picture->setSlice(slice); }
    void setClipping(bool clips) { m_clips = clips; }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsOnlyInBox() const override { return true; }

protected:
    Ref<Widget> cloneContent() const override;
    void copyPanel(const Panel& other);
    void arrange() override { m_picture->setContentSize(contentSize()); }
    bool clipsChildren() const override { return m_clips; }
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<Picture> m_picture = make<Picture>();
    Color4 m_background{0, 0, 0, 0};
    bool m_clips = false;
};

}  // namespace engine
