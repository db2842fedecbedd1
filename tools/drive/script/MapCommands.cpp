// Getting about on the map.

#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/drive/script/Commands.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace drive {
namespace {

using namespace engine;

constexpr int kMostStrokes = 30;
/// Of the screen's width.
constexpr float kLongestStroke = 0.45f;
constexpr float kShortestStroke = 0.03f;
/// A finger that rests this long before it lifts flings nothing.
constexpr double kRestSeconds = 0.5;

// Throws on another screen, so callers can use the reference without a null check.
GameUI_SelectLevel& mapScreen() {
    auto* map = as<GameUI_SelectLevel>(currentScreen());
    if (!map) throw std::runtime_error("there is no map; the screen is " + screenName());
    return *map;
}

// Searches the map's list and not only what is in sight, so scrollTo() can measure how far away a
// node is before it has scrolled into view.
float worldX(const std::string& name) {
    const Node* node = mapScreen().list()->find(name);
    if (!node) throw std::runtime_error("this chapter has no " + name);
    return node->worldBox().center().x;
}

// The finger moves in two halves with a frame before each. For a distance of 200 it goes to +100,
// then to +200, rests there and lifts at the same place. The last half second gives the list time
// to settle before its position is measured again.
void stroke(GameRunner& game, Vec2 from, float distance) {
    game.touchDown(from);
    for (const float share : {0.5f, 1.0f}) {
        game.step();
        game.touchMove(from + Vec2(distance * share, 0));
    }
    game.advance(kRestSeconds);
    game.touchUp(from + Vec2(distance, 0));
    game.advance(kRestSeconds);
}

void scrollTo(GameRunner& game, const Words& words) {
    const Rect visible = Director::instance().visibleRect();
    const std::string& name = words.text(0);
    for (int strokes = 0; strokes < kMostStrokes; ++strokes) {
        const float before = worldX(name);
        // The share is positive when the node lies left of the middle, so the finger then drags to
        // the right. With a width of 1000, a middle of 500 and a node at 1400 it is -0.9, cut to
        // -0.45, which makes a stroke of -450. If the list follows the finger exactly, the node is
        // then at 950, and a second such stroke centres it.
        const float share = std::clamp((visible.center().x - before) / visible.width, -kLongestStroke, kLongestStroke);
        if (std::abs(share) < kShortestStroke) break;
        stroke(game, visible.center(), share * visible.width);
        // A stroke that shifted the node by less than one unit means that the list can go no
        // further, so more strokes would change nothing.
        const bool isAtTheEnd = std::abs(worldX(name) - before) < 1;
        if (isAtTheEnd) break;
    }
    // Being in sight is enough, as a node near the end of the map can't be brought to the middle.
    if (!findInSight(name)) throw std::runtime_error(name + " did not come into sight");
}

Verdict checkIdle(GameRunner&, const Words&) {
    // Another screen gives a verdict that does not hold, not a throw, so `wait until idle` can go
    // on through it. `avatar` differs: its worldX() throws when there is no map.
    const auto* map = as<GameUI_SelectLevel>(currentScreen());
    if (!map) return {false, "the screen is " + screenName()};
    // One that is closing is off the stack, but still takes the touches.
    const auto isDialog = [](Node* node) { return as<Brelith::Lib_UIDialog>(node) != nullptr; };
    if (std::ranges::any_of(map->parent()->children(), isDialog)) return {false, "a dialog is on the screen"};
    return {map->isWaiting(), map->isWaiting() ? "the map waits" : "the map is busy"};
}

Verdict checkAvatar(GameRunner&, const Words& words) {
    // The distance is rounded to whole units, so an offset of 0.4 still counts as standing there.
    // It is negative when the avatar is to the left.
    const long distance = std::lround(worldX("select_sprite") - worldX("Button_Level" + words.text(0)));
    return {distance == 0, "the avatar is " + std::to_string(distance) + " units to the right of that level"};
}

const Command kScroll{"scroll NODE", "drags the map until that is as near the middle as it gets", scrollTo};

const Check kChecks[] = {
    {"idle", "the map waits for the player, with no dialog on it", checkIdle},
    {"avatar LEVEL", "stands over that level's button", checkAvatar},
};

}  // namespace
}  // namespace drive
