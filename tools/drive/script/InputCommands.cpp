// Touches and keys. Every one goes through the engine's input, as a player's would.

#include "engine/scene/Director.h"
#include "framework/ui/Lib_UIDialog.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/drive/script/Commands.h"

#include <stdexcept>
#include <utility>

namespace drive {
namespace {

using namespace engine;

constexpr double kMostAppearSeconds = 10;
constexpr double kMostSettleSeconds = 3;
/// A node that moves less than this in a frame can be hit.
constexpr float kStillUnits = 1;

Vec2 pixelAt(const Words& words, std::size_t index) {
    return Director::instance().view().pixelToWorld({words.number(index), words.number(index + 1)});
}

// The centre is taken in the node's own coordinates and then converted, because touches are given
// in world coordinates.
Vec2 centreOf(const Node& node) {
    return node.localToWorld(node.contentSize().center());
}

/// A dialog is deaf until it has popped in.
void waitForTopDialog(GameRunner& game) {
    // With no dialog open the wait ends at once. The result of runUntil() is ignored, so a dialog
    // that stays deaf for three seconds does not fail the scenario here, and the caller goes on.
    game.runUntil([] { return openDialogs().empty() || openDialogs().back()->takesInput(); }, kMostSettleSeconds);
}

/// Waits, as a player would, for the node to appear and come to rest.
Vec2 aimAt(GameRunner& game, const std::string& path) {
    // The node is looked up by its path each time and no pointer to it is kept, since frames run
    // between the lookups and may remove or replace it.
    const auto waitForNode = [&] {
        if (!game.runUntil([&] { return findInSight(path) != nullptr; }, kMostAppearSeconds)) {
            throw std::runtime_error(path + " is not in sight");
        }
        return centreOf(*findInSight(path));
    };
    // The first wait lets the node appear, perhaps with the dialog that holds it. Frames may run
    // while that dialog pops in, so the node is looked up again before its position is used.
    waitForNode();
    waitForTopDialog(game);
    Vec2 point = waitForNode();
    // Each round runs a frame and compares the new centre with the former one, which std::exchange
    // returns. A node that moved 0.4 units counts as still, one that moved 5 does not. After three
    // seconds of rounds the latest centre is taken, even if the node still moves.
    for (double waited = 0; waited < kMostSettleSeconds; waited += game.frameSeconds()) {
        game.step();
        const Vec2 before = std::exchange(point, waitForNode());
        if (point.distance(before) < kStillUnits) break;
    }
    // Only the centre is tested, so a node whose edge shows is refused when its centre lies
    // outside the visible rectangle.
    if (!Director::instance().visibleRect().contains(point))
        throw std::runtime_error(path + " is mostly off the screen");
    return point;
}

void tap(GameRunner& game, const Words& words) {
    // One word is a node's path and is waited for. With two, as in "tap 640 360", they are a pixel
    // and nothing is waited for.
    game.tap(words.size() == 1 ? aimAt(game, words.text(0)) : pixelAt(words, 0));
}

void tapRepeatedly(GameRunner& game, const Words& words) {
    const int count = words.integer(0);
    const Vec2 point = aimAt(game, words.text(1));
    // The aim is taken once, so later taps hit the same point even if the first one moved the node
    // or opened something over it. A count of zero still waits for the node, but taps nothing.
    for (int done = 0; done < count; ++done) game.tap(point);
}

void tapEach(GameRunner& game, const Words& words) {
    // Called for its waiting and its checks; the point it returns is not needed.
    aimAt(game, words.text(0));
    std::vector<Vec2> points;
    // All the centres are gathered before the first tap, because a tap runs game code that may
    // destroy nodes and leave these pointers dangling.
    for (const Node* node : findAllInSight(words.text(0))) points.push_back(centreOf(*node));
    for (const Vec2 point : points) game.tap(point);
}

void pull(GameRunner& game, const Words& words) {
    const Vec2 from = aimAt(game, words.text(0));
    const View& view = Director::instance().view();
    // DX and DY are pixels while `from` is in world units, so the start is converted to pixels,
    // moved there and converted back.
    game.drag(from, view.pixelToWorld(view.worldToPixel(from) + Vec2(words.number(1), words.number(2))));
}

void touch(GameRunner& game, const Words& words) {
    const std::map<std::string, void (GameRunner::*)(Vec2)> phases = {
        {"down", &GameRunner::touchDown}, {"move", &GameRunner::touchMove}, {"up", &GameRunner::touchUp}};
    // Checked first, so that a wrong word gets this message and not the std::out_of_range of at().
    if (!phases.contains(words.text(0))) throw std::runtime_error("the phases are down, move and up");
    (game.*phases.at(words.text(0)))(pixelAt(words, 1));
    game.step();
}

void back(GameRunner& game, const Words& words) {
    if (!words.is(0, "now")) waitForTopDialog(game);
    game.press(Key::Back);
}

// The objects are built in place in the array, which matters because Listed keeps a pointer to
// each one. A container that copied or moved them would leave those pointers dangling.
const Command kCommands[] = {
    {"tap NODE|X [Y]", "the topmost such node, once it has appeared and is at rest; or a pixel, at once", tap},
    {"taps COUNT NODE", "an impatient player: that many taps on one spot, without a pause", tapRepeatedly},
    {"tapall NODE", "one tap on every such node in sight", tapEach},
    {"pull NODE DX DY", "a drag of that many pixels, beginning on the node", pull},
    {"drag X1 Y1 X2 Y2", "from pixel to pixel",
     [](GameRunner& game, const Words& words) { game.drag(pixelAt(words, 0), pixelAt(words, 2)); }},
    {"touch down|move|up X Y", "one part of a gesture", touch},
    {"back [now]", "the back key, once the top dialog has popped in", back},
};

}  // namespace
}  // namespace drive
