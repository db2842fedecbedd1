/*
 * Draws a transition by handing each visit to a painter callback, which composes the frame from
 * the show operations. They all end in show(), which paints one scene over black, and differ in
 * what they wrap around it: an offscreen picture, a scissor or a grid. The visible area is
 * measured once, at construction, and the offscreen picture is sized from it.
 */
#include "engine/scene/PaintedTransition.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Grid.h"

namespace engine {

Ref<Transition> PaintedTransition::create(float seconds, Scene* incoming, Painter painter) {
    if (!incoming) return nullptr;
    return make<PaintedTransition>(seconds, incoming, std::move(painter));
}

// m_picture takes its size from m_area, so m_area must stay declared before it in the class.
PaintedTransition::PaintedTransition(float seconds, Scene* incoming, Painter painter)
    : Transition(seconds, incoming),
      m_painter(std::move(painter)),
      m_area(Director::instance().visibleRect()),
      m_picture(make<RenderTarget>(m_area.size(), Director::instance().view().pixelsPerUnit())) {}

// The black fill comes first, so a scene that leaves gaps, or a null one, still covers whatever
// was drawn there before.
void PaintedTransition::show(Scene* scene) const {
    Renderer& renderer = Renderer::instance();
    renderer.fillRect(m_area, {}, withAlpha(kBlack));
    if (scene) scene->visit(renderer, {});
}

// Rendering to m_picture first makes the opacity act on the finished image, so overlapping nodes
// don't show through one another. Opacity must lie in 0..1 to fit the byte: 0.5 gives 127. Both
// scenes share the one picture, and each call overwrites it.
void PaintedTransition::showMoved(Scene* scene, const Affine& transform, float opacity) {
    Renderer& renderer = Renderer::instance();
    renderer.pushTarget(*m_picture, m_area);
    show(scene);
    renderer.popTarget();
    renderer.drawQuad(*m_picture->texture(), m_area, {0, 0, 1, 1}, transform,
                      withAlpha(kWhite, static_cast<uint8_t>(opacity * 255)));
}

void PaintedTransition::showWithin(Scene* scene, const Rect& window) const {
    Renderer::instance().pushScissor(window);
    show(scene);
    Renderer::instance().popScissor();
}

void PaintedTransition::showOn(Scene* scene, Grid& grid) const {
    grid.draw(Renderer::instance(), [&] { show(scene); });
}

// The painter draws through the shared renderer in world coordinates, so both arguments go unused.
void PaintedTransition::visit(Renderer& /*renderer*/, const Affine& /*parentToWorld*/) {
    m_painter(*this, progress());
}

}  // namespace engine
