#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>

struct Mix_Chunk;

namespace engine {

/// The open sound device. Short files are decoded once and played from memory; one long file at a time is streamed.
/// Its calls may wait for a decoder, and must come from one thread at a time.
class Mixer {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> open();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void preload(const std::string& path);
    void start(int id, const std::string& path, const Playback& playback);
    void change(int id, const Playback& playback);
    void stop(int id);
    std::vector<int> takeFinished();
    /// True while a sound may reach its end without a further call.
    bool isPlaying() const;

    class Sound;

private:
    Mixer();

    Mix_Chunk* decoded(const std::string& path);
    std::unique_ptr<Sound> startSound(const std::string& path, const Playback& playback);

    std::map<std::string, Mix_Chunk*> m_chunks;
    std::map<int, std::unique_ptr<Sound>> m_sounds;
    std::vector<int> m_finished;
};

}  // namespace engine
