/*
 * Checks the small actions by starting them on one label and setting their progress directly,
 * without a clock, and the atlas label by letting frames run while its texts are collected. The
 * label is shared by all passes of a test, so what one pass leaves on it is the start of the next.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/render/Image.h"
#include "game/uikit/ZUVOLabelAtlas.h"
#include "game/uikit/ZUVONumbersChange.h"
#include "game/uikit/ZUVORotateFlyToTarget.h"
#include "game/uikit/ZUVOSetAnchor.h"
#include "game/uikit/ZUVOShakeCandy.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SmallActions : public EngineTest {
public:
    // Here t is the progress from 0 to 1, not seconds.
    void applyAt(const Ref<Action>& action, float t) {
        action->start(label);
        action->update(t);
    }

    /// Every text that an atlas label shows on its way from one number to another.
    std::vector<std::string> count(const char* from, int to, ZUVOLabelAtlas::UpdateType type) {
        // Ten cells of 10 by 10, one for each digit from '0'. The picture must exist before the
        // label loads it.
        Image(100, 10).savePng(assets.path() + "digits.png");
        ZUVOLabelAtlas* digits = show(ZUVOLabelAtlas::create(from, "digits.png", 10, 10, '0'));
        digits->setUpdateType(type);
        digits->setNumber(to);
        std::vector<std::string> texts{from};
        // The text is noted before the end is tested, so the final number is never left out. A
        // count that takes longer than 0.4 seconds fails.
        const auto isDone = [&] {
            if (digits->text() != texts.back()) texts.push_back(digits->text());
            return !digits->isCounting();
        };
        EXPECT_TRUE(runUntil(isDone, 0.4));
        return texts;
    }

    Ref<Label> label = Label::create();
};

}  // namespace

TEST_F(SmallActions, NumbersCountFromWhatTheLabelShows) {
    const std::tuple<const char*, Ref<Action>, float, const char*> cases[] = {
        {"100", ZUVONumbersChangeTo::create(1, 160), 0.5f, "130"},
        {"50", ZUVONumbersChangeTo::create(1, 20)->clone(), 0.5f, "35"},
        {"0", ZUVONumbersChangeTo::create(1, 123456789), 1, "123456789"},
        {"1,234", ZUVONumbersChangeBy::create(1, 10)->reverse(), 1, "11"},
    };
    for (const auto& [before, action, t, after] : cases) {
        label->setText(before);
        applyAt(action, t);
        EXPECT_EQ(label->text(), after);
    }
}

TEST_F(SmallActions, ASquashEndsAtItsNaturalSize) {
    // The scale of the pass before is still on the label, so these values are measured from the
    // natural size of 1.
    for (const auto& [t, x, y] : {std::array{0.25f, 1.1f, 1.1f}, {0.5f, 1, 1.2f}, {1, 1, 1}}) {
        applyAt(ZUVOShakeCandy::create(1, 0.2f), t);
        EXPECT_FLOAT_EQ(label->scaleX(), x);
        EXPECT_FLOAT_EQ(label->scaleY(), y);
    }
}

TEST_F(SmallActions, AFlierPointsWhereItIsGoing) {
    for (const auto& [way, degrees] : {std::pair{Vec2(0, 9), 0.0f}, {Vec2(9, 0), 90}, {Vec2(0, -9), 180}}) {
        // The direction comes from the movement, so the turn is run together with a move. Degrees
        // go clockwise from straight up.
        applyAt(act::together(act::moveBy(1, way), ZUVORotateFlyToTarget::create(1, 90)), 0.5f);
        EXPECT_NEAR(label->rotation(), degrees, 0.001);
    }
}

TEST_F(SmallActions, ANewAnchorLeavesThePictureInPlace) {
    label->setContentSize({100, 50});
    label->setPosition(10, 10);
    // Moving the anchor from the centre to the upper right corner shifts the position by half the
    // size: 10 + 50 and 10 + 25.
    applyAt(ZUVOSetAnchor::create({1, 1}), 1);
    EXPECT_EQ(label->anchor(), Vec2(1, 1));
    EXPECT_EQ(label->position(), Vec2(60, 35));
}

TEST_F(SmallActions, AnAtlasLabelCountsByStepsOrInTime) {
    using enum ZUVOLabelAtlas::UpdateType;
    EXPECT_THAT(count("3", 6, Step), testing::ElementsAre("3", "4", "5", "6"));
    const std::vector<std::string> down = count("99", 10, Timed);
    EXPECT_GT(down.size(), 4u);
    // Comparing as text is right here because every number from 99 to 10 has two digits.
    EXPECT_TRUE(std::ranges::is_sorted(down, std::greater<>()));
    EXPECT_EQ(down.back(), "10");
}
