#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/SkeletonData.h"

namespace engine {

/// A node that plays the movements of a skeletal animation around its position. Until one is played it stands in the
/// first pose of the first movement.
class Skeleton : public Node {
public:
    enum class Loop { AsAuthored, Once, Forever };

    /// From the SkeletonCache; null, and the missing asset reported, for a name that isn't loaded.
    static Ref<Skeleton> create(const std::string& name);

    explicit Skeleton(Ref<SkeletonData> data);

    /// These start a movement from its beginning. For an unknown one they report it, change nothing and give false.
    bool play(const std::string& movement, Loop loop = Loop::AsAuthored);
    bool playIndex(int index, Loop loop = Loop::AsAuthored);
    /// Holds the present pose, as a movement that doesn't loop holds its last.
    void stop() { m_playing = false; }

    bool isPlaying() const { return m_playing; }
    int movementIndex() const { return m_movement; }
    int movementCount() const { return static_cast<int>(m_data->movements.size()); }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    void onEnter() override { scheduleUpdate(); }

private:
    Ref<SkeletonData> m_data;
    /// Scratch space for draw(): each part's transform to the world.
    std::vector<Affine> m_partToWorld;
    int m_movement = 0;
    float m_time = 0;
    bool m_looping = false;
    bool m_playing = false;
};

}  // namespace engine
