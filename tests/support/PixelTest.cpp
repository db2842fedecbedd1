/*
 * Makes pictures and layers in plain colours and reads back what was drawn, as a colour or as
 * letters. Both ways take a new screenshot and compare channels with a small tolerance.
 */
#include "tests/support/PixelTest.h"

#include <cstdlib>

using namespace engine;

namespace {

char letterOf(Color3 color) {
    constexpr std::pair<char, Color3> kLetters[] = {{'r', kRed},    {'g', kGreen}, {'b', kBlue},
                                                    {'y', kYellow}, {'w', kWhite}, {'.', kBlack}};
    for (const auto& [letter, known] : kLetters) {
        if (isNear(color, known)) return letter;
    }
    return '?';
}

}  // namespace

Image PixelTest::quartersImage(int side) {
    constexpr Color3 kQuarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        // Integer division picks the quarter: with a side of 100, 0 to 49 give 0 and 50 to 99 give
        // 1.
        for (int x = 0; x < side; ++x) image.setPixel(x, y, withAlpha(kQuarters[2 * y / side][2 * x / side]));
    }
    return image;
}

Ref<Sprite> PixelTest::quarters(int side) {
    auto sprite = Sprite::createWithTexture(Texture::fromImage(quartersImage(side)));
    sprite->setPosition(sprite->contentSize().center());
    return sprite;
}

Ref<ColorLayer> PixelTest::box(const Rect& rect, Color3 color) {
    auto layer = ColorLayer::create(withAlpha(color), rect.size());
    layer->setPosition(rect.origin());
    return layer;
}

Color3 PixelTest::colorAt(int x, int y) {
    // The image counts its rows from the top, so y = 0 reads row 99.
    return screenshot().pixel(x, kSide - 1 - y).rgb();
}

std::string PixelTest::cells(int columns, int rows) {
    const Image picture = screenshot();
    std::string letters;
    for (int row = 0; row < rows; ++row) {
        if (row > 0) letters += ' ';
        for (int column = 0; column < columns; ++column) {
            // The middle of the cell in whole pixels: two columns read x = 25 and 75, three read
            // 16, 50 and 83.
            const int x = kSide * (2 * column + 1) / (2 * columns);
            letters += letterOf(picture.pixel(x, kSide * (2 * row + 1) / (2 * rows)).rgb());
        }
    }
    return letters;
}

testing::AssertionResult isNear(Color3 actual, Color3 expected, int tolerance) {
    // Each channel is judged alone and the limit is included: 252 passes for 255 at a tolerance of
    // 3, 251 doesn't.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the colour is " << +actual.r << ", " << +actual.g << ", " << +actual.b;
}
