#pragma once

#include "engine/action/GridAction.h"

namespace vosk {

/// Cuts its node's picture into rows that slide off to the right, the bottom one first and farthest.
class MySplitRows : public engine::TiledGridAction {
public:
    /// Null without rows.
    static engine::Ref<MySplitRows> create(float duration, unsigned int rows);
    bool initWithDuration(float duration, unsigned int rows);

    engine::Ref<engine::Action> clone() const override { return create(duration(), m_rows); }
    void start(engine::Node* target) override;
    void update(float t) override;

private:
    unsigned int m_rows = 0;
    engine::Size m_windowSize;
};

}  // namespace vosk
