/*
 * Builds scene transitions as PaintedTransition stages, each with a function that paints the
 * moment t, from 0 to 1. Simple ones move, scale, tint or mask whole scenes; others draw a scene
 * on a grid that is reshaped for every moment from its flat form. Those that show one scene at a
 * time hide it, or turn it edge-on, at t = 0.5, where the other takes its place. Where both are
 * shown, the one drawn second covers the first.
 */
#include "engine/scene/Transitions.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sector.h"
#include "engine/scene/Director.h"
#include "engine/scene/Grid3D.h"
#include "engine/scene/PaintedTransition.h"
#include "engine/scene/TiledGrid.h"

namespace engine::transition {
namespace {

using Stage = PaintedTransition;

// turnOffTiles() depends on the product being 240.
constexpr GridSize kTiles{20, 12};
constexpr GridSize kSheet{48, 28};
constexpr int kStrips = 3;

float clampUnit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// 0 at both ends and 1 in the middle.
float peak(float t) {
    return 1 - std::abs(2 * t - 1);
}

// Starts fast and comes to rest: t = 0.5 already gives 0.75.
float easeOut(float t) {
    return t * (2 - t);
}

// The rightmost factor acts first: the pivot goes to the origin, is transformed there, and is
// moved back.
Affine about(Vec2 pivot, const Affine& transform) {
    return Affine::translation(pivot) * transform * Affine::translation(-pivot);
}

/// From the screen to the place just beyond that side of it.
Vec2 beyond(Side side, Size screen) {
    switch (side) {
        case Side::Left: return screen.at(-1, 0);
        case Side::Right: return screen.at(1, 0);
        case Side::Bottom: return screen.at(0, -1);
        case Side::Top: return screen.at(0, 1);
    }
    return {};
}

// The grid takes the visible area at the time the transition is created.
template <class GridType>
Ref<GridType> screenGrid(GridSize size) {
    return make<GridType>(size, Director::instance().visibleRect());
}

/// `transformOf(column, row)` acts about each tile's centre.
template <class Function>
void moveTiles(TiledGrid& grid, Function transformOf) {
    for (int column = 0; column < grid.gridSize().columns; ++column) {
        for (int row = 0; row < grid.gridSize().rows; ++row) {
            // Starts from the flat tile each time, so that transforms don't pile up from one frame
            // to the next.
            const TiledGrid::Tile tile = grid.originalTile(column, row);
            grid.setTile(column, row, tile.mapped(about(tile.center(), transformOf(column, row))));
        }
    }
}

/// `bend` takes and gives a point relative to the sheet's centre.
template <class Function>
void bendSheet(Grid3D& grid, Function bend) {
    const Vec2 centre = grid.area().center();
    // Inclusive bounds, because vertices outnumber cells by one each way: 48 columns have 49 lines
    // of vertices.
    for (int column = 0; column <= grid.gridSize().columns; ++column) {
        for (int row = 0; row <= grid.gridSize().rows; ++row) {
            const Vec3 flat = grid.originalVertex(column, row);
            const Vec3 bent = bend(Vec2{flat.x, flat.y} - centre);
            grid.setVertex(column, row, {bent.x + centre.x, bent.y + centre.y, bent.z});
        }
    }
}

/// Moves a point along a unit direction so that it lies `to` far out, and lifts it.
Vec3 shifted(Vec2 point, Vec2 direction, float from, float to, float height) {
    // Only the part along `direction` changes; the part across it stays. That holds only for a
    // direction of unit length.
    const Vec2 moved = point + direction * (to - from);
    return {moved.x, moved.y, height};
}

// Signed, and measured from the origin: points on the far side give a negative distance.
float distanceAlong(Vec2 point, Vec2 direction) {
    return point.x * direction.x + point.y * direction.y;
}

/// The old scene's tiles take the shape that `transformOf(column, row, t)` gives, over the new scene.
template <class Function>
Ref<Transition> dissolve(float seconds, Scene* incoming, Function transformOf) {
    // The grid lives in the painting function and is reused for every frame.
    return Stage::create(seconds, incoming, [transformOf, grid = screenGrid<TiledGrid>(kTiles)](Stage& stage, float t) {
        moveTiles(*grid, [&](int column, int row) { return transformOf(column, row, t); });
        // The new scene goes first, to show through where the old one's tiles have shrunk.
        stage.show(stage.incoming());
        stage.showOn(stage.outgoing(), *grid);
    });
}

Ref<Transition> split(float seconds, Scene* incoming, GridSize strips, Side towards) {
    return Stage::create(seconds, incoming, [towards, grid = screenGrid<TiledGrid>(strips)](Stage& stage, float t) {
        // Squaring makes the strips leave and return gently: at t = 0.25 they are a quarter of a
        // screen away, at 0.5 a whole one. By then all are out of sight, and the scene can change
        // unseen.
        const Vec2 offset = beyond(towards, stage.area().size()) * (peak(t) * peak(t));
        moveTiles(*grid,
                  [&](int column, int row) { return Affine::translation((column + row) % 2 ? -offset : offset); });
        stage.showOn(stage.sceneOfHalf(), *grid);
    });
}

/// Rolls the sheet over a cylinder that travels from the bottom-right corner to beyond the left edge.
void curlPage(Grid3D& grid, float t) {
    // Must be of unit length, as shifted() and distanceAlong() measure along it.
    constexpr Vec2 kOutwards{0.96f, -0.28f};
    constexpr float kRadiusShare = 0.08f;
    const Size size = grid.area().size();
    const float radius = size.width * kRadiusShare;
    // How far the bottom-right corner lies from the centre along kOutwards; the top-left corner
    // lies at -reach.
    const float reach = distanceAlong(size.at(0.5f, -0.5f), kOutwards);
    // At t = 0 the fold is at the corner and nothing is rolled. The roll bulges one radius past
    // its fold, so the extra radius at the end brings even its front to -reach, clear of the
    // page's area.
    const float fold = mix(reach, -reach - radius, t);
    bendSheet(grid, [&](Vec2 point) {
        const float distance = distanceAlong(point, kOutwards);
        // The length of sheet beyond the fold; at zero or less the sheet is still flat.
        const float rolled = distance - fold;
        if (rolled <= 0) return Vec3{point.x, point.y, 0};
        // The sheet follows the cylinder for half a turn at most, and the rest lies flat on top,
        // running back. With radius 10, a point 31.4 past the fold is right above it at height 20;
        // one at 41.4 has the same height but lies 10 behind the fold.
        const float angle = std::min(rolled / radius, kPi);
        const float laidBack = rolled - angle * radius;
        return shifted(point, kOutwards, distance, fold + radius * std::sin(angle) - laidBack,
                       radius * (1 - std::cos(angle)));
    });
}

/// Towards the edge that rises when a flip goes right or down over.
Vec2 risingEdge(FlipAxis axis) {
    // The vectors are of unit length, as shifted() needs.
    switch (axis) {
        case FlipAxis::Horizontal: return {1, 0};
        case FlipAxis::Vertical: return {0, -1};
        case FlipAxis::Diagonal: return {0.8f, -0.6f};
    }
    return {};
}

}  // namespace

Ref<Transition> jumpZoom(float seconds, Scene* incoming) {
    return Stage::create(seconds, incoming, [](Stage& stage, float t) {
        constexpr float kSmallScale = 0.5f;
        constexpr float kHops = 2;
        constexpr float kHopHeightShare = 0.25f;
        const Rect& area = stage.area();
        // The scale is done changing at t = 0.25 and starts to grow back at 0.75; the hops fill
        // the time between.
        const float scale = mix(1, kSmallScale, clampUnit(2 * peak(t)));
        // Zero until t = 0.25 and 1 at half time, when the scene is a full screen away.
        const float away = clampUnit(2 * peak(t) - 1);
        // The old scene leaves to the left and the new one enters from the right. Each does two
        // hops: at away = 0.25 it is a quarter of the screen up, at 0.5 it is down again.
        const Vec2 hop =
            area.size().at(t < 0.5f ? -away : away, kHopHeightShare * std::abs(std::sin(kPi * kHops * away)));
        stage.showMoved(stage.sceneOfHalf(), Affine::translation(hop) * Affine::scalingAbout(area.center(), scale));
    });
}

Ref<Transition> shrinkGrow(float seconds, Scene* incoming) {
    return Stage::create(seconds, incoming, [](Stage& stage, float t) {
        // A point at half height, `across` of the way along the width.
        const auto pivot = [&](float across) { return stage.area().origin() + stage.area().size().at(across, 0.5f); };
        // The old scene shrinks to nothing at one third while the new one grows from two thirds.
        // At t = 0.5 they stand at 0.25 and 0.75 of full size.
        stage.showMoved(stage.outgoing(), Affine::scalingAbout(pivot(1.0f / 3), 1 - easeOut(t)));
        stage.showMoved(stage.incoming(), Affine::scalingAbout(pivot(2.0f / 3), easeOut(t)));
    });
}

Ref<Transition> rotateZoom(float seconds, Scene* incoming) {
    return Stage::create(seconds, incoming, [](Stage& stage, float t) {
        constexpr float kDegrees = 720;
        // Zero at half time, which hides the change of scene. The angle runs to two full turns and
        // back, so both ends are upright.
        const float scale = 1 - peak(t);
        stage.showMoved(stage.sceneOfHalf(), about(stage.area().center(), Affine::rotation(kDegrees * peak(t)) *
                                                                              Affine::scaling(scale, scale)));
    });
}

Ref<Transition> moveIn(float seconds, Scene* incoming, Side from) {
    return Stage::create(seconds, incoming, [from](Stage& stage, float t) {
        stage.show(stage.outgoing());
        stage.showMoved(stage.incoming(), Affine::translation(beyond(from, stage.area().size()) * (1 - easeOut(t))));
    });
}

Ref<Transition> slideIn(float seconds, Scene* incoming, Side from) {
    return Stage::create(seconds, incoming, [from](Stage& stage, float t) {
        // Both scenes move by the same amount and stay exactly one screen apart, so no gap opens.
        // From the right at t = 0.5, the old one is 0.75 of the width to the left and the new one
        // 0.25 to the right.
        const Vec2 start = beyond(from, stage.area().size());
        stage.showMoved(stage.outgoing(), Affine::translation(-start * easeOut(t)));
        stage.showMoved(stage.incoming(), Affine::translation(start * (1 - easeOut(t))));
    });
}

Ref<Transition> fade(float seconds, Scene* incoming, Color3 through) {
    return Stage::create(seconds, incoming, [through](Stage& stage, float t) {
        stage.show(stage.sceneOfHalf());
        // The colour covers the scene completely at t = 0.5, just as the scenes change.
        Renderer::instance().fillRect(stage.area(), {}, withAlpha(through, static_cast<uint8_t>(255 * peak(t))));
    });
}

Ref<Transition> crossFade(float seconds, Scene* incoming) {
    return Stage::create(seconds, incoming, [](Stage& stage, float t) {
        // The old scene stays undimmed beneath, so that nothing behind the two shines through.
        stage.show(stage.outgoing());
        stage.showMoved(stage.incoming(), {}, t);
    });
}

Ref<Transition> radial(float seconds, Scene* incoming, bool clockwise) {
    return Stage::create(seconds, incoming, [clockwise](Stage& stage, float t) {
        stage.show(stage.outgoing());
        // The sign of the share sets the direction of the sweep. The mask applies to the new scene
        // alone and must be popped before anything else is drawn.
        pushSectorMask(Renderer::instance(), stage.area(), stage.area().center(), clockwise ? t : -t, {});
        stage.show(stage.incoming());
        Renderer::instance().popMask();
    });
}

Ref<Transition> wipe(float seconds, Scene* incoming, Wipe kind) {
    return Stage::create(seconds, incoming, [kind](Stage& stage, float t) {
        const Rect& area = stage.area();
        const bool closesIn = kind == Wipe::FromEdges;
        // A centred window that grows, or shrinks for FromEdges. There the roles swap: the old
        // scene is drawn in the shrinking window, over the new one.
        Rect window = Affine::scalingAbout(area.center(), closesIn ? 1 - t : t).bounds(area);
        if (kind == Wipe::Horizontal) window = {area.x, area.y, area.width * t, area.height};
        // Hangs from the top edge and grows downwards: at height 600 and t = 0.25 it is the top
        // 150.
        if (kind == Wipe::Vertical) window = {area.x, area.top() - area.height * t, area.width, area.height * t};
        stage.show(closesIn ? stage.incoming() : stage.outgoing());
        stage.showWithin(closesIn ? stage.outgoing() : stage.incoming(), window);
    });
}

Ref<Transition> fadeTiles(float seconds, Scene* incoming, TileFade direction) {
    return dissolve(seconds, incoming, [direction](int column, int row, float t) {
        /// The share of the time that one tile takes to shrink away.
        constexpr float kShrinkShare = 0.3f;
        const bool byRows = direction == TileFade::RowsUp || direction == TileFade::RowsDown;
        // The tile's place in the order, from 0 for the first to 1 for the last. Diagonally, the
        // highest column + row is 19 + 11 = 30, hence the - 2.
        float turn = byRows ? static_cast<float>(row) / (kTiles.rows - 1)
                            : static_cast<float>(column + row) / (kTiles.columns + kTiles.rows - 2);
        // Reverses the order, so that the sweep starts at the top, or at the top-right corner.
        if (direction == TileFade::ToBottomLeft || direction == TileFade::RowsDown) turn = 1 - turn;
        // Starts are spread over the first 0.7 of the time, so that the last tile is gone exactly
        // at t = 1. With turn = 0.5 a tile shrinks from t = 0.35 to 0.65 and is at half size at
        // 0.5.
        const float left = 1 - clampUnit((t - turn * (1 - kShrinkShare)) / kShrinkShare);
        // In a sweep by rows the tiles lose only height, so each row closes as one unbroken band.
        return Affine::scaling(byRows ? 1 : left, left);
    });
}

Ref<Transition> turnOffTiles(float seconds, Scene* incoming) {
    return dissolve(seconds, incoming, [](int column, int row, float t) {
        // Powers of 7 modulo the prime 241 visit each of the 240 tiles once, in an order that looks like none.
        constexpr int kCount = kTiles.columns * kTiles.rows;
        static_assert(kCount == 240);
        int turn = 1;
        // Tile (0, 3) has i = 3, and 343 % 241 = 102, so it goes out at t = 102 / 240 = 0.425.
        for (int i = column * kTiles.rows + row; i > 0; --i) turn = turn * 7 % (kCount + 1);
        // Turns run from 1 to 240: at t = 0 no tile is out, and at t = 1 all are.
        const float left = static_cast<float>(turn) <= t * kCount ? 0 : 1;
        return Affine::scaling(left, left);
    });
}

Ref<Transition> splitRows(float seconds, Scene* incoming) {
    // The outer rows leave to the left and the middle one to the right.
    return split(seconds, incoming, {1, kStrips}, Side::Left);
}

Ref<Transition> splitColumns(float seconds, Scene* incoming) {
    // The outer columns leave downwards and the middle one upwards.
    return split(seconds, incoming, {kStrips, 1}, Side::Bottom);
}

Ref<Transition> pageTurn(float seconds, Scene* incoming, bool backwards) {
    return Stage::create(seconds, incoming, [backwards, grid = screenGrid<Grid3D>(kSheet)](Stage& stage, float t) {
        // Backwards, the curl runs in reverse: the new scene is the sheet and unrolls over the old
        // one.
        curlPage(*grid, backwards ? 1 - t : t);
        stage.show(backwards ? stage.outgoing() : stage.incoming());
        stage.showOn(backwards ? stage.incoming() : stage.outgoing(), *grid);
    });
}

Ref<Transition> flip(float seconds, Scene* incoming, FlipAxis axis, FlipOrientation orientation) {
    // Negating the direction lifts the opposite edge, which turns the flip the other way.
    const Vec2 rising = orientation == FlipOrientation::RightOrDownOver ? risingEdge(axis) : -risingEdge(axis);
    return Stage::create(seconds, incoming, [rising, grid = screenGrid<Grid3D>(kSheet)](Stage& stage, float t) {
        // The new scene is the back of the old one, so it starts half a turn behind.
        const float angle = kPi * (t < 0.5f ? t : t - 1);
        bendSheet(*grid, [&](Vec2 point) {
            const float distance = distanceAlong(point, rising);
            // A turn about the centre line. At t = 0.25 the angle is 45 degrees, and a point 100
            // out moves to 70.7 and rises as much; at 0.75 it is as far out but 70.7 deep. Near t
            // = 0.5 the sheet is edge-on.
            return shifted(point, rising, distance, distance * std::cos(angle), distance * std::sin(angle));
        });
        stage.showOn(stage.sceneOfHalf(), *grid);
    });
}

}  // namespace engine::transition
