#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// How the design size is fitted to the frame. Either way both axes share one scale and the picture is centred.
enum class ResolutionPolicy {
    /// The whole design width is seen; the height is cropped or extended.
    FollowWidth = 5,
    /// The whole design height is seen; the width is cropped or extended.
    FollowHeight = 6,
};

/// Maps between the frame's pixels and the design units that the game works in. The director owns the one view.
///
/// The frame is what the game was laid out for and never changes afterwards. When the surface is resized later, the
/// frame is shown as large as fits in it, in the middle.
class View {
public:
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    /// In pixels. Until a design resolution is set, a unit is a pixel.
    Size frameSize() const { return m_frame; }
    void setFrameSize(Size pixels);
    Size surfaceSize() const { return m_surface; }
    void setSurfaceSize(Size pixels);

    /// The frame size that the design size is meant for: a frame that exceeds it gets a design size that is larger in
    /// proportion. To be set before the design resolution.
    void setReferenceSize(Size pixels) { m_reference = pixels; }
    void setDesignResolution(Size size, ResolutionPolicy policy);
    /// As it was asked for, before the reference size stretched it.
    Size initialDesignSize() const { return m_initialDesign; }
    Size designSize() const { return m_design; }

    /// The part of the design space that the frame shows.
    Rect visibleRect() const;
    /// Frame pixels to a unit.
    float scale() const { return m_scale; }
    /// Surface pixels to a unit.
    float pixelsPerUnit() const { return m_scale * surfaceZoom(); }
    /// Where the design space lies on the surface, in pixels from the bottom left. It may exceed the surface.
    Rect viewport() const;

    /// Pixels count from the surface's top-left corner.
    Vec2 pixelToWorld(Vec2 pixel) const;
    Vec2 worldToPixel(Vec2 point) const;

private:
    float surfaceZoom() const;

    std::string m_name;
    Size m_frame{1280, 720};
    Size m_surface = m_frame;
    Size m_reference;
    Size m_initialDesign = m_frame;
    Size m_design = m_frame;
    float m_scale = 1;
};

}  // namespace engine
