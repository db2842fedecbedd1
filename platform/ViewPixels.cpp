/*
 * Maps the corner through the view's transform but only scales the size, since a length has no
 * origin.
 */
#include "platform/ViewPixels.h"

#include "engine/scene/Director.h"

ViewPixels toViewPixels(float x, float y, float width, float height) {
    const engine::View& view = engine::Director::instance().view();
    const engine::Vec2 corner = view.worldToPixel({x, y});
    return {corner.x, corner.y, width * view.pixelsPerUnit(), height * view.pixelsPerUnit()};
}
