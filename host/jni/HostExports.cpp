// The native methods of com.vosk.host.NativeHost, which documents them, and the library's load hook.

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/io/Store.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "host/common/GameHost.h"
#include "host/jni/JniBackend.h"
#include "host/jni/JniText.h"

using namespace engine;
using host::GameHost;
using host::jni::toUtf8;

namespace {

// The action numbers that Java must pass to touch. They are not those of Android's MotionEvent,
// where up is 1 and move is 2.
enum TouchAction : jint { TouchDown = 0, TouchMove = 1, TouchUp = 2, TouchCancel = 3 };

/// Made when the library is loaded, and never destroyed: Java's threads may call in until the process is gone.
GameHost* g_host = nullptr;
// The same object that JNI_OnLoad gives to the bridge, not owned here. It is kept by its own type
// because takeMissingMethods is asked of it directly.
host::jni::JniBackend* g_backend = nullptr;
// Set only by a launch that succeeded, so a failed one may be tried again. Until then frames and
// background changes are ignored.
bool g_isLaunched = false;

// The settings go first, and a fault in them leaves the folders unopened. Empty settings are
// skipped, and nothing can be configured once the game runs.
std::optional<std::string> configure(const std::string& assets, const std::string& data, const std::string& settings) {
    if (g_isLaunched) return "The game is already running";
    if (!settings.empty()) {
        if (auto error = Settings::instance().apply(settings)) return error;
    }
    return GameHost::openFolders(assets, data);
}

std::optional<std::string> launch(Size pixels) {
    if (g_isLaunched) return "The game is already running";
    if (pixels.isEmpty()) return "The surface has no size";
    Audio::instance().openDevice();
    auto error = g_host->launch(pixels);
    // No error means that the game is running.
    g_isLaunched = !error;
    return error;
}

// Null tells Java that all went well; otherwise it gets the reason as text.
jstring toJava(JNIEnv* env, const std::optional<std::string>& error) {
    return error ? host::jni::toJava(env, *error) : nullptr;
}

}  // namespace

extern "C" {

// The JVM runs this while it loads the library, before it calls the native methods below, so they
// can use both pointers without a check. The result is the JNI version that the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    const auto backend = std::make_shared<host::jni::JniBackend>(machine);
    g_backend = backend.get();
    java::setBackend(backend);
    g_host = new GameHost;
    return JNI_VERSION_1_6;
}

JNIEXPORT jstring JNICALL Java_com_vosk_host_NativeHost_configure(JNIEnv* env, jclass, jstring assets, jstring data,
                                                                  jstring package, jstring settings) {
    // The package path is in place before the folders are opened.
    Files::instance().setPackagePath(toUtf8(env, package));
    return toJava(env, configure(toUtf8(env, assets), toUtf8(env, data), toUtf8(env, settings)));
}

JNIEXPORT jstring JNICALL Java_com_vosk_host_NativeHost_launch(JNIEnv* env, jclass, jint width, jint height) {
    return toJava(env, launch({width, height}));
}

JNIEXPORT void JNICALL Java_com_vosk_host_NativeHost_surfaceCreated(JNIEnv*, jclass) {
    Renderer::instance().useGles();
}

JNIEXPORT void JNICALL Java_com_vosk_host_NativeHost_surfaceChanged(JNIEnv*, jclass, jint width, jint height) {
    // A size without area is ignored, and the view keeps its last one.
    if (width > 0 && height > 0) Director::instance().view().setSurfaceSize({width, height});
}

JNIEXPORT void JNICALL Java_com_vosk_host_NativeHost_surfaceDestroyed(JNIEnv*, jclass) {
    // The context is still current: what was drawn into textures is read back, for the next one to show.
    Renderer::instance().useNull(Renderer::Drawn::Kept);
}

JNIEXPORT void JNICALL Java_com_vosk_host_NativeHost_frame(JNIEnv*, jclass) {
    if (g_isLaunched) Director::instance().runFrame();
}

// An unknown action matches no case and is ignored. A cancelled touch needs only its id, so its
// position is dropped.
JNIEXPORT void JNICALL Java_com_vosk_host_NativeHost_touch(JNIEnv*, jclass, jint action, jint id, jfloat x, jfloat y) {
    Input& input = Input::instance();
    switch (action) {
        case TouchDown: return input.touchBegan(id, {x, y});
        case TouchMove: return input.touchMoved(id, {x, y});
        case TouchUp: return input.touchEnded(id, {x, y});
        case TouchCancel: return input.touchCancelled(id);
    }
}

// The number is cast unchecked, so Java must use the numbering of the engine's Key.
JNIEXPORT void JNICALL Java_com_vosk_host_NativeHost_key(JNIEnv*, jclass, jint key, jboolean pressed) {
    if (pressed) return Input::instance().keyPressed(static_cast<Key>(key));
    Input::instance().keyReleased(static_cast<Key>(key));
}

JNIEXPORT void JNICALL Java_com_vosk_host_NativeHost_setInBackground(JNIEnv*, jclass, jboolean inBackground) {
    if (g_isLaunched) g_host->setInBackground(inBackground);
}

// Taking empties the list, so the next call reports only what was found missing since. Each name
// ends with a line break, and the text is empty when nothing is missing.
JNIEXPORT jstring JNICALL Java_com_vosk_host_NativeHost_takeMissingMethods(JNIEnv* env, jclass) {
    std::string lines;
    for (const std::string& method : g_backend->takeMissingMethods()) lines += method + '\n';
    return host::jni::toJava(env, lines);
}

// The game quits before the flush, so that what it stores on the way out still reaches the disk.
// Without a launch, only the store and the audio device are dealt with.
JNIEXPORT void JNICALL Java_com_vosk_host_NativeHost_shutDown(JNIEnv*, jclass) {
    if (g_isLaunched) g_host->quit();
    Store::instance().flush();
    Audio::instance().closeDevice();
}

}  // extern "C"
