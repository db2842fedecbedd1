#pragma once

#include "engine/text/AtlasLabel.h"

/// An atlas label that counts its way to each new number.
class ZUVOLabelAtlas : public engine::AtlasLabel {
public:
    /// By one each tick, or within the end time.
    enum class UpdateType { Step, Timed };

    /// Null when the picture is missing. It is scaled by a half, as its digits are drawn at twice their size.
    static engine::Ref<ZUVOLabelAtlas> create(const std::string& text, const std::string& file, unsigned itemWidth,
                                              unsigned itemHeight, unsigned firstCharacter);

    void setNumber(int number);
    /// The seconds between ticks.
    void setUpdateDelta(float seconds) { m_updateDelta = seconds; }
    void setUpdateEndTime(float seconds) { m_endTime = seconds; }
    void setUpdateType(UpdateType type) { m_updateType = type; }
    bool isCounting() const;

private:
    void tick(float dt);
    int nextTimedNumber(float dt) const;

    float m_updateDelta = 0.04f;
    int m_shown = 0;
    int m_target = 0;
    UpdateType m_updateType = UpdateType::Step;
    float m_endTime = 0.3f;
    float m_elapsed = 0;
};
