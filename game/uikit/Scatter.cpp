/*
 * Draws the random numbers behind the icons' spins and tosses, and scales or places them so that
 * chance changes the look of a movement but not its bounds.
 */
#include "game/uikit/Scatter.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/core/Lib_MathTools.h"

using namespace engine;
using Brelith::Lib_MathTools;

namespace scatter {

namespace {

constexpr float kSpinDegrees = 720;
constexpr Range kSpinAxis{0, 10};

constexpr int kLeastDrift = 100;
constexpr int kMostDrift = 500;
constexpr float kTossDepth = 200;
constexpr Range kTossStagger{0, 1};
constexpr Range kTossSeconds{1.2f, 1.5f};

}  // namespace

float draw(Range range) {
    return Lib_MathTools::VELDRIM_randKjhgfdFloatNum(range.least, range.most);
}

Ref<Action> drawSpin(Range secondsPerRound) {
    float x = draw(kSpinAxis);
    const float y = draw(kSpinAxis);
    const float z = draw(kSpinAxis);
    // An axis of length zero has no direction, and the next line would divide by it.
    if (x == 0 && y == 0 && z == 0) x = 1;
    // Dividing by the axis's length makes the turn 720 degrees whatever was drawn: (3, 4, 0) has
    // length 5, so it becomes 432 and 576 degrees.
    const float degrees = kSpinDegrees / std::sqrt(x * x + y * y + z * z);
    return act::forever(act::rotate3DBy(draw(secondsPerRound), {x * degrees, y * degrees, z * degrees}));
}

Toss drawToss(Vec2 from, float delay) {
    const int side = Lib_MathTools::VELDRIM_randKjhgfdIntNum(0, 100) > 50 ? 1 : -1;
    const int drift = side * Lib_MathTools::VELDRIM_randKjhgfdIntNum(kLeastDrift, kMostDrift);
    const Vec2 landing(from.x + static_cast<float>(drift), Director::instance().visibleOrigin().y - kTossDepth);
    const float wait = delay + draw(kTossStagger);
    return {landing, wait, draw(kTossSeconds)};
}

}  // namespace scatter
