/*
 * Shows one piece of a conveyor belt, straight or bent, by turning and mirroring two pictures, and
 * gives the step that goes with a belt's direction.
 */
#include "game/board/ZUVOConveyBelts.h"

using namespace engine;

namespace {

struct Pose {
    float rotation = 0;
    bool isFlipped = false;
};

/// As drawn, the corner enters from the left and leaves downwards.
Pose cornerPose(TileState incoming, TileState own) {
    switch (incoming) {
        // Any own direction but the one tested counts as the opposite turn. For right then up,
        // mirroring makes the corner enter leftwards and leave downwards, and the half turn makes
        // that rightwards and upwards.
        case TileStateRight: return own == TileStateDown ? Pose{0, false} : Pose{180, true};
        case TileStateLeft: return own == TileStateDown ? Pose{0, true} : Pose{180, false};
        case TileStateDown: return own == TileStateLeft ? Pose{90, false} : Pose{270, true};
        case TileStateUp: return own == TileStateLeft ? Pose{90, true} : Pose{270, false};
        default: return {};
    }
}

}  // namespace

Ref<ZUVOConveyBelts> ZUVOConveyBelts::create() {
    return makeNode<ZUVOConveyBelts>();
}

bool ZUVOConveyBelts::init() {
    return setFrame("conveyer_belt_0.png");
}

board::Step ZUVOConveyBelts::stepOf(TileState direction) {
    switch (direction) {
        case TileStateUp: return board::kUp;
        case TileStateDown: return board::kDown;
        case TileStateLeft: return board::kLeft;
        case TileStateRight: return board::kRight;
        // A state that isn't a direction gives a step of zero.
        default: return {};
    }
}

void ZUVOConveyBelts::pointTo(TileState direction) {
    switch (direction) {
        case TileStateUp: return setRotation(270);
        case TileStateDown: return setRotation(90);
        case TileStateLeft: return setRotation(180);
        // The straight picture points right, and angles run clockwise, so down is 90.
        default: return setRotation(0);
    }
}

void ZUVOConveyBelts::VELDRIM_changeToKjhgfdConnerType(TileState incoming, TileState own) {
    const Pose pose = cornerPose(incoming, own);
    setFrame("conveyer_belt_angle.png");
    // Rotation and mirroring are both set every time, so nothing from an earlier pose remains.
    setRotation(pose.rotation);
    setFlippedX(pose.isFlipped);
}
