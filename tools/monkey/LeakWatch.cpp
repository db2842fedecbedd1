#include "tools/monkey/LeakWatch.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "tools/drive/runner/Inspect.h"

#include <stdexcept>

namespace monkey {

using namespace engine;

namespace {

/// Sheets, glyphs, skeletons and the other chapter's page, once all have been loaded.
constexpr std::size_t kMostCachedObjects = 2500;

}  // namespace

void LeakWatch::watch(Node* node) {
    m_watched.emplace_back(node);
}

void LeakWatch::check() {
    std::erase_if(m_watched, [](const Weak<Node>& node) { return !node; });
    for (const Node* node : m_watched) {
        if (!node->isRunning()) throw std::runtime_error(drive::className(*node) + " left the stage and lives on");
    }
    const std::size_t objects = Object::liveCount();
    log::info("%zu objects at the idle map", objects);
    m_fewestObjects = m_fewestObjects == 0 ? objects : std::min(m_fewestObjects, objects);
    if (objects <= m_fewestObjects + kMostCachedObjects) return;
    throw std::runtime_error("the objects have grown from " + std::to_string(m_fewestObjects) + " to " +
                             std::to_string(objects));
}

}  // namespace monkey
