#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Json {
class Value;
}
namespace engine {
class Node;
}
namespace Brelith {
class Lib_UIDialog;
}

/// Looks at the running game as a player would, and changes nothing.
namespace drive {

/// The node's C++ class, without its namespace.
std::string className(const engine::Node& node);

/// The layer that fills the running scene; null between scenes.
engine::Node* currentScreen();
/// Its class, or "none".
std::string screenName();
/// The bottom one first.
std::vector<Brelith::Lib_UIDialog*> openDialogs();

/// Whether some of the node is in sight: it and its ancestors are visible, and it lies on the screen.
bool isInSight(const engine::Node& node);
/// The topmost node in sight that fits the path, or null. A path is one or more steps joined by '/', each to be found
/// somewhere under the one before. A step is a node's name, its class or '@' and its tag.
engine::Node* findInSight(const std::string& path);
/// All that fit, in drawing order.
std::vector<engine::Node*> findAllInSight(const std::string& path);
/// Every node in sight, in drawing order.
std::vector<engine::Node*> nodesInSight();
/// What a label, a text widget or a button's title says; nothing for any other node.
std::optional<std::string> textOf(const engine::Node& node);

/// The profile as it is in memory.
Json::Value currentProfile();
/// The profile in the save record that the store holds under `key`; an empty object when there is none.
Json::Value savedProfile(const std::string& key);

}  // namespace drive
