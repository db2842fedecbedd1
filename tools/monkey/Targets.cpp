/*
 * Walks the node tree under whatever owns the input and lists the points where a touch would find
 * something, each with a weight taken from the node's name. isMapIdle() asks for the same owner,
 * so both agree on what is in front.
 */
#include "tools/monkey/Targets.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Widget.h"
#include "framework/ui/Lib_UIScene.h"
#include "game/screens/PlayingCard.h"
#include "game/state/ZUVOUsersManager.h"
#include "tools/drive/runner/Inspect.h"

namespace monkey {

using namespace engine;

namespace {

constexpr int kUsualWeight = 10;
constexpr int kNewestLevelWeight = 50;

/// By the start of the name. What leads on is preferred, so that the monkey gets beyond the first page of a screen.
constexpr std::pair<const char*, int> kWeights[] = {
    {"Panel", 1},
    {"Button_Level", 2},
    {"Button_Week", 3},
    {"Button_Mouth", 2},
    {"Button_Year", 1},
    {"Button_Restore", 3},
    {"Label", 2},
    {"Button_BuyCoin", 10},
    {"Button_Buy", 3},
    {"Button_Retry", 40},
    {"List", 1},
    {"Root", 1},
    {"Button_Play", 50},
    {"Button_Clum", 60},
    {"Button_Claim", 60},
    {"Button_Watch", 90},
    {"Button_PracticeConfirm", 25},
    {"Button_Reward", 30},
    {"Button_Task", 25},
    {"Button_Free", 25},
    {"Button_Facebook", 20},
    {"Button_Vip", 3},
    {"Button_MoreGame", 2},
};

int weightOf(const std::string& name) {
    const int stage = ZUVOUsersManager::getInstance()->VELDRIM_getActiveKjhgfdStage();
    // The whole name is compared here. At stage 12, Button_Level12 weighs 50, while Button_Level1
    // falls through to the table and weighs 2.
    if (name == "Button_Level" + std::to_string(stage)) return kNewestLevelWeight;
    // The first match wins, so a longer start must stand before a shorter one that it contains:
    // Button_BuyCoin gets 10 only because it comes ahead of Button_Buy.
    for (const auto& [start, weight] : kWeights) {
        if (name.starts_with(start)) return weight;
    }
    return kUsualWeight;
}

// The overlay goes first when it has a panel. Null when the running scene is no Lib_UIScene, and
// then there are no targets.
Node* inputOwner() {
    if (Director::instance().overlay().find("Panel")) return &Director::instance().overlay();
    const auto* scene = as<Brelith::Lib_UIScene>(Director::instance().runningScene());
    return scene ? scene->inputTarget() : nullptr;
}

bool takesTouchAt(Node& node, Vec2 point) {
    if (const auto* widget = as<Widget>(&node)) return widget->isTouchEnabled() && widget->isHit(point);
    return as<MenuItem>(&node) != nullptr;
}

void collect(Node& node, std::vector<Target>& targets) {
    // A hidden node takes its whole subtree out of the search.
    if (!node.isVisible()) return;
    if (as<Widget>(&node) || as<MenuItem>(&node) || as<PlayingCard>(&node)) {
        const Vec2 point = node.localToWorld(node.contentSize().center());
        // Only the centre counts. A node whose centre is off the screen is left out, but its
        // children are still searched.
        if (Director::instance().visibleRect().contains(point) &&
            (as<PlayingCard>(&node) || takesTouchAt(node, point))) {
            targets.push_back({node.name(), point, weightOf(node.name())});
        }
    }
    for (Node* child : node.children()) collect(*child, targets);
}

}  // namespace

std::vector<Target> findTargets() {
    std::vector<Target> targets;
    if (Node* owner = inputOwner()) collect(*owner, targets);
    return targets;
}

bool isMapIdle() {
    Node* screen = drive::currentScreen();
    if (drive::screenName() != "GameUI_SelectLevel" || inputOwner() != screen) return false;
    // The map counts as waiting only while its settings button exists and accepts touches.
    const auto* settings = screen->find<Widget>("Button_Seting");
    return drive::openDialogs().empty() && settings && settings->isTouchEnabled();
}

}  // namespace monkey
