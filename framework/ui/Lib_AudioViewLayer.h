#pragma once

#include <string>

#include "framework/ui/Lib_UILayer.h"

namespace Brelith {

/// Has the Java side show a video, and waits for its end. Destroying it skips the video.
class Lib_AudioViewLayer : public Lib_UILayer {
public:
    ~Lib_AudioViewLayer() override;
    bool init() override;
    void update(float dt) override;

    virtual void playAudio(std::string path);
    virtual void playNetAudio(std::string url);
    /// Called once in a layer's life, when the player reports the end.
    virtual void onVideoFinished() = 0;

private:
    bool m_isFinished = false;
};

}  // namespace Brelith
