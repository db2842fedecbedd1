/*
 * Passes each request to the Java player and polls it once a frame until it reports the end. The
 * flag is set before `onVideoFinished` runs, and from then on `update` returns early, so the
 * call-back can't come twice.
 */
#include "framework/ui/Lib_AudioViewLayer.h"

#include "engine/bridge/Java.h"

using namespace engine;

namespace Brelith {
namespace {

constexpr const char* kPlayer = "com/Brelith/view/PlayVideo";
constexpr int kFinished = 1;

}  // namespace

Lib_AudioViewLayer::~Lib_AudioViewLayer() {
    java::callInstance(kPlayer, "skipVideo", "()V");
}

bool Lib_AudioViewLayer::init() {
    if (!Lib_UILayer::init()) return false;
    scheduleUpdate();
    return true;
}

void Lib_AudioViewLayer::update(float /*dt*/) {
    if (m_isFinished) return;
    m_isFinished = java::callInstance<int>(kPlayer, "isVideoFinished", "()I") == kFinished;
    if (m_isFinished) onVideoFinished();
}

void Lib_AudioViewLayer::playAudio(std::string path) {
    // The signature stands for one Java string and no result.
    java::callInstance(kPlayer, "playVideo", "(Ljava/lang/String;)V", {std::move(path)});
}

void Lib_AudioViewLayer::playNetAudio(std::string url) {
    java::callInstance(kPlayer, "playNetVideo", "(Ljava/lang/String;)V", {std::move(url)});
}

}  // namespace Brelith
