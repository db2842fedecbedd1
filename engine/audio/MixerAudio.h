#pragma once

#include "engine/audio/AudioBackend.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class Mixer;

/// The sound card. Decoding takes longer than a frame has to spare and locks the mixer meanwhile, so every call only
/// queues an order for a worker thread, which owns the `Mixer`.
class MixerAudio : public AudioBackend {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<MixerAudio> open();
    explicit MixerAudio(std::unique_ptr<Mixer> mixer);
    ~MixerAudio() override;

    void preload(const std::string& path) override;
    void start(int id, const std::string& path, const Playback& playback) override;
    void change(int id, const Playback& playback) override;
    void stop(int id) override;
    std::vector<int> takeFinished() override;

private:
    void order(std::function<void()> task);
    void work();

    std::unique_ptr<Mixer> m_mixer;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_orders;
    std::vector<int> m_finished;
    bool m_closing = false;
    std::thread m_worker;
};

}  // namespace engine
