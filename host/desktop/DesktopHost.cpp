#include "host/desktop/DesktopHost.h"

#include "engine/audio/Audio.h"
#include "engine/io/Desktop.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/io/Store.h"
#include "engine/io/Window.h"
#include "engine/io/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "game/flow/GameApplication.h"
#include "host/desktop/Options.h"
#include "host/standin/StandIn.h"

#include <filesystem>
#include <thread>

namespace host {

using namespace engine;

namespace {

constexpr const char* kTitle = "Tressival";
constexpr const char* kIcon = "other/app_icon.png";
constexpr int kMouse = 0;

/// The program is in build/bin, or in build/PRESET/bin, and the assets are in build/assets.
std::string findAssets() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path buildFolder = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path shared = buildFolder.parent_path() / "assets";
    const bool usesShared = !fs::exists(buildFolder / "assets", error) && buildFolder.filename() != "build";
    return usesShared ? shared : buildFolder / "assets";
}

void installStandIn() {
    const auto standIn = std::make_shared<standin::StandIn>();
    standIn->account().setLanguage(systemLanguage());
    standIn->links().setOpener(openUrl);
    standin::install(standIn);
}

}  // namespace

DesktopHost::DesktopHost() = default;

DesktopHost::~DesktopHost() {
    Store::instance().close();
    Audio::instance().closeDevice();
    Renderer::instance().useNull();
}

std::optional<std::string> DesktopHost::start(const Options& options) {
    if (!options.settingsFile.empty()) {
        if (auto error = Settings::instance().load(options.settingsFile)) return error;
    }
    if (auto error = GameHost::openFolders(findAssets(), options.dataFolder)) return error;
    if (auto error = openWindow(options)) return error;
    installStandIn();
    HttpClient::instance().hold();
    return m_game.launch(windowPixels());
}

std::optional<std::string> DesktopHost::openWindow(const Options& options) {
    std::string error;
    m_window = Window::create({.title = kTitle,
                               .width = options.width,
                               .height = options.height,
                               .fullscreen = options.fullscreen,
                               .format = m_game.application().surfaceFormat()},
                              error);
    if (!m_window) return error;
    Renderer::instance().useGles();
    // The window manager may have another size in mind, and the game is laid out only once.
    while (const auto event = pollEvent(*m_window)) m_isClosing |= event->kind == WindowEvent::Kind::Quit;
    return std::nullopt;
}

/// What the first frame doesn't need waits until it is shown: the sound device and the libraries that play sounds,
/// the requests and the HTTP library that their worker loads, the icon. Each would hold the first frame up.
void DesktopHost::finishStart() {
    m_isShown = true;
    Audio::instance().openDevice();
    HttpClient::instance().release();
    m_window->setIcon(kIcon);
}

Size DesktopHost::windowPixels() const {
    return {m_window->pixelWidth(), m_window->pixelHeight()};
}

void DesktopHost::run() {
    Director& director = Director::instance();
    while (!m_isClosing && !director.hasEnded()) {
        if (m_game.isInBackground()) {
            handle(waitEvent(*m_window));
        } else if (const auto event = pollEvent(*m_window)) {
            handle(*event);
        } else {
            director.runFrame();
            m_window->swap();
            if (!m_isShown) finishStart();
            waitForNextFrame();
        }
    }
    m_game.quit();
}

void DesktopHost::handle(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    Input& input = Input::instance();
    switch (event.kind) {
        case Kind::PointerDown: return input.touchBegan(kMouse, event.pixel);
        case Kind::PointerMove: return input.touchMoved(kMouse, event.pixel);
        case Kind::PointerUp: return input.touchEnded(kMouse, event.pixel);
        case Kind::KeyDown: return input.keyPressed(event.key);
        case Kind::KeyUp: return input.keyReleased(event.key);
        case Kind::FocusLost: return input.cancelAllTouches();
        case Kind::Resized: return Director::instance().view().setSurfaceSize(windowPixels());
        case Kind::Hidden: return m_game.setInBackground(true);
        case Kind::Shown: return m_game.setInBackground(false);
        case Kind::Quit: m_isClosing = true;
    }
}

/// On a 60 Hz screen the swap has waited already; this holds a faster screen, or none, to the same rate.
void DesktopHost::waitForNextFrame() {
    using std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<steady_clock::duration>(
        std::chrono::duration<float>(Director::instance().frameInterval()));
    // Frames that were missed are not made up for.
    m_nextFrame = std::max(m_nextFrame + interval, steady_clock::now());
    std::this_thread::sleep_until(m_nextFrame);
}

}  // namespace host
