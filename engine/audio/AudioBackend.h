#pragma once

#include <string>
#include <vector>

namespace engine {

/// How a sound is to be played at the moment.
struct Playback {
    bool loop = false;
    bool paused = false;
    float volume = 1;
};

/// What makes the sounds of `Audio` heard. Called on the frame thread, with full paths; no call may wait long.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preload(const std::string& path) = 0;
    virtual void start(int id, const std::string& path, const Playback& playback) = 0;
    virtual void change(int id, const Playback& playback) = 0;
    virtual void stop(int id) = 0;
    /// The sounds that ended by themselves, or could not be decoded, since the last call.
    virtual std::vector<int> takeFinished() = 0;
};

}  // namespace engine
