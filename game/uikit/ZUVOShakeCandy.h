#pragma once

#include "engine/action/Action.h"

/// One squash and stretch, from scale 1 back to scale 1. Halfway, the height is 1 + amplitude.
class ZUVOShakeCandy : public engine::IntervalAction {
public:
    static engine::Ref<ZUVOShakeCandy> create(float seconds, float amplitude) {
        return engine::make<ZUVOShakeCandy>(seconds, amplitude);
    }
    ZUVOShakeCandy(float seconds, float amplitude) : IntervalAction(seconds), m_amplitude(amplitude) {}

    void update(float t) override;

private:
    float m_amplitude;
};
