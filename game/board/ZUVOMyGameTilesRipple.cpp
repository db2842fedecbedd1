/*
 * Makes the piece on one tile swell and slide away from an explosion, then return to its place and
 * size. The tile's offset from the source and the kind of bomb choose a wave table, a distance, a
 * direction and a delay, and the actions are built from those four. The feel of a blast is set in
 * the tables at the top.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOMyGameTiles.h"

using namespace engine;
using namespace board;

namespace {

constexpr int kFarthest = 8;
constexpr float kFullPush = 0.8f * kCellSize;
constexpr float kDelayPerCell = 0.125f / 20;
constexpr float kSpeedUpPerCell = 0.95f;
constexpr float kEaseRate = 1.3f;

/// How much a piece swells and how far it is pushed, by its distance from the explosion.
struct Wave {
    float seconds;
    std::array<float, kFarthest + 1> scale;
    std::array<float, kFarthest + 1> push;
};

constexpr Wave kAreaWave{
    0.3f, {3, 1.5f, 1.25f, 1.15f, 1.1f, 1.05f, 1.05f, 1.05f, 1.05f}, {0, 0.55f, 0.35f, 0.15f, 0.1f}};
constexpr Wave kLineWave{0.2f, {1.5f, 1.4f, 1.2f, 1.1f, 1, 1, 1, 1, 1}, {0, 0.6f, 0.5f, 0.3f, 0.2f}};
constexpr Wave kCrossWave{0.2f, {1.5f, 1.4f, 1.2f, 1.1f, 1.05f, 1.05f, 1.05f, 1.05f, 1.05f}, kLineWave.push};
constexpr Wave kBigCrossWave{0.2f, kCrossWave.scale, {0, 0, 0.6f, 0.5f, 0.3f, 0.2f}};

struct Ripple {
    const Wave* wave;
    /// 0 for a piece in the very path of the blast.
    int distance;
    Step push;
    float delay = 0;
};

constexpr int signOf(int n) {
    return (n > 0) - (n < 0);
}

// Line bombs measure distance from their line and delay along it. For HornBomb, a piece at dx 3,
// dy -2 gets distance 2, push (0, -1) and a delay of 3 * 0.00625 = 0.01875 s.
Ripple rippleAt(int dx, int dy, BombType kind) {
    const int across = std::abs(dx);
    const int up = std::abs(dy);
    const int distance = std::max(across, up);
    const Step away{signOf(dx), signOf(dy)};
    switch (kind) {
        case HornBomb: return {&kLineWave, up, {0, away.dy}, static_cast<float>(across) * kDelayPerCell};
        case VertBomb: return {&kLineWave, across, {away.dx, 0}, static_cast<float>(up) * kDelayPerCell};
        // Pieces in the source's own row or column are not pushed. The big cross spares the rows
        // and columns next to those too, so its push table starts at index 2.
        case CrossBomb: return {&kCrossWave, distance, std::min(across, up) >= 1 ? away : Step{}};
        case BigCrossBomb: return {&kBigCrossWave, distance, std::min(across, up) >= 2 ? away : Step{}};
        default: return {&kAreaWave, distance, away};
    }
}

}  // namespace

void ZUVOMyGameTiles::rippleFromExplosion(const ZUVOMyGameTiles* source, BombType kind) {
    ZUVOCandys* piece = m_pTheCandy;
    if (!piece) return;
    const Ripple ripple = rippleAt(m_nX - source->m_nX, m_nY - source->m_nY, kind);
    log::debug("%d,%d", m_nX - source->m_nX, m_nY - source->m_nY);
    if (kind == BigCrossBomb && ripple.push != Step{}) log::debug("big cross move");

    // The tables end at index kFarthest, so a farther piece uses the last entry.
    const int distance = std::min(ripple.distance, kFarthest);
    float seconds = ripple.wave->seconds;
    for (int cell = 0; cell < distance; ++cell) seconds *= kSpeedUpPerCell;
    const Vec2 offset = ripple.push.times(kFullPush * ripple.wave->push[distance]);
    const auto out = act::together(act::moveBy(seconds, offset), act::scaleTo(seconds, ripple.wave->scale[distance]));
    // The move is relative, so it has to undo the same offset or the piece would end beside its
    // cell.
    const auto back = act::together(act::moveBy(seconds, -offset), act::scaleTo(0.8f * seconds, 1));

    Ref<Action> sinkBack;
    if (distance == 0) {
        // A piece in the path swells most and is drawn over its neighbours until the last step of
        // the sequence.
        piece->setZOrder(kZPiece + 1);
        sinkBack = act::call([piece] { piece->setZOrder(kZPiece); });
    }
    piece->runAction(act::tagged(
        ZUVOCandys::kRippleTag,
        act::sequence(act::delay(ripple.delay), act::easeIn(out, kEaseRate), act::easeOut(back, kEaseRate), sinkBack)));
}
