/*
 * Shows a SpriteFrame stretched over the node's content size. The creators and setters for files,
 * textures and names all end in setFrame(SpriteFrame*), which records the frame's size beside it.
 * draw() compares that size with the content size to choose between a plain quad and drawWindow(),
 * which handles stretching, flips and partial windows.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Maps x to width - x and y to height - y on the flipped axes. At width 100, x = 30 goes to 70;
// applied twice it gives the point back.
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
    // Kept in step with m_frame, because draw() relies on it to detect stretching.
    m_frameSize = frame ? frame->size() : Size{};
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
    // The quad's trim is in the frame's own units, so it fits only an unflipped sprite of exactly
    // the frame's size.
    if (m_flippedX || m_flippedY || contentSize() != m_frameSize) {
        drawWindow(renderer, toWorld, {{}, contentSize()}, displayedTint(), program());
    } else {
        renderer.drawQuad(*m_frame->texture(), m_frame->trim(), m_frame->uv(), toWorld, displayedTint(), program(),
                          m_blend);
    }
}

void Sprite::drawWindow(Renderer& renderer, const Affine& toWorld, const Rect& window, Color4 tint,
                        Program* program) const {
    const Size shown = contentSize();
    // An empty size would also make the scales below divide by zero.
    if (!m_frame || shown.isEmpty()) return;
    const Affine flip = mirror(shown, m_flippedX, m_flippedY);
    // The window as it lies in the unflipped picture. With content 200 wide and flipped in x, a
    // window over 0 to 50 opens on 150 to 200; for a frame 100 wide that is 75 to 100 in frame
    // units. `toWorld * flip` then puts the piece back at 0 to 50.
    const Rect open = flip.bounds(window);
    const Affine toFrame = Affine::scaling(m_frame->size().width / shown.width, m_frame->size().height / shown.height);
    m_frame->drawPart(renderer, toFrame.bounds(open), open, toWorld * flip, tint, program, m_blend);
}

}  // namespace engine
