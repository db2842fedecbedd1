/*
 * Launches the game on a prepared profile in a temporary folder, brings it to rest on the map, and
 * then drives it through levels, moves and scrolling while the meter samples its frames. Each wait
 * runs frames through runFrame, which ends the metered frame, and tests its condition through
 * holds, which stops the meter meanwhile. A wait that fails throws, so that no figures come from a
 * game in the wrong state.
 */
#include "tools/bench/support/TimedGame.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/io/Store.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "framework/ui/Lib_UIDialog.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/flow/GameUI_Next.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/play/LevelExits.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "tools/bench/support/Rasterising.h"
#include "tools/drive/runner/BoardAudit.h"
#include "tools/drive/runner/Inspect.h"

namespace bench {

using namespace engine;

namespace {

constexpr double kCloseSeconds = 0.6;
constexpr double kCoastSeconds = 0.3;
constexpr double kUncoverSeconds = 1.3;
constexpr int kMostDialogs = 20;
constexpr int kDragFrames = 20;

GameUI_SelectLevel* map() {
    return as<GameUI_SelectLevel>(drive::currentScreen());
}

void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault + "; the screen is " + drive::screenName());
}

}  // namespace

TimedGame::TimedGame(Metering metering) {
    // SDL reads this when its audio starts, so it has to be set before the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::instance().openDevice();
    // The folder must be in use before the profile is stored, and the profile stored before
    // start().
    useDataFolder(m_dataFolder.path());
    const std::string stage = std::to_string(kStage);
    storeProfile(R"({"m_nCurrentCoin":90000,"m_nActiveStage":)" + stage + R"(,"m_nShowOpenButtonLevel":)" + stage +
                 "}");
    launchOptions.drawsEveryFrame = true;
    start();
    waitForMap();
    // Until here m_metering is Off, so the launch and the way to the map run without the meter's
    // waits. forgetFrames then begins the first frame that counts.
    m_metering = metering;
    meter.forgetFrames();
}

TimedGame::~TimedGame() {
    // The body of a destructor runs before the members go, so the store is closed while
    // m_dataFolder still exists.
    Store::instance().close();
    Audio::instance().closeDevice();
}

void TimedGame::runFrame() {
    GameRunner::runFrame();
    // Stands for the swap: until then the driver keeps all that was drawn, and every texture that it used.
    if (isRasterising()) Renderer::instance().readPixels(1, 1);
    // Comes last, so that the pixel read above counts as part of the frame.
    if (m_metering == Metering::On) meter.endFrame();
}

// Looking at the game to see whether a wait is over is the bench's own work, not the game's.
bool TimedGame::holds(const std::function<bool()>& condition) {
    meter.pause();
    const bool held = condition();
    meter.resume();
    return held;
}

void TimedGame::enterLevel(int level) {
    startEnteringLevel(level);
    waitForLevel();
}

void TimedGame::waitForLevel() {
    // The order matters: only once there is a play screen is its board waited for.
    require(runUntil([this] { return playScreen() != nullptr; }) && runUntilBoardRests(), "the level did not open");
}

void TimedGame::startEnteringLevel(int level) {
    ZUVODataManagers::getInstance()->setCurrentLevel(static_cast<unsigned>(level));
    exits::toPlayScreen();
    require(runUntil([] { return dynamic_cast<GameUI_Next*>(drive::currentScreen()) != nullptr; }),
            "the wipe did not begin");
}

void TimedGame::returnToMap() {
    exits::toMap();
    waitForMap();
}

void TimedGame::waitForMap() {
    require(runUntil([] { return map() != nullptr; }), "the map did not open");
    advance(kUncoverSeconds);
    // On its way to rest the map offers gifts and tasks.
    do {
        closeDialogs();
        // Either outcome ends the wait. If it was a dialog, the loop goes round to close it and
        // waits again.
        require(runUntil([] { return map()->isWaiting() || !drive::openDialogs().empty(); }), "the map did not rest");
    } while (!drive::openDialogs().empty());
}

void TimedGame::closeDialogs() {
    for (int closed = 0; !drive::openDialogs().empty(); ++closed) {
        // Twenty dialogs may be closed; if one is open after that, this throws instead of looping
        // for ever.
        require(closed < kMostDialogs, "a dialog does not close");
        Brelith::Lib_UIManager::getInstance()->VELDRIM_closeKjhgfdDialog(drive::openDialogs().back());
        advance(kCloseSeconds);
    }
}

void TimedGame::playMoves(int moves) {
    // An open dialog ends the loop early, since the board then takes no more moves.
    for (int move = 0; move < moves && drive::openDialogs().empty(); ++move) {
        const auto swap = drive::firstLegalSwap(*playScreen()->chest());
        require(swap.has_value(), "there is no move");
        // Looking for the move is the player's time.
        meter.beginFrame();
        swipe(swap->fromX, swap->fromY, swap->toX, swap->toY);
        require(runUntilBoardRests(), "the board did not come to rest");
    }
}

void TimedGame::scrollMap() {
    const Rect screen = Director::instance().visibleRect();
    const Vec2 left = screen.origin() + screen.size().at(0.1f, 0.8f);
    const Vec2 right = screen.origin() + screen.size().at(0.9f, 0.8f);
    const Node& page = *map()->list()->item(0);
    for (const auto& [from, to] : {std::pair{right, left}, std::pair{left, right}}) {
        int drags = 0;
        // Starting from a full width makes the first drag happen. A drag that shifts the page by
        // half a screen or less means that the end is reached. That drag is counted as well, so
        // the check below wants at least one before it that really scrolled.
        for (float moved = screen.width; std::abs(moved) > screen.width / 2; ++drags) {
            const float before = page.localToWorld({}).x;
            drag(from, to, kDragFrames);
            advance(kCoastSeconds);
            moved = page.localToWorld({}).x - before;
        }
        require(drags > 1, "the map did not scroll");
    }
}

}  // namespace bench
