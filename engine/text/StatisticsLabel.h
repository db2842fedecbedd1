#pragma once

#include "engine/text/Label.h"

namespace engine {

/// Shows the frame rate and the draw calls in the bottom-left corner of the screen.
class StatisticsLabel : public Label {
public:
    bool init() override;
    void update(float dt) override;

private:
    float m_seconds = 0;
    int m_frames = 0;
};

}  // namespace engine
