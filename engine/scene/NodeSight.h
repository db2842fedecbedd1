#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Where the children of a node may draw, see NodeSight.cpp.
struct Node::SightIndex {
    struct Entry {
        Bounds bounds;
        std::uint32_t child;
    };

    /// By their left edges.
    std::vector<Entry> bounded;
    std::vector<std::uint32_t> unbounded;
    float widest = 0;
    /// What one walk visits, in child order; kept for its memory.
    std::vector<std::uint32_t> near;
};

}  // namespace engine
