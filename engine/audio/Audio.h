#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioBackend;

/// Plays sound files, each play under an id of its own. One per process; frame thread only.
///
/// Ids are never reused, and one whose sound is over is ignored by every operation. No call waits for a decoder. It
/// starts on the silent back end, where a sound that doesn't loop ends with the frame.
class Audio {
public:
    static constexpr int kInvalidId = -1;
    using FinishCallback = std::function<void(int id, const std::string& name)>;

    static Audio& instance();

    /// Switches to the sound card, where the sounds that are playing start over. Without one, it answers false and the
    /// game runs on silent.
    bool openDevice();
    /// Stops everything and switches to `backend`.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// Stops everything and goes back to silence.
    void closeDevice();

    /// Looks `name` up among the assets. Volumes run from 0 to 1. Gives `kInvalidId` when the file is missing.
    int play(const std::string& name, bool loop = false, float volume = 1);
    /// Decodes a file ahead of its first play.
    void preload(const std::string& name);

    void stop(int id);
    void pause(int id);
    void resume(int id);
    void setVolume(int id, float volume);
    void setLoop(int id, bool loop);
    /// Called when the sound reaches its end, but not when it is stopped.
    void setFinishCallback(int id, FinishCallback callback);

    void stopAll();
    void pauseAll();
    void resumeAll();

    /// A sound that has started and is not over.
    struct Voice {
        std::string name;
        bool loop = false;
        bool paused = false;
        float volume = 1;
        FinishCallback onFinish;
    };
    /// Null when the sound is over.
    const Voice* voice(int id) const;
    const std::map<int, Voice>& voices() const { return m_voices; }

    /// Is told of every sound that starts.
    void setPlayObserver(std::function<void(const std::string& name)> observer) { m_onPlay = std::move(observer); }

private:
    Audio();
    ~Audio();

    template <typename Change>
    void change(int id, Change apply);
    void retireFinishedVoices();
    const std::string& findSound(const std::string& name);

    std::unique_ptr<AudioBackend> m_backend;
    std::map<int, Voice> m_voices;
    std::map<std::string, std::string> m_paths;
    std::function<void(const std::string&)> m_onPlay;
    int m_nextId = 0;
};

}  // namespace engine
