#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// The everyday actions. Durations are seconds and come first; angles are degrees, clockwise. All can be cloned.
///
///     piece->runAction(act::sequence(act::backOut(act::scaleTo(0.2f, 1)), act::call([this] { land(); })));
namespace engine::act {

using List = std::vector<Ref<Action>>;

// Composites run the very children that they are given, and pass over null ones.

/// One after another. A long frame still completes every child, in order.
Ref<Action> sequence(List actions);
/// All at once, updated in the listed order; as long as the longest.
Ref<Action> together(List actions);
template <class... More>
Ref<Action> sequence(const Ref<Action>& first, const More&... more) {
    return sequence(List{first, more...});
}
template <class... More>
Ref<Action> together(const Ref<Action>& first, const More&... more) {
    return together(List{first, more...});
}
Ref<Action> repeat(Ref<Action> action, int times);
/// Never ends, so it is run on a node directly and not inside another composite.
Ref<Action> forever(Ref<Action> action);
/// Sets the action's tag and returns it.
Ref<Action> tagged(int tag, Ref<Action> action);

// Instants and waiting.

Ref<Action> delay(float seconds);
Ref<Action> call(std::function<void()> function);
/// Hands over the node that runs the action.
Ref<Action> callWithNode(std::function<void(Node*)> function);
/// A delay, then a call.
Ref<Action> after(float seconds, std::function<void()> function);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> place(Vec2 position);
Ref<Action> removeSelf();

// Movement. Movers that run together on one node add up.

Ref<Action> moveTo(float seconds, Vec2 position);
Ref<Action> moveBy(float seconds, Vec2 offset);
Ref<Action> jumpTo(float seconds, Vec2 position, float height, int jumps);
Ref<Action> jumpBy(float seconds, Vec2 offset, float height, int jumps);
/// All three points are in the parent's space.
Ref<Action> bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// All three points are offsets from the start.
Ref<Action> bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

// Shape and look.

Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float scaleX, float scaleY);
Ref<Action> scaleBy(float seconds, float factor);
Ref<Action> scaleBy(float seconds, float factorX, float factorY);
/// Takes the short way to a target within one turn: from 350 to 0 is 10 degrees, but from 0 to 720 is two turns.
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);
Ref<Action> rotate3DTo(float seconds, Vec3 degrees);
Ref<Action> rotate3DBy(float seconds, Vec3 degrees);
/// Fades start from the node's opacity at that moment.
Ref<Action> fadeTo(float seconds, uint8_t opacity);
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
Ref<Action> blink(float seconds, int times);
/// Calls `apply` with the progress every frame.
Ref<Action> tween(float seconds, std::function<void(Node&, float t)> apply);

// Eases. Each ends at exactly 1.

/// t to the power of `rate`.
Ref<Action> easeIn(Ref<Action> action, float rate);
/// t to the power of 1 / `rate`.
Ref<Action> easeOut(Ref<Action> action, float rate);
Ref<Action> easeInOut(Ref<Action> action, float rate);
Ref<Action> sineIn(Ref<Action> action);
Ref<Action> sineOut(Ref<Action> action);
Ref<Action> sineInOut(Ref<Action> action);
Ref<Action> backIn(Ref<Action> action);
Ref<Action> backOut(Ref<Action> action);
Ref<Action> backInOut(Ref<Action> action);
Ref<Action> elasticIn(Ref<Action> action, float period = 0.3f);
Ref<Action> elasticOut(Ref<Action> action, float period = 0.3f);
Ref<Action> elasticInOut(Ref<Action> action, float period = 0.3f);

/// Hides and shows its node, and leaves it as it found it.
class Blink : public IntervalAction {
public:
    Blink(float seconds, int times) : IntervalAction(seconds), m_times(times) {}

    void start(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ref<Action> clone() const override { return make<Blink>(duration(), m_times); }

protected:
    int m_times;
    bool m_wasVisible = true;
};

}  // namespace engine::act
