/*
 * Drives the game's life cycle for a host: folders first, then `launch`, then background changes,
 * and `quit` at the end. `openFolders` is static and works only on shared services, while the
 * other calls go through the one application object, which is held by reference.
 */
#include "host/common/GameHost.h"

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "game/flow/GameApplication.h"

#include <utility>

namespace host {

using namespace engine;

namespace {

/// A file that only a folder of baked assets has.
constexpr const char* kLandmarkAsset = "text/lan.txt";

}  // namespace

GameHost::GameHost() : m_application(GameApplication::create()) {}

std::optional<std::string> GameHost::openFolders(const std::string& assets, const std::string& data) {
    Files& files = Files::instance();
    // The root must be set before the landmark is looked up, since the lookup is what tells a
    // wrong folder from a right one.
    files.setAssetRoot(assets);
    if (!files.exists(kLandmarkAsset)) return "The game's assets are not in " + assets + ". Run ./play to bake them.";
    if (!files.setWritableFolder(data)) return "Can't write to the data folder " + data;
    return Store::instance().open(files.writableFolder());
}

std::optional<std::string> GameHost::launch(Size pixels) {
    // The view needs its size before the application builds its first screen.
    Director::instance().view().setFrameSize(pixels);
    if (m_application.didFinishLaunching()) return std::nullopt;
    return "The game could not open its first screen. Run ./play to bake its assets again.";
}

void GameHost::setInBackground(bool inBackground) {
    // `exchange` stores the new state and answers the old one, so a repeated event ends here.
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    if (!inBackground) {
        m_application.willEnterForeground();
        return;
    }
    // Touches end while the game is still in the foreground, so none stays held down during the
    // pause.
    Input::instance().cancelAllTouches();
    m_application.didEnterBackground();
    // No frame will end for a while, and the system may end the process meanwhile.
    Store::instance().flush();
}

void GameHost::quit() {
    if (std::exchange(m_hasQuit, true)) return;
    // The application goes before the flush, so that what it stores while ending is written too.
    m_application.willTerminate();
    Store::instance().flush();
}

}  // namespace host
