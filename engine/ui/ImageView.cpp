/*
 * A widget around a single picture, whose frame gives the widget its natural size.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/SpriteFrame.h"

namespace engine {

Ref<ImageView> ImageView::create(const std::string& name, PictureSource source) {
    Ref<ImageView> image = create();
    image->setPicture(name, source);
    return image;
}

void ImageView::setPicture(const std::string& name, PictureSource source) {
    if (const Ref<SpriteFrame> found = findPicture(name, source)) setFrame(found);
}

void ImageView::setFrame(SpriteFrame* frame) {
    // The picture must have the frame before the size is refreshed, since naturalSize reads it
    // from there.
    m_picture->setFrame(frame);
    refreshSize();
}

void ImageView::setSlice(std::optional<Slice> slice) {
    m_picture->setSlice(slice);
    if (slice) setAdaptsToContent(false);
}

Ref<Widget> ImageView::cloneContent() const {
    const Ref<ImageView> copy = create();
    copy->m_picture->copyLook(*m_picture);
    // The copy gets its own data.
    copy->m_data = m_data;
    return copy;
}

}  // namespace engine
