#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>

namespace engine {

/// Silence: every sound that is neither looping nor paused is over at the frame's end.
class NullAudio : public AudioBackend {
public:
    void preload(const std::string&) override {}
    void start(int id, const std::string&, const Playback& playback) override { m_sounds[id] = playback; }
    void change(int id, const Playback& playback) override { m_sounds[id] = playback; }
    void stop(int id) override { m_sounds.erase(id); }

    std::vector<int> takeFinished() override {
        std::vector<int> finished;
        for (const auto& [id, playback] : m_sounds) {
            if (!playback.loop && !playback.paused) finished.push_back(id);
        }
        for (const int id : finished) stop(id);
        return finished;
    }

private:
    std::map<int, Playback> m_sounds;
};

}  // namespace engine
