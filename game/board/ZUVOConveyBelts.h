#pragma once

#include "engine/scene/Sprite.h"
#include "game/board/BoardGeometry.h"
#include "game/state/BoardTypes.h"

/// The picture of one cell of a conveyor belt, straight or a corner. It stays for the whole level.
class ZUVOConveyBelts : public engine::Sprite {
public:
    /// A straight piece that runs to the right.
    static engine::Ref<ZUVOConveyBelts> create();
    bool init() override;

    /// No step for a value that is no direction.
    static board::Step stepOf(TileState direction);

    void pointTo(TileState direction);
    void VELDRIM_changeToKjhgfdConnerType(TileState incoming, TileState own);
    /// Called at every step of the belts. The picture stands still; only what rides on it moves.
    void VELDRIM_floowKjhgfd() {}
};
