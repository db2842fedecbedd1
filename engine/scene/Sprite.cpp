#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// A stretch of one axis of the picture, and where it is shown.
struct Band {
    float source = 0;
    float sourceLength = 0;
    float shown = 0;
    float shownLength = 0;

    Band clippedTo(float from, float to) const {
        const float start = std::max(shown, from);
        const float length = std::min(shown + shownLength, to) - start;
        if (length <= 0) return {};
        const float ratio = sourceLength / shownLength;
        return {source + (start - shown) * ratio, length * ratio, start, length};
    }
};

/// The two borders and the middle of one axis. Without borders only the middle has a length.
std::array<Band, 3> sliceAxis(float sourceLength, float shownLength, float first, float last) {
    // Borders that meet leave a hair of a middle, or there would be nothing to stretch.
    constexpr float kLeastMiddle = 0.01f;
    const float borders = first + last;
    const float shrink = borders > shownLength && borders > 0 ? shownLength / borders : 1;
    const float middle = std::max(sourceLength - borders, kLeastMiddle);
    return {Band{0, first, 0, first * shrink},
            Band{first, middle, first * shrink, shownLength - borders * shrink},
            Band{sourceLength - last, last, shownLength - last * shrink, last * shrink}};
}

Affine mirror(Size size, bool flipX, bool flipY) {
    return {flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, flipX ? size.width : 0, flipY ? size.height : 0};
}

}  // namespace

Ref<Sprite> Sprite::create() {
    return makeNode<Sprite>();
}

Ref<Sprite> Sprite::createWithFrame(const std::string& name) {
    return createWithFrame(FrameCache::instance().frame(name));
}

Ref<Sprite> Sprite::createWithFile(const std::string& file) {
    return createWithFrame(SpriteFrame::createWithFile(file));
}

Ref<Sprite> Sprite::createWithTexture(Texture* texture) {
    return createWithFrame(SpriteFrame::create(texture));
}

Ref<Sprite> Sprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchor(kAnchorCenter);
}

void Sprite::setFrame(SpriteFrame* frame) {
    m_frame = frame;
    if (frame) setContentSize(frame->size());
}

bool Sprite::setFrame(const std::string& name) {
    SpriteFrame* frame = FrameCache::instance().frame(name);
    if (frame) setFrame(frame);
    return frame != nullptr;
}

bool Sprite::setFile(const std::string& file) {
    const auto frame = SpriteFrame::createWithFile(file);
    if (frame) setFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(Texture* texture) {
    setFrame(SpriteFrame::create(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    setFrame(SpriteFrame::create(texture(), rect));
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!m_frame) return;
    if (isSliced() || m_flippedX || m_flippedY || contentSize() != m_frame->size()) {
        drawWindow(renderer, toWorld, {{}, contentSize()}, displayedTint(), program());
    } else {
        renderer.drawQuad(*m_frame->texture(), m_frame->trim(), m_frame->uv(), toWorld, displayedTint(), program(),
                          m_blend);
    }
}

void Sprite::drawWindow(Renderer& renderer, const Affine& toWorld, const Rect& window, Color4 tint,
                        Program* program) const {
    if (!m_frame) return;
    const Size source = m_frame->size();
    const Size shown = contentSize();
    const Affine flip = mirror(shown, m_flippedX, m_flippedY);
    const Affine pictureToWorld = toWorld * flip;
    const Rect open = flip.bounds(window);
    const auto columns = sliceAxis(source.width, shown.width, m_slice.left, m_slice.right);
    for (const Band& wholeRow : sliceAxis(source.height, shown.height, m_slice.bottom, m_slice.top)) {
        const Band row = wholeRow.clippedTo(open.y, open.top());
        if (row.shownLength <= 0) continue;
        for (const Band& wholeColumn : columns) {
            const Band column = wholeColumn.clippedTo(open.x, open.right());
            m_frame->drawPart(renderer, {column.source, row.source, column.sourceLength, row.sourceLength},
                              {column.shown, row.shown, column.shownLength, row.shownLength}, pictureToWorld, tint,
                              program, m_blend);
        }
    }
}

}  // namespace engine
