/*
 * Turns a percentage into the share of one picture's width that is drawn. A new frame also
 * re-measures the widget, a new percentage does not.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/SpriteFrame.h"

namespace engine {

void LoadingBar::setPicture(const std::string& name, PictureSource source) {
    // A picture that is not found leaves the old frame in place.
    if (const Ref<SpriteFrame> found = findPicture(name, source)) m_picture->setFrame(found);
    refreshSize();
}

void LoadingBar::setPercent(float percent) {
    // NaN fails the comparison and becomes 0, as negative values do; 250 becomes 100.
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
    m_picture->setShare(m_percent / 100);
}

Ref<Widget> LoadingBar::cloneContent() const {
    const Ref<LoadingBar> copy = create();
    copy->m_picture->copyLook(*m_picture);
    copy->m_percent = m_percent;
    return copy;
}

}  // namespace engine
