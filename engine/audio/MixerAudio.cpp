/*
 * Runs a `Mixer` on a worker thread so that the frame thread doesn't wait for decoding. Calls
 * become closures in `m_orders`, which the worker takes in batches and runs in order; ended sounds
 * come back through `m_finished`. The mutex guards these two lists, while the mixer is left to the
 * worker until it is joined.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/audio/Mixer.h"

#include <SDL_thread.h>

#include <chrono>
#include <utility>

namespace engine {
namespace {

/// How often the worker looks for sounds that have ended, while any is playing.
constexpr std::chrono::milliseconds kPollInterval{20};

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    std::unique_ptr<Mixer> mixer = Mixer::open();
    return mixer ? std::make_unique<MixerAudio>(std::move(mixer)) : nullptr;
}

MixerAudio::MixerAudio(std::unique_ptr<Mixer> mixer) : m_mixer(std::move(mixer)), m_worker([this] { work(); }) {}

MixerAudio::~MixerAudio() {
    // Queued like any other order, so earlier ones still run first and only the worker ever
    // touches `m_closing`.
    order([this] { m_closing = true; });
    m_worker.join();
}

void MixerAudio::preload(const std::string& path) {
    order([this, path] { m_mixer->preload(path); });
}

void MixerAudio::start(int id, const std::string& path, const Playback& playback) {
    // Captures copies, because the caller's references may be gone when the worker gets here.
    order([this, id, path, playback] { m_mixer->start(id, path, playback); });
}

void MixerAudio::change(int id, const Playback& playback) {
    order([this, id, playback] { m_mixer->change(id, playback); });
}

void MixerAudio::stop(int id) {
    order([this, id] { m_mixer->stop(id); });
}

std::vector<int> MixerAudio::takeFinished() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_finished, {});
}

void MixerAudio::order(std::function<void()> task) {
    const std::lock_guard lock(m_mutex);
    m_orders.push_back(std::move(task));
    m_wake.notify_one();
}

void MixerAudio::work() {
    const auto hasOrders = [this] { return !m_orders.empty(); };
    while (!m_closing) {
        const std::vector<int> finished = m_mixer->takeFinished();
        std::deque<std::function<void()>> orders;
        {
            std::unique_lock lock(m_mutex);
            m_finished.insert(m_finished.end(), finished.begin(), finished.end());
            if (m_mixer->isPlaying()) {
                // The condition is checked before sleeping, so an order queued while the last
                // batch ran isn't missed. The timeout leads back to `takeFinished` with an empty
                // batch.
                m_wake.wait_for(lock, kPollInterval, hasOrders);
            } else {
                m_wake.wait(lock, hasOrders);
            }
            orders.swap(m_orders);
        }
        // Runs with the mutex released; otherwise a long decode would block the frame thread in
        // `order` or `takeFinished`.
        for (const auto& task : orders) task();
    }
    // SDL keeps an error text per thread, and frees it by itself only for threads of its own making.
    SDL_TLSCleanup();
}

}  // namespace engine
