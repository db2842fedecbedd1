// The native half of com.vosk.test.ContextProbe: it finds what a player would tap, and compares the frame drawn now
// with one drawn before.

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "framework/ui/Lib_UIScene.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "host/jni/JniText.h"
#include "tools/drive/runner/Inspect.h"

#include <optional>

using namespace engine;

namespace {

/// What the surface showed when `keep` was called.
std::optional<Image>& keptFrame() {
    static auto* frame = new std::optional<Image>;
    return *frame;
}

/// Draws the present state, as the first frame on a new context would, without running a frame.
Image drawFrame() {
    Director& director = Director::instance();
    director.draw();
    const Size surface = director.view().surfaceSize();
    return Renderer::instance().readPixels(static_cast<int>(surface.width), static_cast<int>(surface.height));
}

bool mapWaits() {
    const auto* map = as<GameUI_SelectLevel>(drive::currentScreen());
    return map && map->isWaiting() && drive::openDialogs().empty();
}

bool boardRests() {
    const auto* screen = as<ZUVOGUISCENEPlay>(drive::currentScreen());
    const auto* scene = screen ? as<Brelith::Lib_UIScene>(screen->parent()) : nullptr;
    return scene && drive::openDialogs().empty() && screen->awaitsMove() && scene->inputTarget() == screen;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_vosk_test_ContextProbe_isIn(JNIEnv* env, jclass, jstring place) {
    const std::string name = host::jni::toUtf8(env, place);
    if (name == "map") return mapWaits();
    if (name == "level") return boardRests();
    return drive::findInSight(name) != nullptr;
}

/// The centre of what fits the path, in pixels from the surface's top-left corner; null when nothing does.
JNIEXPORT jfloatArray JNICALL Java_com_vosk_test_ContextProbe_where(JNIEnv* env, jclass, jstring path) {
    const Node* node = drive::findInSight(host::jni::toUtf8(env, path));
    if (!node) return nullptr;
    const Vec2 pixel = Director::instance().view().worldToPixel(node->localToWorld(node->contentSize().center()));
    const jfloat point[] = {pixel.x, pixel.y};
    jfloatArray array = env->NewFloatArray(2);
    env->SetFloatArrayRegion(array, 0, 2, point);
    return array;
}

JNIEXPORT void JNICALL Java_com_vosk_test_ContextProbe_keepFrame(JNIEnv*, jclass) {
    keptFrame() = drawFrame();
}

/// How many pixels of the frame drawn now differ from the kept one; every one of them when there is none.
JNIEXPORT jint JNICALL Java_com_vosk_test_ContextProbe_differingPixels(JNIEnv*, jclass) {
    const Image frame = drawFrame();
    const std::optional<Image>& kept = keptFrame();
    if (!kept || kept->width() != frame.width() || kept->height() != frame.height()) {
        return frame.width() * frame.height();
    }
    jint differing = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) differing += frame.pixel(x, y) != kept->pixel(x, y);
    }
    return differing;
}

}  // extern "C"
