#pragma once

#include "engine/ui/Picture.h"

namespace engine {

/// Values that a layout can attach to an image for the game to read.
struct ImageData {
    std::string text;
    float floatValue = 0;
    double doubleValue = 0;
    int intValue = 0;
    bool boolValue = false;
    Color4 color;
    int resourceType = 0;
    std::string resourcePath;
};

/// A picture as a widget.
class ImageView : public Widget {
public:
    static Ref<ImageView> create() { return make<ImageView>(); }
    static Ref<ImageView> create(const std::string& name, PictureSource source);
    ImageView() { addRenderer(m_picture); }

    /// A missing picture leaves the old one.
    void setPicture(const std::string& name, PictureSource source);
    void setFrame(SpriteFrame* frame);
    SpriteFrame* frame() const { return m_picture->frame(); }
    /// Slicing switches content adapting off.
    void setSlice(std::optional<Slice> slice);
    void setFlipX(bool flipped) { m_picture->setFlipX(flipped); }
    void setFlipY(bool flipped) { m_picture->setFlipY(flipped); }

    /// Null for an image without any.
    const ImageData* data() const { return m_data ? &*m_data : nullptr; }
    void setData(ImageData data) { m_data = std::move(data); }

protected:
    Ref<Widget> cloneContent() const override;
    Size naturalSize() const override { return m_picture->frameSize(); }
    void arrange() override { m_picture->setContentSize(contentSize()); }

private:
    Ref<Picture> m_picture = make<Picture>();
    std::optional<ImageData> m_data;
};

}  // namespace engine
