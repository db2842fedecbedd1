#pragma once

#include <chrono>
#include <vector>

#include "tools/bench/support/Figures.h"

namespace bench {

/// Times what the frame thread does between one frame's end and the next: input, updates, drawing, uploads and saving.
class FrameMeter {
public:
    struct Times {
        double cpuMillis = 0;
        /// By the wall clock, so that waiting for a worker or the disk counts. So does a busy machine.
        double wallMillis = 0;
    };

    /// What happened since the last frame will not be counted.
    void beginFrame();
    /// Waits for the rest of the frame's time, which workers would have in the real game too.
    void endFrame();
    void forgetFrames();
    /// What the frame thread does from pause() to resume() is not counted in the frame.
    void pause();
    void resume();

    /// The median, the 99th percentile, the longest frame and the most draw calls, against a smooth game's budget.
    Figures smoothness() const;
    /// The sum of that many of the longest frames.
    Times longest(int frames = 1) const;

private:
    Times m_start;
    Times m_pausedAt;
    std::chrono::steady_clock::time_point m_due;
    std::vector<double> m_cpuMillis;
    std::vector<double> m_wallMillis;
    std::vector<double> m_drawCalls;
};

}  // namespace bench
