/*
 * Slides the rows of the target's grid to the right, each starting later than the one before it.
 */
#include "framework/ui/MySplitRows.h"

using namespace engine;

namespace vosk {

Ref<MySplitRows> MySplitRows::create(float duration, unsigned int rows) {
    auto action = make<MySplitRows>();
    return action->initWithDuration(duration, rows) ? action : nullptr;
}

bool MySplitRows::initWithDuration(float duration, unsigned int rows) {
    m_rows = rows;
    setDuration(duration);
    setGridSize({1, static_cast<int>(rows)});
    // Zero rows make create() return null, which also keeps update() from dividing by zero.
    return gridSize().rows > 0;
}

void MySplitRows::start(Node* target) {
    TiledGridAction::start(target);
    m_windowSize = Director::instance().windowSize();
}

void MySplitRows::update(float t) {
    for (int row = 0; row < gridSize().rows; ++row) {
        const float setOff = static_cast<float>(row) / static_cast<float>(m_rows);
        // With 4 rows at t = 0.5, rows 0 to 2 have started, and row 3 waits until 0.75.
        if (setOff > t) continue;
        const float shift = m_windowSize.width * (1 - setOff) * (t - setOff);
        grid()->setTile(0, row, grid()->originalTile(0, row).mapped(Affine::translation({shift, 0})));
    }
}

}  // namespace vosk
