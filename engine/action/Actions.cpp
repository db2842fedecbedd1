/*
 * Builds the basic actions, nearly all from one template, Tween, which reads a value from the node
 * at the start and hands it to a function with the progress on each update. Movers go through
 * follow(), whose start value is a Journey that the updates rewrite, so that several movers add
 * up. Scales, turns and fades compute from the start value alone, so two of a kind on one node
 * overwrite each other. Instants are tweens of zero duration: they act in an update, not in
 * start(). Blink is a class of its own because it has something to put back when it stops.
 */
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Reads a value from the node when it starts, and hands it to `apply` with the progress.
template <class Read, class Apply>
class Tween : public IntervalAction {
public:
    Tween(float seconds, Read read, Apply apply)
        : IntervalAction(seconds), m_apply(std::move(apply)), m_read(std::move(read)) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        // Read now and not when the action is built, so that a child of a sequence begins from
        // where the one before it left the node.
        m_from = m_read(*target);
    }

    void update(float t) override {
        // Stopping clears the target, so an update that still arrives afterwards does nothing.
        // `m_from` is passed as an lvalue: a function that takes it by reference, as in follow(),
        // can keep state in it between updates.
        if (target()) m_apply(*target(), m_from, t);
    }

    // The start value is left out; the clone reads its own when it starts.
    Ref<Action> clone() const override { return make<Tween>(duration(), m_read, m_apply); }

private:
    // What each frame reads first, beside the action's own state; the reader is needed only at the start.
    Apply m_apply;
    std::invoke_result_t<Read, Node&> m_from{};
    Read m_read;
};

template <class Read, class Apply>
Ref<Action> tweenFrom(float seconds, Read read, Apply apply) {
    return make<Tween<Read, Apply>>(seconds, std::move(read), std::move(apply));
}

// For functions that need no start value; the reader's `true` merely fills its place.
template <class Apply>
Ref<Action> plainTween(float seconds, Apply apply) {
    return tweenFrom(
        seconds, [](Node&) { return true; }, [apply = std::move(apply)](Node& node, bool, float t) { apply(node, t); });
}

// With a duration of zero the first step is also the last, so `apply` runs once, with t = 1.
template <class Apply>
Ref<Action> instant(Apply apply) {
    return plainTween(0, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

struct Journey {
    Vec2 start;
    // Where this action's latest update put the node. Any difference found at the next update is
    // someone else's doing.
    Vec2 last;
    /// How far others have moved the node meanwhile.
    Vec2 drift;
};

/// Follows `path(start, t)`, on top of whatever else moves the node.
template <class Path>
Ref<Action> follow(float seconds, Path path) {
    return tweenFrom(
        seconds,
        [](Node& node) {
            return Journey{node.position(), node.position(), {}};
        },
        [path](Node& node, Journey& journey, float t) {
            // Must come before `last` is overwritten. Say moveBy(1, {100, 0}) from x = 0 has set
            // 50 at t = 0.5, and something then pushes the node to 60. At t = 0.6 the drift
            // becomes 10, and x is set to 60 + 10 = 70.
            journey.drift += node.position() - journey.last;
            journey.last = path(journey.start, t) + journey.drift;
            node.setPosition(journey.last);
        });
}

// A parabola per jump, `height` at its middle: with 2 jumps, t = 0.25 gives phase 0.5 and 4 *
// height * 0.25 = height. At t = 1 the phase wraps to 0, so a jump ends exactly on its path.
Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

Vec2 bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

Vec2 scaleOf(Node& node) {
    return {node.scaleX(), node.scaleY()};
}

/// Turns from `from` towards `to`, with a turn less when that is more than half of one.
float turnTowards(float from, float to, float t) {
    // Drops whole turns and keeps the sign: 725 becomes 5.
    from = std::fmod(from, 360.0f);
    float turn = to - from;
    if (turn > 180 && turn <= 360) turn -= 360;
    // From 350 to 0 the turn is -350, which becomes 10. The rotation then ends at 360, not 0: the
    // same direction, but another number for whoever reads it.
    if (turn < -180 && turn >= -360) turn += 360;
    return from + turn * t;
}

}  // namespace

Ref<Action> delay(float seconds) {
    return plainTween(seconds, [](Node&, float) {});
}

Ref<Action> call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        // Calling an empty std::function would throw.
        if (function) function();
    });
}

Ref<Action> callWithNode(std::function<void(Node*)> function) {
    return instant([function = std::move(function)](Node& node) {
        if (function) function(&node);
    });
}

Ref<Action> after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Ref<Action> show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Ref<Action> place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Ref<Action> removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

// Ends at `position` plus the drift, so a node that something else moved by 10 meanwhile ends 10
// away from it.
Ref<Action> moveTo(float seconds, Vec2 position) {
    return follow(seconds, [=](Vec2 start, float t) { return mix(start, position, t); });
}

Ref<Action> moveBy(float seconds, Vec2 offset) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Ref<Action> jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return mix(start, position, t) + hop(height, jumps, t); });
}

Ref<Action> jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Ref<Action> bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(seconds, [=](Vec2 start, float t) { return bezier(start, control1, control2, end, t); });
}

Ref<Action> bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The curve starts at the zero offset, and the node's start is added to the result.
    return follow(seconds, [=](Vec2 start, float t) { return start + bezier({}, control1, control2, end, t); });
}

Ref<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(float seconds, float scaleX, float scaleY) {
    return tweenFrom(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        node.setScale(mix(from.x, scaleX, t), mix(from.y, scaleY, t));
    });
}

Ref<Action> scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

// Multiplies the start scale, so the proportions of x and y change only by the factors, and a
// scale of 0 stays 0.
Ref<Action> scaleBy(float seconds, float factorX, float factorY) {
    return tweenFrom(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        node.setScale(from.x * mix(1, factorX, t), from.y * mix(1, factorY, t));
    });
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return tweenFrom(seconds, std::mem_fn(&Node::rotation),
                     [=](Node& node, float from, float t) { node.setRotation(turnTowards(from, degrees, t)); });
}

// Takes no short way: 720 makes two full turns.
Ref<Action> rotateBy(float seconds, float degrees) {
    return tweenFrom(seconds, std::mem_fn(&Node::rotation),
                     [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Ref<Action> rotate3DTo(float seconds, Vec3 degrees) {
    return tweenFrom(seconds, std::mem_fn(&Node::rotation3D), [=](Node& node, Vec3 from, float t) {
        node.setRotation3D(
            {turnTowards(from.x, degrees.x, t), turnTowards(from.y, degrees.y, t), turnTowards(from.z, degrees.z, t)});
    });
}

Ref<Action> rotate3DBy(float seconds, Vec3 degrees) {
    return tweenFrom(seconds, std::mem_fn(&Node::rotation3D), [=](Node& node, Vec3 from, float t) {
        node.setRotation3D({from.x + degrees.x * t, from.y + degrees.y * t, from.z + degrees.z * t});
    });
}

Ref<Action> fadeTo(float seconds, uint8_t opacity) {
    return tweenFrom(seconds, std::mem_fn(&Node::opacity), [=](Node& node, uint8_t from, float t) {
        // An ease can push t beyond 0 and 1, and converting a float outside the range of uint8_t
        // is undefined. Fractions are cut off, not rounded.
        node.setOpacity(static_cast<uint8_t>(std::clamp(mix(from, opacity, t), 0.0f, 255.0f)));
    });
}

// Doesn't make the node transparent first, so one that is already at 255 shows no change.
Ref<Action> fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Ref<Action> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Ref<Action> blink(float seconds, int times) {
    return make<Blink>(seconds, times);
}

Ref<Action> tween(float seconds, std::function<void(Node&, float)> apply) {
    return plainTween(seconds, std::move(apply));
}

void Blink::start(Node* target) {
    IntervalAction::start(target);
    m_wasVisible = target->isVisible();
}

void Blink::stop() {
    // Needed because the last update, at t = 1, leaves the node hidden. It comes before the base
    // call, which clears the target.
    if (target()) target()->setVisible(m_wasVisible);
    IntervalAction::stop();
}

void Blink::update(float t) {
    // Hidden in the first half of each blink and shown in the second: with 3 times, t = 0.1 gives
    // 0.3, hidden, and t = 0.25 gives 0.75, shown.
    if (target()) target()->setVisible(std::fmod(t * static_cast<float>(m_times), 1.0f) > 0.5f);
}

}  // namespace engine::act
