#pragma once

#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace monkey {

/// Finds, within one life, the leaks that a sanitizer can't: what is still held by something, but of no more use.
class LeakWatch {
public:
    /// A screen or dialog that has come on stage.
    void watch(engine::Node* node);
    /// For when the map is idle. Throws if a screen or dialog has outlived its time on stage, or if the counted
    /// objects have grown by more than the caches can hold.
    void check();

private:
    std::vector<engine::Weak<engine::Node>> m_watched;
    /// By the number of chapter pages kept: each holds a few thousand objects until its chapter is left for good.
    std::map<std::size_t, std::size_t> m_fewestObjects;
};

}  // namespace monkey
