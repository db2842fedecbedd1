/*
 * Rolls digit wheels and checks both the picture and the digits reported on the way. Coloured
 * cells stand in for digits, so a rendered row can be read as letters. A column is first set
 * without time, which reports nothing, and then sent to its target over some seconds. The scroller
 * joins several columns into one number, padded with zeros on the left.
 */
#include "framework/ui/Lib_NumberScroller.h"

#include "tests/support/PixelTest.h"

using namespace engine;
using namespace Brelith;

namespace {

class NumberScroller : public PixelTest {
public:
    static constexpr Size kCell{25, 50};

    /// 0 is white, 5 red, 7 green and any other digit blue.
    static Ref<Node> colorCell(int digit, int, int, Size size) {
        return box({{}, size}, digit == 0 ? kWhite : digit == 5 ? kRed : digit == 7 ? kGreen : kBlue);
    }

    std::vector<int> roll(int from, int to, float seconds, int turns) {
        std::vector<int> heard;
        Lib_NumberColumn* column = show(Lib_NumberColumn::create(0, 10, kCell, colorCell));
        column->setUpFunction([&heard](int digit) { heard.push_back(digit); });
        column->setNumber(from, 0, 0);
        // A timed change reports its target at once and then each digit as it is passed, so the
        // target appears both first and last.
        column->setNumber(to, seconds, turns);
        advance(seconds + 0.5);
        column->removeFromParent();
        return heard;
    }
};

}  // namespace

TEST_F(NumberScroller, ShowsOneRowOfDigitsAndRollsToTheNext) {
    Lib_NumberScroller* scroller = show(Lib_NumberScroller::create(4, 0, 10, kCell, colorCell));
    scroller->setNumber(507, 0, 0);
    // In four columns 507 is 0507, or "wrwg". The empty upper row shows that neighbouring digits
    // are clipped away.
    EXPECT_EQ(cells(4, 2), ".... wrwg");
    std::vector<int> heard;
    scroller->setUpFunction([&](int digit) { heard.push_back(digit); });
    scroller->setNumber(2750, 1, 0);
    advance(1.5);
    EXPECT_EQ(cells(4, 2), ".... bgrw");
    // Just the leading column reports. It goes from 0 to 2, giving the target 2 and then 1 and 2;
    // the hundreds would have added 7, 6, 7.
    EXPECT_EQ(heard, (std::vector{2, 1, 2}));
    EXPECT_EQ(scroller->getNumber(), 2750);
}

TEST_F(NumberScroller, AWheelPassesEveryDigitAndOnlyRollsForwards) {
    EXPECT_EQ(roll(3, 7, 2, 0), (std::vector{7, 4, 5, 6, 7}));
    // Going from 7 to 3 passes 9 and wraps to 0. That wrap already is the one turn asked for, so 0
    // turns in the next case gives the same list.
    EXPECT_EQ(roll(7, 3, 1, 1), (std::vector{3, 8, 9, 0, 1, 2, 3}));
    // The whole roll fits into a single frame, and still no digit may be skipped.
    EXPECT_EQ(roll(7, 3, 0.001f, 0), (std::vector{3, 8, 9, 0, 1, 2, 3}));
}

TEST_F(NumberScroller, CellsMayBeLabelsButThereMustBeDigits) {
    const auto column = Lib_NumberColumn::create(0, 10, kCell, "", 30);
    // Ten digits need eleven cells, because two of them are partly in view while the wheel rolls
    // over its end.
    ASSERT_EQ(column->getNumRenders().size(), 11u);
    EXPECT_EQ(column->getNumRenders()[0]->children().at(0)->boundingBox().origin(), Vec2(0, 0));
    EXPECT_FALSE(Lib_NumberColumn::create(0, 0, kCell, colorCell));
    EXPECT_FALSE(Lib_NumberScroller::create(2, 0, 0, kCell, colorCell));
}
