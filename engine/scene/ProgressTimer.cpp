/*
 * Shows part of a sprite's picture according to a percentage. draw() blends the sprite's tint with
 * the node's own, then either cuts a rectangular window out of the picture or draws all of it
 * under a sector mask. The sprite is drawn with this node's transform, so its own place in a scene
 * has no effect.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Sector.h"

namespace engine {
namespace {

constexpr float kFullPercent = 100;

}  // namespace

Ref<ProgressTimer> ProgressTimer::create(Ref<Sprite> sprite) {
    return sprite ? make<ProgressTimer>(std::move(sprite)) : nullptr;
}

Ref<ProgressTimer> ProgressTimer::createBar(Ref<Sprite> sprite) {
    auto timer = create(std::move(sprite));
    if (!timer) return nullptr;
    timer->setType(Type::Bar);
    timer->setMidpoint({0, 1});
    timer->setBarChangeRate({1, 0});
    return timer;
}

ProgressTimer::ProgressTimer(Ref<Sprite> sprite) {
    setAnchor(kAnchorCenter);
    setSprite(std::move(sprite));
}

// A null sprite leaves the old content size in place and makes draw() show nothing.
void ProgressTimer::setSprite(Ref<Sprite> sprite) {
    m_sprite = std::move(sprite);
    if (m_sprite) setContentSize(m_sprite->contentSize());
}

void ProgressTimer::setPercent(float percent) {
    // Not a number, as from a score out of nothing, counts as empty.
    m_percent = percent > 0 ? std::min(percent, kFullPercent) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld) {
    // The exact comparison works because setPercent() stores plain 0 for anything not above it.
    if (!m_sprite || m_percent == 0) return;
    const Color4 tint = modulate(displayedTint(), m_sprite->displayedTint());
    if (m_type == Type::Bar) {
        drawBar(renderer, toWorld, tint);
    } else {
        drawRadial(renderer, toWorld, tint);
    }
}

// The window is worked out in shares of the picture. At 25 percent with change rate (1, 0),
// `missing` is 0.75 and the share is (0.25, 1): a quarter of the width at full height.
void ProgressTimer::drawBar(Renderer& renderer, const Affine& toWorld, Color4 tint) const {
    const float missing = 1 - m_percent / kFullPercent;
    const Vec2 share{1 - missing * m_barChangeRate.x, 1 - missing * m_barChangeRate.y};
    const auto start = [](float midpoint, float length) {
        // Centres the window on the midpoint, then pushes it back inside the picture. With length
        // 0.25, midpoint 0.5 starts at 0.375, midpoint 0 at 0 and midpoint 1 at 0.75.
        return std::max(0.0f, std::min(midpoint - length / 2, 1 - length));
    };
    const Size size = m_sprite->contentSize();
    const Rect window{size.at(start(m_midpoint.x, share.x), start(m_midpoint.y, share.y)),
                      Size{size.width * share.x, size.height * share.y}};
    m_sprite->drawWindow(renderer, toWorld, window, tint, program());
}

void ProgressTimer::drawRadial(Renderer& renderer, const Affine& toWorld, Color4 tint) const {
    const Rect area{{}, m_sprite->contentSize()};
    const float turns = m_percent / kFullPercent;
    // The sign carries the direction: 25 percent is 0.25 turns, or -0.25 when reversed. The mask
    // must be popped after the draw, or it would cut whatever is drawn next.
    pushSectorMask(renderer, area, area.size().at(m_midpoint.x, m_midpoint.y), m_reversed ? -turns : turns, toWorld);
    m_sprite->drawWindow(renderer, toWorld, area, tint, program());
    renderer.popMask();
}

}  // namespace engine
