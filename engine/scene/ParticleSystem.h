#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"

namespace engine {

class ParticleStream;

/// A node that plays particle emitters from the moment it is in a running scene.
///
/// Only its clock runs with the game. Particles are born and placed when they are drawn, as a function of that clock,
/// so an undrawn effect costs nothing and still ends in the very same frame.
class ParticleSystem : public Node {
public:
    enum class PositionType {
        /// Particles stay where they were born, so a moving emitter leaves a trail. The default.
        Free,
        /// Particles move with the emitter.
        Grouped,
    };

    /// Null, and the missing asset reported, when there is no such file.
    static Ref<ParticleSystem> create(const std::string& file);
    static Ref<ParticleSystem> create(const std::vector<ParticleEmitter>& emitters);

    explicit ParticleSystem(const std::vector<ParticleEmitter>& emitters);
    ~ParticleSystem() override;

    PositionType positionType() const { return m_positionType; }
    void setPositionType(PositionType type) { m_positionType = type; }
    /// Whether the node removes itself from its parent once it is finished.
    void setRemoveOnFinish(bool remove) { m_removeOnFinish = remove; }

    /// Ends the emission; living particles play out.
    void stop();
    void restart();
    /// True once no particle can be left.
    bool isFinished() const { return m_age >= m_endTime; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    void onEnter() override { scheduleUpdate(); }

private:
    void findEndTime();

    std::vector<ParticleStream> m_streams;
    double m_age = 0;
    double m_endTime = 0;
    double m_lastDrawnAge = 0;
    std::optional<Vec2> m_lastDrawnPlace;
    PositionType m_positionType = PositionType::Free;
    bool m_removeOnFinish = false;
};

}  // namespace engine
