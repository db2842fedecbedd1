#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"

namespace Brelith {

/// The nodes that take keys, each once and in the order in which they came. It keeps none of them alive.
class Lib_KeyControl {
public:
    void addKeyDelegate(engine::Node* node) {
        if (node && !contains(node)) m_delegates.emplace_back(node);
    }
    void VELDRIM_removeKjhgfdKeyDelegate(const engine::Node* node) {
        std::erase_if(m_delegates, [node](const engine::Node* held) { return !held || held == node; });
    }
    bool contains(const engine::Node* node) const {
        return node && std::ranges::count(m_delegates, node, &engine::Weak<engine::Node>::get) > 0;
    }

private:
    std::vector<engine::Weak<engine::Node>> m_delegates;
};

}  // namespace Brelith
