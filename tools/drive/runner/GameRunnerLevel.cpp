/*
 * Opens a level on the play screen and plays it by touches on its cells. Both ways in, by number
 * and by file, boot the game if it wasn't launched, set the level file and meet in openPlayScreen.
 * A swipe turns cell numbers into world points and returns before its effects are over, so callers
 * use runUntilBoardRests before the next one.
 */
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/board/ZUVOGameChest.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "tools/drive/runner/GameRunner.h"
#include "tools/drive/runner/Inspect.h"

#include <filesystem>
#include <stdexcept>

namespace drive {

using namespace engine;

namespace {

constexpr int kSwipeFrames = 3;

}  // namespace

void GameRunner::openLevel(int level) {
    if (!m_isLaunched) boot();
    // Set anew each time, because openLevelFile leaves its own file set for the levels opened
    // after it.
    ZUVODataManagers::getInstance()->setLevelFile("");
    openPlayScreen(level);
}

void GameRunner::openLevelFile(const std::string& path) {
    if (!m_isLaunched) boot();
    ZUVODataManagers* data = ZUVODataManagers::getInstance();
    // An absolute path keeps its meaning if the working directory changes later.
    data->setLevelFile(std::filesystem::absolute(path));
    openPlayScreen(data->getCurrentLevel());
}

void GameRunner::openPlayScreen(int level) {
    ZUVODataManagers* data = ZUVODataManagers::getInstance();
    data->setCurrentLevel(static_cast<unsigned>(level));
    // The level's number or file may just have changed, so the cached level must go before the
    // screen is made from it.
    data->dropCachedLevel();
    const auto screen = makeNode<ZUVOGUISCENEPlay>();
    if (!screen) throw std::runtime_error("the level can't be played: " + data->currentLevelError());
    Brelith::Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(screen.get());
    // One frame comes first because runUntilBoardRests takes any other screen for rest, and so
    // could be content with the one that was there before.
    step();
    if (!runUntilBoardRests()) throw std::runtime_error("the play screen never took input");
}

ZUVOGUISCENEPlay* GameRunner::playScreen() const {
    return as<ZUVOGUISCENEPlay>(currentScreen());
}

Vec2 GameRunner::cellPoint(int x, int y) const {
    if (!playScreen()) throw std::runtime_error("there is no board; the screen is " + screenName());
    const ZUVOGameChest* board = playScreen()->chest();
    const ZUVOMyGameTiles* cell = board->VELDRIM_getKjhgfdTile(x, y);
    if (!cell) throw std::runtime_error("the board has no cell " + std::to_string(x) + " " + std::to_string(y));
    // The cell's centre is in the space of the board's background, so that node does the
    // conversion.
    return board->VELDRIM_getChestKjhgfdBg()->localToWorld(cell->centre());
}

void GameRunner::swipe(int fromX, int fromY, int toX, int toY) {
    // Both points are worked out before the drag starts, so a missing cell throws without a touch
    // having been made.
    drag(cellPoint(fromX, fromY), cellPoint(toX, toY), kSwipeFrames);
}

bool GameRunner::runUntilBoardRests(double mostSeconds) {
    const auto rests = [this] {
        const ZUVOGUISCENEPlay* screen = playScreen();
        // True here doesn't mean that a move can be made: with a dialog open or the play screen
        // gone there is nothing to wait for. Callers that need the board must look again.
        if (!screen || !openDialogs().empty()) return true;
        // A closed dialog keeps the touches until it has shrunk away.
        const auto* scene = as<Brelith::Lib_UIScene>(screen->parent());
        return screen->awaitsMove() && scene && scene->inputTarget() == screen;
    };
    return runUntil(rests, mostSeconds);
}

}  // namespace drive
