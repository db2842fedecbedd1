/*
 * Animates a label's number: `start` reads the first value from the text, and each `update` writes
 * the start plus a share of the distance that the subclass gives through `deltaFrom`.
 */
#include "game/uikit/ZUVONumbersChange.h"

#include "engine/text/Label.h"
#include "framework/core/Lib_StringTools.h"

using namespace engine;
using Brelith::Lib_StringTools;

void ZUVONumbersChange::start(Node* target) {
    // The base goes first, as `getStringValue` reads the label through `target()`.
    IntervalAction::start(target);
    m_start = getStringValue();
}

void ZUVONumbersChange::update(float t) {
    // Worked out from the start each time, so rounding doesn't add up. From 10 to 25, a `t` of 0.5
    // gives 10 + 7 = 17, and 1 gives 25.
    const long long value = m_start + static_cast<long long>(deltaFrom(m_start) * t);
    if (auto* label = as<TextNode>(target())) label->setText(Lib_StringTools::VELDRIM_toKjhgfdString(value));
}

int ZUVONumbersChange::getStringValue() const {
    const auto* label = as<TextNode>(target());
    return label ? Lib_StringTools::VELDRIM_toKjhgfdInt(label->text()) : 0;
}

Ref<ZUVONumbersChangeTo> ZUVONumbersChangeTo::create(float seconds, int value) {
    return makeNode<ZUVONumbersChangeTo>(seconds, value);
}

bool ZUVONumbersChangeTo::init(float seconds, int value) {
    setDuration(seconds);
    m_value = value;
    return true;
}

Ref<ZUVONumbersChangeBy> ZUVONumbersChangeBy::create(float seconds, int delta) {
    return makeNode<ZUVONumbersChangeBy>(seconds, delta);
}

bool ZUVONumbersChangeBy::init(float seconds, int delta) {
    setDuration(seconds);
    m_delta = delta;
    return true;
}
