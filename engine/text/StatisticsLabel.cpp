/*
 * Counts frames and their time, and about twice a second shows the average rate over that span
 * beside the renderer's latest draw call count.
 */
#include "engine/text/StatisticsLabel.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

constexpr float kRefreshSeconds = 0.5f;
constexpr Vec2 kInset{8, 4};

bool StatisticsLabel::init() {
    setAnchor({});
    setOutline(withAlpha(kBlack), 2);
    scheduleUpdate();
    return true;
}

void StatisticsLabel::update(float dt) {
    ++m_frames;
    m_seconds += dt;
    // 30 frames in 0.5 s read as 60 fps.
    if (m_seconds < kRefreshSeconds) return;
    setPosition(Director::instance().visibleOrigin() + kInset);
    setText(std::to_string(std::lround(static_cast<float>(m_frames) / m_seconds)) + " fps, " +
            std::to_string(Renderer::instance().statistics().drawCalls) + " draw calls");
    m_frames = 0;
    m_seconds = 0;
}

}  // namespace engine
