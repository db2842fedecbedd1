#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, as a growing bar or a sweeping clock hand. It has the sprite's size and anchors
/// at its centre. The sprite is no child: only its picture, flips and tint count.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// A radial timer at 0 percent; null for a null sprite.
    static Ref<ProgressTimer> create(Ref<Sprite> sprite);
    /// A bar at 0 percent that fills from the left: midpoint (0, 1), change rate (1, 0).
    static Ref<ProgressTimer> createBar(Ref<Sprite> sprite);

    explicit ProgressTimer(Ref<Sprite> sprite);

    Sprite* sprite() const { return m_sprite.get(); }
    void setSprite(Ref<Sprite> sprite);

    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    float percent() const { return m_percent; }
    /// Held to 0..100.
    void setPercent(float percent);

    /// Where a bar grows from, or the hand's pivot: 0 to 1 across the picture.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// How much of each side a bar's percent governs: (1, 0) grows in width at full height.
    void setBarChangeRate(Vec2 rate) { m_barChangeRate = rate; }
    /// The hand starts at twelve o'clock and runs clockwise unless reversed.
    void setReversed(bool reversed) { m_reversed = reversed; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void drawBar(Renderer& renderer, const Affine& toWorld, Color4 tint) const;
    void drawRadial(Renderer& renderer, const Affine& toWorld, Color4 tint) const;

    Ref<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percent = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
    bool m_reversed = false;
};

}  // namespace engine
