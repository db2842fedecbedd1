#pragma once

#include <functional>
#include <string>

#include "engine/scene/Skeleton.h"

/// The one place where the game makes skeletal animations.
class ZUVOArmaturesHelper {
public:
    /// Loads its files where needed, and enlarges it on a tablet. Null when they are missing.
    static engine::Ref<engine::Skeleton> createArmature(const std::string& name);

    /// The game answers whether this is a tablet. Until it does, it is none.
    static void setTabletQuery(std::function<bool()> isTablet);
};
