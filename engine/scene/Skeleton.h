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
    void stop() { playing_ = false; }

    bool isPlaying() const { return playing_; }
    int movementIndex() const { return movement_; }
    int movementCount() const { return static_cast<int>(data_->movements.size()); }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<SkeletonData> data_;
    /// Scratch space for draw(): each part's transform to the world.
    std::vector<Affine> partToWorld_;
    int movement_ = 0;
    float time_ = 0;
    bool looping_ = false;
    bool playing_ = false;
};

}  // namespace engine
