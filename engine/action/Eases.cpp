/*
 * Bends the progress that an action receives. Ease wraps one inner action of the same duration,
 * passes start and stop on to it, and sends it each update with t reshaped by a curve. The public
 * functions only choose the curve, the end at which it applies and its parameter; a null action
 * gives a null ease.
 */
#include <cmath>

#include "engine/action/Actions.h"

namespace engine::act {
namespace {

/// Every ease is a curve that starts slowly, used as it is, mirrored, or both in turn.
using Curve = float (*)(float t, float parameter);
enum class End { In, Out, Both };

float power(float t, float rate) {
    // An ease around this one can push t below 0, where pow with a fractional rate gives NaN.
    return std::pow(std::fmax(t, 0.0f), rate);
}
float sine(float t, float) {
    return 1 - std::cos(t * kPi / 2);
}
// Below 0 until t = overshoot / (overshoot + 1), about 0.63 for the usual overshoot; t = 0.4 gives
// about -0.1.
float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
// A swing that grows towards t = 1. `period` is the length of one swing as a share of the
// progress, and must not be 0.
float elastic(float t, float period) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

/// Swings a tenth of the way past the end.
constexpr float kBackOvershoot = 1.70158f;
// In use at both ends the curve is halved, so it has to swing a fifth to show a tenth.
constexpr float kBackOvershootAtBothEnds = kBackOvershoot * 1.525f;

class Ease : public IntervalAction {
public:
    Ease(Ref<Action> inner, Curve curve, End end, float parameter)
        : IntervalAction(inner->duration()),
          m_inner(std::move(inner)),
          m_curve(curve),
          m_end(end),
          m_parameter(parameter) {}

    static Ref<Action> create(Ref<Action> inner, Curve curve, End end, float parameter = 0) {
        return inner ? make<Ease>(std::move(inner), curve, end, parameter) : nullptr;
    }

    void start(Node* target) override {
        IntervalAction::start(target);
        m_inner->start(target);
    }

    void stop() override {
        m_inner->stop();
        IntervalAction::stop();
    }

    // The ends skip the curve: elastic gives about -0.0005 at 0 for a period of 0.3, and a result
    // rounded to just below 1 would leave the last child of a sequence unfinished.
    void update(float t) override { m_inner->update(t == 0 || t == 1 ? t : shape(t)); }

    Ref<Action> clone() const override { return create(m_inner->clone(), m_curve, m_end, m_parameter); }

private:
    // For t squared, t = 0.25 gives 0.0625 with In, 1 - 0.5625 = 0.4375 with Out and 0.25 / 2 =
    // 0.125 with Both. The halves of Both meet at 0.5.
    float shape(float t) const {
        if (m_end == End::In) return m_curve(t, m_parameter);
        if (m_end == End::Out) return 1 - m_curve(1 - t, m_parameter);
        return t < 0.5f ? m_curve(2 * t, m_parameter) / 2 : 1 - m_curve(2 - 2 * t, m_parameter) / 2;
    }

    Ref<Action> m_inner;
    Curve m_curve;
    End m_end;
    float m_parameter;
};

}  // namespace

Ref<Action> easeIn(Ref<Action> action, float rate) {
    return Ease::create(std::move(action), power, End::In, rate);
}
// The inverse power and not the mirrored curve: rate 2 gives 0.5 at t = 0.25. The rate must not be
// 0.
Ref<Action> easeOut(Ref<Action> action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}
Ref<Action> easeInOut(Ref<Action> action, float rate) {
    return Ease::create(std::move(action), power, End::Both, rate);
}

Ref<Action> sineIn(Ref<Action> action) {
    return Ease::create(std::move(action), sine, End::In);
}
Ref<Action> sineOut(Ref<Action> action) {
    return Ease::create(std::move(action), sine, End::Out);
}
Ref<Action> sineInOut(Ref<Action> action) {
    return Ease::create(std::move(action), sine, End::Both);
}

Ref<Action> backIn(Ref<Action> action) {
    return Ease::create(std::move(action), back, End::In, kBackOvershoot);
}
Ref<Action> backOut(Ref<Action> action) {
    return Ease::create(std::move(action), back, End::Out, kBackOvershoot);
}
Ref<Action> backInOut(Ref<Action> action) {
    return Ease::create(std::move(action), back, End::Both, kBackOvershootAtBothEnds);
}

Ref<Action> elasticIn(Ref<Action> action, float period) {
    return Ease::create(std::move(action), elastic, End::In, period);
}
Ref<Action> elasticOut(Ref<Action> action, float period) {
    return Ease::create(std::move(action), elastic, End::Out, period);
}
// Each half runs the curve in half the time, so the swings are half of `period` long.
Ref<Action> elasticInOut(Ref<Action> action, float period) {
    return Ease::create(std::move(action), elastic, End::Both, period);
}

}  // namespace engine::act
