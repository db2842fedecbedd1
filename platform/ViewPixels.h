#pragma once

/// A rectangle as the Java side's views measure it: in pixels, from the top left of the screen.
struct ViewPixels {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

/// Takes the top left corner and the size in design units.
ViewPixels toViewPixels(float x, float y, float width, float height);
