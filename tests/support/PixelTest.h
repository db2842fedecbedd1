#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

/// Draws on a frame of 100 x 100 pixels, a unit each, and looks at the result.
class PixelTest : public RenderTest {
public:
    static constexpr int kSide = 100;

    PixelTest() : RenderTest({kSide, kSide}) { scene(); }

    /// A picture whose quarters are red and green above, blue and white below.
    static engine::Image quartersImage(int side);
    /// That picture as a sprite of `side` units with its bottom-left corner at the origin.
    static engine::Ref<engine::Sprite> quarters(int side = kSide);
    static engine::Ref<engine::ColorLayer> box(const engine::Rect& rect, engine::Color3 color);

    /// Draws, and gives the colour at a point; y points up.
    engine::Color3 colorAt(int x, int y);
    /// Draws, and gives a letter for the middle of each cell, rows from the top and parted by a blank: the initial of
    /// red, green, blue, yellow or white, '.' for black and '?' for anything else. The quarters read "rg bw".
    std::string cells(int columns = 2, int rows = 2);
};

testing::AssertionResult isNear(engine::Color3 actual, engine::Color3 expected, int tolerance = 3);
