/*
 * Drives the engine's singletons in place of a host: the constructor sets the clock, network,
 * assets and frame size, and gestures and waits then advance the game through `step` and the
 * virtual `runFrame`. Nothing is drawn until `startDrawing` or the first `screenshot` opens an
 * offscreen window. Touches go from world points to pixels before they reach the input. As the
 * state lies in singletons, it is shared by all code in the process.
 */
#include "tools/harness/Rig.h"

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Store.h"
#include "engine/io/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

#include <cmath>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory in its own statics. Were it unloaded with the window, that would count as
// leaked.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}
#endif

namespace harness {

using namespace engine;

namespace {

// The touch methods share this one id, so a gesture has to end before the next begins.
constexpr int kFinger = 0;
constexpr int kPressFrames = 2;

View& view() {
    return Director::instance().view();
}

}  // namespace

Rig::Rig() {
    Clock::instance().useVirtual(kStartMillis);
    HttpClient::instance().setIsolated(true);
    Files::instance().setAssetRoot(TRESSIVAL_ASSETS_DIR);
    view().setFrameSize(kDefaultFrame);
}

Rig::~Rig() {
    // Members are destroyed after this body, so the renderer lets go while the window and its
    // context still exist.
    if (m_window) Renderer::instance().useNull();
    Store::instance().close();
}

void Rig::useDataFolder(const std::string& folder) {
    if (!Files::instance().setWritableFolder(folder)) throw std::runtime_error("can't write to " + folder);
    if (const auto error = Store::instance().open(folder)) throw std::runtime_error(*error);
}

void Rig::startDrawing(Frames frames) {
    // A later call changes nothing, not even which frames are drawn. So `screenshot` can call this
    // freely without undoing an earlier choice of `Frames::All`.
    if (m_window) return;
    if (beforeDrawing) beforeDrawing();
    openWindow();
    m_drawnFrames = frames;
    Renderer::instance().setSkipsFrames(frames != Frames::All);
}

void Rig::changeContext(ContextLoss loss) {
    if (!m_window) throw std::logic_error("there is no context to take away");
    Renderer& renderer = Renderer::instance();
    // Has to come while the old context still exists. Unannounced, the renderer first hears of the
    // change from `useGles` in `openWindow`, with the old window already gone.
    if (loss == ContextLoss::Announced) renderer.useNull(Renderer::Drawn::Kept);
    m_window.reset();
    openWindow();
}

void Rig::openWindow() {
    const Size size = view().surfaceSize();
    WindowOptions options;
    options.width = static_cast<int>(size.width);
    options.height = static_cast<int>(size.height);
    options.offscreen = true;
    std::string error;
    m_window = Window::create(options, error);
    if (!m_window) throw std::runtime_error(error);
    Renderer::instance().useGles();
}

Image Rig::screenshot() {
    startDrawing(Frames::OnlyForScreenshots);
    Renderer& renderer = Renderer::instance();
    // Skipping is lifted for this one draw and then put back as `startDrawing` chose it. No frame
    // is stepped, so the picture shows the present state.
    renderer.setSkipsFrames(false);
    Director::instance().draw();
    renderer.setSkipsFrames(m_drawnFrames != Frames::All);
    return renderer.readPixels(m_window->pixelWidth(), m_window->pixelHeight());
}

void Rig::runFrame() {
    Director& director = Director::instance();
    if (director.isAnimating()) {
        director.step(m_frameSeconds);
    } else {
        Clock::instance().advance(m_frameSeconds);
    }
}

void Rig::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) runFrame();
}

void Rig::advance(double seconds) {
    // Rounds because the float 1/60 lies slightly above the true value: 0.5 s gives 29.999998
    // frames, which truncation would make 29 instead of 30. Less than half a frame runs none.
    step(static_cast<int>(std::lround(seconds / m_frameSeconds)));
}

bool Rig::runUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is checked before the first frame and again after each. With `mostSeconds` at
    // 0, it is checked once and no frame runs.
    for (double waited = 0; !holds(condition); waited += m_frameSeconds) {
        if (waited >= mostSeconds) return false;
        step();
    }
    return true;
}

void Rig::tap(Vec2 point) {
    touchDown(point);
    step(kPressFrames);
    touchUp(point);
    step();
}

void Rig::tap(const Node* node) {
    if (!node) throw std::invalid_argument("there is no node to tap");
    // The centre is worked out once, at the call: a node that moves during the press isn't
    // followed.
    tap(node->localToWorld(node->contentSize().center()));
}

void Rig::drag(Vec2 from, Vec2 to, int frames) {
    touchDown(from);
    // Counts from 1 so that the last move lands on `to`: with 12 frames the finger goes from 1/12
    // to 12/12 of the way. One more frame passes there before the release and one after it, 14 in
    // all. With `frames` at 0 there is no move and no division.
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        touchMove(mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    step();
    touchUp(to);
    step();
}

void Rig::press(Key key) {
    Input::instance().keyPressed(key);
    // The key stays down for a whole frame, so code that looks at held keys once a frame can see
    // it.
    step();
    Input::instance().keyReleased(key);
    step();
}

void Rig::touchDown(Vec2 point) {
    Input::instance().touchBegan(kFinger, view().worldToPixel(point));
}

void Rig::touchMove(Vec2 point) {
    Input::instance().touchMoved(kFinger, view().worldToPixel(point));
}

void Rig::touchUp(Vec2 point) {
    Input::instance().touchEnded(kFinger, view().worldToPixel(point));
}

}  // namespace harness
