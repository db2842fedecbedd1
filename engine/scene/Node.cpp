// A node's geometry, look and drawing. Its life in the tree is in NodeTree.cpp.

#include "engine/scene/Node.h"

#include "engine/core/Scheduler.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodeSight.h"

namespace engine {

const std::string Node::kNoText;

Node::Node() = default;

Node::~Node() {
    // Children and renderers may be held elsewhere and outlive this node, so their plain pointers
    // to it are cleared.
    for (const Children* nodes : {&m_children, &m_renderers}) {
        for (const Ref<Node>& node : *nodes) node->m_parent = nullptr;
    }
}

void Node::setPosition(Vec2 position) {
    m_position = position;
    m_isTransformStale = true;
    reshaped();
}

void Node::setContentSize(Size size) {
    // An unchanged size returns early, which spares the children a needless onParentResized.
    if (size == m_size) return;
    m_size = size;
    m_isTransformStale = true;
    reshaped();
    // The children are told last, so that they find the new size in place.
    for (const Ref<Node>& child : m_children) child->onParentResized();
}

void Node::setAnchor(Vec2 anchor) {
    m_anchor = anchor;
    m_isTransformStale = true;
    reshaped();
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    m_ignoresAnchor = ignore;
    m_isTransformStale = true;
    reshaped();
}

void Node::setScale(float scaleX, float scaleY) {
    m_scale = {scaleX, scaleY};
    m_isTransformStale = true;
    reshaped();
}

void Node::setRotation3D(Vec3 degrees) {
    catchUpActions();
    m_rotation = degrees;
    m_isTransformStale = true;
    if (m_isRenderer) reshaped();
}

const Affine& Node::toParent() const {
    // Actions are caught up before the flag is read, since they may make the stored transform
    // stale.
    catchUpActions();
    if (!m_isTransformStale) return m_toParent;
    m_isTransformStale = false;
    Affine shape = Affine::scaling(m_scale.x, m_scale.y);
    if (m_rotation.x != 0 || m_rotation.y != 0) {
        const float aboutX = toRadians(m_rotation.x);
        const float aboutY = toRadians(m_rotation.y);
        // A tilt out of the plane is flattened, without perspective: 60 degrees about y alone
        // halves the width, as cos 60 is 0.5.
        shape = Affine{std::cos(aboutY), 0, std::sin(aboutX) * std::sin(aboutY), std::cos(aboutX), 0, 0} * shape;
    }
    // The right-hand factor applies first, so the order is scale, tilt, then the turn in the
    // plane.
    if (m_rotation.z != 0) shape = Affine::rotation(m_rotation.z) * shape;

    const Vec2 pivot = m_size.at(m_anchor.x, m_anchor.y);
    // Moves the shaped pivot onto the position. With size 100 by 50, a centred anchor, scale 2 and
    // position (200, 100), the pivot (50, 25) becomes (100, 50) and the corner lands at (100, 50).
    // When the anchor is ignored the pivot is added back, which gives (150, 75).
    const Vec2 corner = (m_ignoresAnchor ? pivot : Vec2{}) - shape.apply(pivot) + m_position;
    shape.tx = corner.x;
    shape.ty = corner.y;
    return m_toParent = shape;
}

Affine Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

bool Node::containsWorldPoint(Vec2 point) const {
    const Affine transform = toWorld();
    // A node scaled to zero has no inverse, so that is tested before the point is taken into the
    // node's own space.
    return transform.isInvertible() && !m_size.isEmpty() && Rect({}, m_size).contains(transform.inverse().apply(point));
}

bool Node::isShown() const {
    return m_isVisible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(uint8_t opacity) {
    catchUpActions();
    m_color.a = opacity;
    updateDisplayed();
}

void Node::setColor(Color3 color) {
    catchUpActions();
    m_color = withAlpha(color, m_color.a);
    updateDisplayed();
}

void Node::setCascadeOpacity(bool cascade) {
    m_cascadesOpacity = cascade;
    // The children are updated directly, because updateDisplayed stops short of them once both
    // flags are off and they would keep the old tint.
    forEachChild(&Node::updateDisplayed);
}

void Node::setCascadeColor(bool cascade) {
    m_cascadesColor = cascade;
    forEachChild(&Node::updateDisplayed);
}

void Node::updateDisplayed() {
    // A renderer takes its parent's colour and opacity whatever the cascade flags say; a child
    // takes each only if its flag is set. White and 255 stand in for what is not inherited.
    const bool takesColor = m_parent && (m_isRenderer || m_parent->m_cascadesColor);
    const bool takesOpacity = m_parent && (m_isRenderer || m_parent->m_cascadesOpacity);
    const Color4 inherited =
        withAlpha(takesColor ? m_parent->displayedColor() : kWhite, takesOpacity ? m_parent->displayedOpacity() : 255);
    m_displayed = modulate(m_color, inherited);

    for (const Ref<Node>& renderer : m_renderers) renderer->updateDisplayed();
    // With neither flag set, no child's look depends on this node, so the walk down ends here.
    if (!m_cascadesColor && !m_cascadesOpacity) return;
    for (const Ref<Node>& child : m_children) child->updateDisplayed();
}

void Node::setProgram(Program* program) {
    // Clearing a program does not create the extras just to store a null.
    if (!program && !m_extras) return;
    extras().program = program;
    m_program = program;
}

void Node::setDrawWrapper(Ref<DrawWrapper> wrapper) {
    // Must be read before the wrapper is moved from. The flag lets visit use the extras and the
    // wrapper without testing either for null.
    m_isWrapped = wrapper != nullptr;
    if (m_isWrapped || m_extras) extras().drawWrapper = std::move(wrapper);
    reshaped();
}

Node::Extras& Node::extras() {
    if (!m_extras) m_extras = std::make_unique<Extras>();
    return *m_extras;
}

// Copies geometry, look, order, tag and user data, but not children, renderers or the draw
// wrapper. Fields written directly rely on the stale mark and the reshaped call at the end.
void Node::copyFrom(const Node& other) {
    other.catchUpActions();
    setContentSize(other.m_size);
    m_position = other.m_position;
    m_anchor = other.m_anchor;
    m_scale = other.m_scale;
    m_rotation = other.m_rotation;
    setIgnoreAnchorForPosition(other.m_ignoresAnchor);
    m_isVisible = other.m_isVisible;
    m_color = other.m_color;
    m_cascadesColor = other.m_cascadesColor;
    m_cascadesOpacity = other.m_cascadesOpacity;
    setProgram(other.m_program);
    // Comes after the colour and both cascade flags, which it reads.
    updateDisplayed();
    setZOrder(other.m_z);
    m_tag = other.m_tag;
    if (other.m_extras) {
        extras().name = other.m_extras->name;
        m_extras->userNumber = other.m_extras->userNumber;
        m_extras->userText = other.m_extras->userText;
    } else if (m_extras) {
        // Old name and user data are cleared, so that they don't survive a copy from a node that
        // has none.
        m_extras->name.clear();
        m_extras->userNumber = 0;
        m_extras->userText.clear();
    }
    m_isTransformStale = true;
    reshaped();
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!m_isVisible || !renderer.isDrawing()) return;
    // Marked before toParent below, which catches the actions up.
    if (m_actionsWaitOutOfSight) m_actions.markSeen(Scheduler::instance().frame());
    const Affine transform = parentToWorld * toParent();
    if (m_isWrapped) {
        // The wrapper decides when and into what target the tree is drawn. The lambda refers to
        // this call's locals, so it must run before the wrapper's draw returns.
        m_extras->drawWrapper->draw(renderer, [&] { drawTree(renderer, transform); });
    } else {
        drawTree(renderer, transform);
    }
}

// A leaf draws nothing outside its box anyway, which drawing it tests as cheaply. The renderers are measured only when
// one of them changes, so that a node far out of sight is passed over without reading them.
bool Node::isFarOutOfSight(Renderer& renderer, const Affine& toWorld) const {
    // A child could reach anywhere, so only a childless node with renderers is judged here.
    if (m_renderers.empty() || !m_children.empty() || !drawsOnlyInBox()) return false;
    if (!m_isRendererReachKnown) measureRenderers();
    if (!m_doRenderersKeepToBoxes) return false;
    Bounds reach = m_rendererReach;
    // The node's own box is joined in, since draw may fill it. Renderers from x -20 to 30 on a
    // node 100 wide give a reach from -20 to 100.
    reach.include(0, 0);
    reach.include(m_size.width, m_size.height);
    return renderer.isFarOutOfSight({reach.left, reach.bottom, reach.right - reach.left, reach.top - reach.bottom},
                                    toWorld, 0);
}

void Node::measureRenderers() const {
    m_isRendererReachKnown = true;
    // Starts from the cautious answer: the early return below leaves it false, and the node is
    // then not skipped by this test. The result counts as known either way, so it is not measured
    // again at each draw.
    m_doRenderersKeepToBoxes = false;
    m_rendererReach = {};
    for (const Ref<Node>& own : m_renderers) {
        // A hidden renderer draws nothing, so it must not widen the reach.
        if (!own->m_isVisible) continue;
        if (!own->m_children.empty() || !own->m_renderers.empty() || own->m_isWrapped || !own->drawsOnlyInBox()) {
            return;
        }
        // The renderer's box is taken into this node's space, the one that isFarOutOfSight
        // measures in.
        const Rect box = own->toParent().bounds({{}, own->m_size});
        m_rendererReach.include(box.x, box.y);
        m_rendererReach.include(box.right(), box.top());
    }
    m_doRenderersKeepToBoxes = true;
}

void Node::drawTree(Renderer& renderer, const Affine& toWorld) {
    if (isFarOutOfSight(renderer, toWorld)) return;
    // When drawNearSight returns true, the drawing is done; otherwise the full walk below takes
    // over.
    if (m_indexesChildren && drawNearSight(renderer, toWorld)) return;
    size_t i = 0;
    // Relies on children of negative z standing first in the list. For z -1, 0 and 3, the first is
    // drawn beneath the node's own drawing and renderers, and the index carries on to draw the
    // other two above. Input's drawingOrder mirrors this order and has to change with it.
    for (; i < m_children.size() && m_children[i]->m_z < 0; ++i) m_children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (const Ref<Node>& own : m_renderers) own->visit(renderer, toWorld);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, toWorld);
}

}  // namespace engine
