// Linked into the desktop game, this tells a script what a player would see, and changes nothing. It keeps the file
// named by TRESSIVAL_SIGHT up to date, a fact to a line, with places in the window's pixels:
//
//   screen CLASS            dialog CLASS, or none     both only once they take input
//   node NAME X Y           for what isn't covered by a dialog, the topmost last; again as node OWNER/NAME X Y,
//                           after its nearest named ancestor, for names that repeat
//   move X1 Y1 X2 Y2        a good swipe, while the board waits for one
//   idle                    while the map waits for the player's touches, with no dialog on it
//   reached LEVEL           coins COUNT               frame NUMBER

#include "engine/core/FrameEnd.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/Lib_UIDialog.h"
#include "framework/ui/Lib_UIScene.h"
#include "game/board/ZUVOGameChest.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVOUsersManager.h"
#include "tools/drive/runner/Bot.h"
#include "tools/drive/runner/Inspect.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

using namespace engine;

constexpr int kFramesBetweenLooks = 4;

std::string pixelText(Vec2 world) {
    const Vec2 pixel = Director::instance().view().worldToPixel(world);
    return ' ' + std::to_string(std::lround(pixel.x)) + ' ' + std::to_string(std::lround(pixel.y));
}

bool liesUnder(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

void describeNodes(std::ostream& out, const Node* front) {
    for (const Node* node : drive::nodesInSight()) {
        const bool isUncovered = liesUnder(node, front) || liesUnder(node, &Director::instance().overlay());
        if (!isUncovered || node->name().empty()) continue;
        const std::string place = pixelText(node->worldBox().center());
        out << "node " << node->name() << place << '\n';
        const Node* owner = node->parent();
        while (owner && owner->name().empty()) owner = owner->parent();
        if (owner) out << "node " << owner->name() << '/' << node->name() << place << '\n';
    }
}

void describeMove(std::ostream& out, const ZUVOGameChest& board) {
    const auto cell = [&](int x, int y) {
        return pixelText(board.VELDRIM_getChestKjhgfdBg()->localToWorld(board.VELDRIM_getKjhgfdTile(x, y)->centre()));
    };
    const drive::Swap swap = drive::chooseSwap(board);
    out << "move" << cell(swap.fromX, swap.fromY) << cell(swap.toX, swap.toY) << '\n';
}

void describe(std::ostream& out) {
    out << "frame " << Scheduler::instance().frame() << '\n';
    out << "reached " << ZUVOUsersManager::getInstance()->VELDRIM_getActiveKjhgfdStage() << '\n';
    out << "coins " << ZUVOUsersManager::getInstance()->VELDRIM_getCurrentKjhgfdCoin() << '\n';
    const std::vector<Brelith::Lib_UIDialog*> dialogs = drive::openDialogs();
    const Node* front = dialogs.empty() ? drive::currentScreen() : dialogs.back();
    // A dialog that is closing has left the list, but it still takes the keys and touches until it is gone.
    const auto* scene = as<Brelith::Lib_UIScene>(Director::instance().runningScene());
    const Brelith::Lib_UIScreen* target = scene ? scene->inputTarget() : nullptr;
    if (!front || front != target || !target->takesInput()) return;

    out << "screen " << drive::screenName() << '\n';
    out << "dialog " << (dialogs.empty() ? "none" : drive::className(*front)) << '\n';
    describeNodes(out, front);
    const auto* play = dynamic_cast<const ZUVOGUISCENEPlay*>(front);
    if (play && play->awaitsMove()) describeMove(out, *play->chest());
    const auto* map = dynamic_cast<const GameUI_SelectLevel*>(front);
    if (map && map->isWaiting()) out << "idle\n";
}

void look() {
    const char* path = std::getenv("TRESSIVAL_SIGHT");
    if (!path || Scheduler::instance().frame() % kFramesBetweenLooks != 0) return;
    // The reader must never find half a description.
    const std::string draft = std::string(path) + ".new";
    std::ofstream out(draft);
    describe(out);
    out.close();
    std::rename(draft.c_str(), path);
}

[[maybe_unused]] const bool kIsLooking = (onFrameEnd(look), true);

}  // namespace
