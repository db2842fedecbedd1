/*
 * Checks at the idle map that watched nodes have gone with their stage time, and that the live
 * object count stays near the lowest seen for the same number of kept pages. watch collects weak
 * references, so watching keeps nothing alive.
 */
#include "tools/monkey/LeakWatch.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/flow/SetLevelManager.h"
#include "tools/drive/runner/Inspect.h"

#include <stdexcept>

namespace monkey {

using namespace engine;

namespace {

/// Sheets, glyphs and skeletons, once all have been loaded.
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
    const std::size_t pages = SetLevelManager::getInstance()->keptPages();
    log::info("%zu objects at the idle map, with %zu chapter pages", objects, pages);
    // The first count at a page number is its own baseline. From a fewest of 4000, 6500 objects
    // pass and 6501 throw.
    const std::size_t fewest = m_fewestObjects.try_emplace(pages, objects).first->second;
    m_fewestObjects[pages] = std::min(fewest, objects);
    if (objects <= fewest + kMostCachedObjects) return;
    throw std::runtime_error("the objects have grown from " + std::to_string(fewest) + " to " +
                             std::to_string(objects) + " with " + std::to_string(pages) + " chapter pages kept");
}

}  // namespace monkey
