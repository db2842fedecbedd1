// Which children a node visits when it draws: all of them, or, when it indexes them, only those that may reach the
// sight.
//
// The index holds, in the node's own space, a box around each child that draws only within itself: a square about its
// pivot that holds every turn of what it draws, so that swinging crops never make it stale. Children that could draw
// anywhere else, such as those with children of their own, are visited always. Whatever the index leaves out would
// have been passed over as far out of sight, so the picture, and the pictures that are fetched ahead, stay the same.

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/NodeSight.h"

namespace engine {

void Node::setIndexesChildren(bool indexes) {
    if (indexes == m_indexesChildren) return;
    m_indexesChildren = indexes;
    if (indexes || m_extras) extras().sightIndex = indexes ? std::make_unique<SightIndex>() : nullptr;
    m_isSightIndexStale = true;
}

bool Node::boundsInAnyTurn(Bounds& bounds) const {
    if (!m_children.empty() || m_isWrapped || !drawsOnlyInBox()) return false;
    Bounds reach;
    if (!m_renderers.empty()) {
        if (!m_isRendererReachKnown) measureRenderers();
        if (!m_doRenderersKeepToBoxes) return false;
        reach = m_rendererReach;
    }
    reach.include(0, 0);
    reach.include(m_size.width, m_size.height);
    if (const float growth = drawnGrowth(); growth != 1) {
        const Vec2 centre = m_size.center();
        reach = {centre.x + (reach.left - centre.x) * growth, centre.y + (reach.bottom - centre.y) * growth,
                 centre.x + (reach.right - centre.x) * growth, centre.y + (reach.top - centre.y) * growth};
    }

    // A turn, in the plane or about x and y, moves no point further from the pivot than the scale takes it.
    const Vec2 pivot = m_size.at(m_anchor.x, m_anchor.y);
    float radius = 0;
    for (const float x : {reach.left, reach.right}) {
        for (const float y : {reach.bottom, reach.top}) {
            radius = std::max(radius, std::hypot((x - pivot.x) * m_scale.x, (y - pivot.y) * m_scale.y));
        }
    }
    const Vec2 centre = m_position + (m_ignoresAnchor ? pivot : Vec2{});
    bounds = {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    return true;
}

void Node::indexChildren() const {
    m_isSightIndexStale = false;
    SightIndex& index = *m_extras->sightIndex;
    index.bounded.clear();
    index.unbounded.clear();
    index.widest = 0;
    for (std::uint32_t i = 0; i < m_children.size(); ++i) {
        const Node& child = *m_children[i];
        if (!child.m_isVisible) continue;
        Bounds bounds;
        if (!child.boundsInAnyTurn(bounds)) {
            index.unbounded.push_back(i);
            continue;
        }
        index.bounded.push_back({bounds, i});
        index.widest = std::max(index.widest, bounds.right - bounds.left);
    }
    std::ranges::sort(index.bounded, {}, [](const SightIndex::Entry& entry) { return entry.bounds.left; });
}

// Only under a transform that keeps boxes upright is the sight, taken into this node's space, a box; otherwise all
// children are visited, as without an index.
bool Node::drawNearSight(Renderer& renderer, const Affine& toWorld) {
    if (toWorld.b != 0 || toWorld.c != 0 || !toWorld.isInvertible()) return false;
    if (m_isSightIndexStale) indexChildren();

    const Bounds& reach = renderer.reach();
    const Bounds sight = Bounds::of(
        toWorld.inverse().bounds({reach.left, reach.bottom, reach.right - reach.left, reach.top - reach.bottom}));
    // For the rounding of the two ways to the world.
    const float slack = 1 + 1e-4f * std::max({std::abs(sight.left), std::abs(sight.right), std::abs(sight.bottom),
                                              std::abs(sight.top)});

    SightIndex& index = *m_extras->sightIndex;
    std::vector<std::uint32_t> near = std::move(index.near);
    near.assign(index.unbounded.begin(), index.unbounded.end());
    const auto leftOf = [](const SightIndex::Entry& entry) { return entry.bounds.left; };
    const auto first = std::ranges::lower_bound(index.bounded, sight.left - index.widest - slack, {}, leftOf);
    const auto end = std::ranges::upper_bound(index.bounded, sight.right + slack, {}, leftOf);
    for (auto entry = first; entry < end; ++entry) {
        if (entry->bounds.overlaps(sight, slack)) near.push_back(entry->child);
    }
    std::ranges::sort(near);

    // As drawTree() does, over the children picked.
    size_t i = 0;
    const auto child = [&] { return near[i] < m_children.size() ? m_children[near[i]].get() : nullptr; };
    for (; i < near.size() && child() && child()->m_z < 0; ++i) child()->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (const Ref<Node>& own : m_renderers) own->visit(renderer, toWorld);
    for (; i < near.size(); ++i) {
        if (Node* picked = child()) picked->visit(renderer, toWorld);
    }
    if (m_indexesChildren) m_extras->sightIndex->near = std::move(near);
    return true;
}

}  // namespace engine
