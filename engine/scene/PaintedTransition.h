#pragma once

#include <functional>

#include "engine/render/RenderTarget.h"
#include "engine/scene/Scene.h"

namespace engine {

class Grid;

/// A transition that is a function of its progress: each frame a painter shows the two scenes through the operations
/// below. They take a null scene, which is black.
class PaintedTransition : public Transition {
public:
    using Painter = std::function<void(PaintedTransition& stage, float t)>;

    /// Null for a null scene.
    static Ref<Transition> create(float seconds, Scene* incoming, Painter painter);

    PaintedTransition(float seconds, Scene* incoming, Painter painter);

    /// The part of the world that is seen.
    const Rect& area() const { return m_area; }
    /// For effects of two halves: the old scene in the first, the new one in the second.
    Scene* sceneOfHalf() const { return progress() < 0.5f ? outgoing() : incoming(); }

    void show(Scene* scene) const;
    /// What would be seen of the scene, as one picture.
    void showMoved(Scene* scene, const Affine& transform, float opacity = 1);
    void showWithin(Scene* scene, const Rect& window) const;
    void showOn(Scene* scene, Grid& grid) const;

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Painter m_painter;
    Rect m_area;
    Ref<RenderTarget> m_picture;
};

}  // namespace engine
