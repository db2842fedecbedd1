/*
 * Finds what is on the screen by walking the scene tree, and reads the profile from memory and
 * from the store. collectVisible lists nodes from back to front, nodesInSight keeps those that lie
 * on the screen, and the find functions narrow that list by path. The order matters to the end,
 * since findInSight takes the last match as the topmost. The results are plain pointers into the
 * running scene, so look them up again after running frames.
 */
#include "tools/drive/runner/Inspect.h"

#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/Lib_UILayer.h"
#include "framework/ui/Lib_UIScene.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/JsonTools.h"

#include <cxxabi.h>
#include <json/value.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeindex>

namespace drive {

using namespace Brelith;
using namespace engine;

namespace {

std::string plainName(const std::type_info& type) {
    char* full = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = full ? full : type.name();
    // The demangled name was allocated with malloc and is the caller's to free. It is null when
    // demangling fails, which free accepts.
    std::free(full);
    // "engine::Button" becomes "Button"; a name without a colon stays whole.
    return name.substr(name.rfind(':') + 1);
}

// Follows the drawing order: children with a negative z-order, then the node itself, then the
// other children. Children at -1, 0 and 2 give -1, node, 0, 2. The split at the first child that
// isn't negative counts on the children being sorted by z-order. An invisible node leaves out
// everything under it.
void collectVisible(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible()) return;
    const Node::Children& children = node.children();
    const auto inFront = std::ranges::find_if(children, [](const Node* child) { return child->zOrder() >= 0; });
    for (auto child = children.begin(); child != inFront; ++child) collectVisible(**child, nodes);
    nodes.push_back(&node);
    // A button's title may have children of its own.
    if (const auto* button = as<Button>(&node)) {
        // Adds what hangs under the title but not the title itself, whose text textOf gives for
        // the button.
        for (Node* child : button->title()->children()) collectVisible(*child, nodes);
    }
    for (auto child = inFront; child != children.end(); ++child) collectVisible(**child, nodes);
}

// "@7" fits a node with the tag 7. An empty step is no error: it fits a node whose name is empty.
bool fitsStep(const Node& node, const std::string& step) {
    return node.name() == step || className(node) == step ||
           (step[0] == '@' && step.substr(1) == std::to_string(node.tag()));
}

// Works from the last step backwards. For "A/B/C" the node must fit C, and then some ancestor must
// fit "A/B". Every ancestor is tried, so a near B without an A above it doesn't hide a farther B
// that has one.
bool fitsPath(const Node& node, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (!fitsStep(node, path.substr(slash + 1))) return false;
    if (slash == std::string::npos) return true;
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (fitsPath(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

Json::Value objectFrom(const std::string& text) {
    Json::Value object(Json::objectValue);
    json::parseObject(text, object);
    return object;
}

}  // namespace

std::string className(const Node& node) {
    static std::map<std::type_index, std::string> names;
    // Each class is demangled once and then looked up, as fitsStep may ask for the name of every
    // node in sight. typeid on the reference gives the node's actual class.
    const auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew) entry->second = plainName(typeid(node));
    return entry->second;
}

Node* currentScreen() {
    const Scene* scene = Director::instance().runningScene();
    if (!scene) return nullptr;
    const auto layer = std::ranges::find_if(scene->children(), [](Node* child) { return as<Lib_UILayer>(child); });
    // A scene without such a layer gives null too, just as no scene does.
    return layer == scene->children().end() ? nullptr : layer->get();
}

std::string screenName() {
    return currentScreen() ? className(*currentScreen()) : "none";
}

std::vector<Lib_UIDialog*> openDialogs() {
    const auto* scene = as<Lib_UIScene>(Director::instance().runningScene());
    if (!scene) return {};
    return {scene->dialogs().begin(), scene->dialogs().end()};
}

bool isInSight(const Node& node) {
    // A node scaled to nothing has no inverse transform and shows nothing, though its box may
    // still touch the screen. Being covered by other nodes isn't considered.
    return node.isShown() && node.toWorld().isInvertible() &&
           node.worldBox().intersects(Director::instance().visibleRect());
}

std::vector<Node*> nodesInSight() {
    std::vector<Node*> nodes;
    if (Scene* scene = Director::instance().runningScene()) collectVisible(*scene, nodes);
    // The overlay is drawn over the scene, so it comes last.
    collectVisible(Director::instance().overlay(), nodes);
    // Filtered after the walk, because a node off the screen can have children that are on it.
    std::erase_if(nodes, [](const Node* node) { return !isInSight(*node); });
    return nodes;
}

std::vector<Node*> findAllInSight(const std::string& path) {
    std::vector<Node*> nodes = nodesInSight();
    std::erase_if(nodes, [&](const Node* node) { return !fitsPath(*node, path); });
    return nodes;
}

Node* findInSight(const std::string& path) {
    const std::vector<Node*> nodes = findAllInSight(path);
    return nodes.empty() ? nullptr : nodes.back();
}

// An empty text and no text differ: a label that says nothing gives an empty string, a node of
// another kind gives nullopt.
std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const TextNode*>(&node)) return label->text();
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->text();
    if (const auto* text = dynamic_cast<const AtlasText*>(&node)) return text->text();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->title()->text();
    return std::nullopt;
}

Json::Value currentProfile() {
    return objectFrom(ZUVOUsersManager::getInstance()->VELDRIM_getKjhgfdJsonData());
}

Json::Value savedProfile(const std::string& key) {
    std::string text;
    // The store's text is an object whose member is again the text of an object, hence the two
    // parses.
    json::read(objectFrom(Store::instance().getString(key)), "Lib_Data", text);
    return objectFrom(text);
}

}  // namespace drive
