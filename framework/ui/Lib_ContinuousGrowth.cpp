/*
 * Works out the number from the progress and writes it to the label in every update. `start`
 * already shows the first value, so the label doesn't keep its old text until the first update.
 */
#include "framework/ui/Lib_ContinuousGrowth.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "framework/core/Lib_StringTools.h"

using namespace engine;

namespace Brelith {

Ref<Lib_ContinuousGrowth> Lib_ContinuousGrowth::create(float seconds, double from, double to, bool isInteger,
                                                       Formatter formatter) {
    Ref<Lib_ContinuousGrowth> growth = make<Lib_ContinuousGrowth>();
    growth->m_isInteger = isInteger;
    growth->m_formatter = std::move(formatter);
    return growth->initWithDuration(seconds, from, to) ? growth : nullptr;
}

bool Lib_ContinuousGrowth::initWithDuration(float seconds, double from, double to) {
    setDuration(seconds);
    m_start = from;
    m_end = to;
    m_change = seconds > 0 ? to - from : 0;
    return true;
}

void Lib_ContinuousGrowth::start(Node* target) {
    IntervalAction::start(target);
    show(m_start);
}

void Lib_ContinuousGrowth::update(float t) {
    const double value = m_start + m_change * t;
    // Stops at the end value when the progress runs past 1. From 0 to 100, t = 1.05 gives 105 and
    // shows 100; from 100 down to 40, t = 1.1 gives 34 and shows 40.
    show(m_change > 0 ? std::min(value, m_end) : std::max(value, m_end));
}

void Lib_ContinuousGrowth::show(double value) const {
    const auto text = [&] {
        if (m_formatter) return m_formatter(value);
        // The cast cuts towards zero: 9.99 shows as 9.
        if (m_isInteger) return Lib_StringTools::VELDRIM_toKjhgfdString(static_cast<long long>(value));
        return Lib_StringTools::VELDRIM_toKjhgfdString(value);
    };
    if (auto* label = as<Text>(target())) label->setText(text());
    if (auto* label = as<AtlasText>(target())) label->setText(text());
}

}  // namespace Brelith
