#pragma once

#include "engine/ui/Picture.h"

namespace engine {

/// A picture that is uncovered from one side, or, when sliced, grows from it.
class LoadingBar : public Widget {
public:
    static Ref<LoadingBar> create() { return make<LoadingBar>(); }
    LoadingBar() { addRenderer(m_picture); }

    void setPicture(const std::string& name, PictureSource source);
    void setSlice(std::optional<Slice> slice) { m_picture->setSlice(slice); }
    void setGrowsLeftwards(bool leftwards) { m_picture->setFlipX(leftwards); }
    float percent() const { return m_percent; }
    /// Kept within 0 to 100.
    void setPercent(float percent);

protected:
    Ref<Widget> cloneContent() const override;
    Size naturalSize() const override { return m_picture->frameSize(); }
    void arrange() override { m_picture->setContentSize(contentSize()); }

private:
    Ref<Picture> m_picture = make<Picture>();
    float m_percent = 100;
};

}  // namespace engine
