/*
 * Relates three sizes: the design units the game works in, the frame it was laid out for and the
 * surface it is shown on. m_scale leads from design to frame and surfaceZoom() from frame to
 * surface; the pixel conversions use both. setFrameSize() resets the design size and scale, so it
 * has to come before setDesignResolution().
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

void View::setFrameSize(Size pixels) {
    if (pixels.isEmpty()) return;
    m_frame = m_surface = m_initialDesign = m_design = pixels;
    m_scale = 1;
}

void View::setSurfaceSize(Size pixels) {
    if (!pixels.isEmpty()) m_surface = pixels;
}

void View::setDesignResolution(Size size, ResolutionPolicy policy) {
    if (size.isEmpty()) return;
    m_initialDesign = m_design = size;
    // With a 1280x720 reference, a 1920x1080 frame turns a 640x360 design into 960x540, at a scale
    // of 2.
    if (!m_reference.isEmpty()) {
        m_design = {m_frame.width * size.width / m_reference.width, m_frame.height * size.height / m_reference.height};
    }
    m_scale =
        policy == ResolutionPolicy::FollowWidth ? m_frame.width / m_design.width : m_frame.height / m_design.height;
}

Rect View::visibleRect() const {
    // In double precision, so that a 16:9 frame shows exactly 639 units and not a hair less.
    const bool followsWidth = m_scale == m_frame.width / m_design.width;
    // setDesignResolution() got m_scale from this same division, so the exact comparison tells
    // which axis it followed.
    const double unitsPerPixel = followsWidth ? static_cast<double>(m_design.width) / m_frame.width
                                              : static_cast<double>(m_design.height) / m_frame.height;
    const Size visible{m_frame.width * unitsPerPixel, m_frame.height * unitsPerPixel};
    return {m_design.center() - visible.center(), visible};
}

float View::surfaceZoom() const {
    // A 1280x720 frame on a 1920x720 surface keeps a zoom of 1, the smaller ratio.
    return std::min(m_surface.width / m_frame.width, m_surface.height / m_frame.height);
}

Rect View::viewport() const {
    const Size pixels = m_design * pixelsPerUnit();
    return {m_surface.center() - pixels.center(), pixels};
}

Vec2 View::pixelToWorld(Vec2 pixel) const {
    return (Vec2{pixel.x, m_surface.height - pixel.y} - viewport().origin()) / pixelsPerUnit();
}

Vec2 View::worldToPixel(Vec2 point) const {
    const Vec2 fromBottom = point * pixelsPerUnit() + viewport().origin();
    return {fromBottom.x, m_surface.height - fromBottom.y};
}

}  // namespace engine
