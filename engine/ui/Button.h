#pragma once

#include <algorithm>
#include <array>

#include "engine/text/Label.h"
#include "engine/ui/Picture.h"

namespace engine {

enum class ButtonState { Normal, Pressed, Disabled };

/// A picture for each state, and a title. A state without a picture of its own shows the normal one.
class Button : public Widget {
public:
    static Ref<Button> create() { return make<Button>(); }
    static Ref<Button> create(const std::string& normalPicture, PictureSource source);
    Button();

    /// A missing picture leaves the old one.
    void setPicture(ButtonState state, const std::string& name, PictureSource source);
    SpriteFrame* frame(ButtonState state) const { return m_frames[static_cast<size_t>(state)]; }
    /// Slicing switches content adapting off.
    void setSlice(std::optional<Slice> slice);

    /// Always there, with no size while it is empty, and it draws its children. It follows the button's centre until
    /// it is given a position of its own.
    Label* title() const { return m_title; }
    void setTitleText(std::string text) { m_title->setText(std::move(text)); }
    /// From the centre.
    void setTitleOffset(Vec2 offset);

    /// Whether the button, with all that is on it, swells while it is pressed.
    void setPressedZoom(bool enabled) { m_zoomsWhenPressed = enabled; }
    /// By how much: 0.1 at first.
    void setZoomAmount(float amount) {
        m_zoomAmount = amount;
        reshaped();
    }

protected:
    Ref<Widget> cloneContent() const override;
    Size naturalSize() const override;
    void arrange() override;
    void showState() override;
    void drawTree(Renderer& renderer, const Affine& toWorld) override;
    float drawnGrowth() const override { return std::max({1.0f, m_zoom, 1 + m_zoomAmount}); }

private:
    Ref<Picture> m_picture = make<Picture>();
    Ref<Label> m_title = Label::create();
    std::array<Ref<SpriteFrame>, 3> m_frames;
    Vec2 m_titleOffset;
    /// Where the button last put the title.
    Vec2 m_titleHome;
    float m_zoomAmount = 0.1f;
    float m_zoom = 1;
    bool m_zoomsWhenPressed = false;
};

}  // namespace engine
