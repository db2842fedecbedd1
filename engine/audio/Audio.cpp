/*
 * Keeps the record of the sounds in play and leaves making them heard to a replaceable back end.
 * Playing, changing or stopping a sound updates `m_voices` first and then tells the back end,
 * under the same id. At the frame's end the ids that the back end reports as finished are
 * collected, their voices removed and their callbacks run.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MixerAudio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/FrameEnd.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace engine {
namespace {

float clampVolume(float volume) {
    // NaN fails the comparison and so becomes 0, like a negative volume; 1.7 becomes 1.
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

Playback playbackOf(const Audio::Voice& voice) {
    return {voice.loop, voice.paused, voice.volume};
}

}  // namespace

Audio::Audio() : m_backend(std::make_unique<NullAudio>()) {
    onFrameEnd([this] { retireFinishedVoices(); });
}

Audio::~Audio() = default;

Audio& Audio::instance() {
    // Never deleted, so the `this` held by the frame-end callback stays valid until the process
    // ends.
    static auto* audio = new Audio;
    return *audio;
}

bool Audio::openDevice() {
    // The device may be opened a few frames into the game: what plays by then goes on playing there.
    for (const auto& [id, voice] : m_voices) m_backend->stop(id);
    // A device that is open already is closed before another is.
    m_backend = std::make_unique<NullAudio>();
    std::unique_ptr<MixerAudio> device = MixerAudio::open();
    const bool opened = device != nullptr;
    if (opened) {
        m_backend = std::move(device);
    } else {
        log::warning("There is no sound card; the game runs silent");
    }
    // Ids, callbacks and current settings survive the switch because `m_voices` was left alone. On
    // the silent back end, sounds that neither loop nor are paused then finish at the next frame's
    // end.
    for (const auto& [id, voice] : m_voices) m_backend->start(id, findSound(voice.name), playbackOf(voice));
    return opened;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old back end must get the stops, as the new one knows none of these ids. No finish
    // callback runs.
    stopAll();
    m_backend = std::move(backend);
}

void Audio::closeDevice() {
    setBackend(std::make_unique<NullAudio>());
}

/// A cascade plays dozens of sounds a second, and looking for one asks the disk once per search path.
const std::string& Audio::findSound(const std::string& name) {
    // The reference outlives later insertions, since a map doesn't move its entries. An empty path
    // means not found, so a missing file is looked for, and logged, again at the next call.
    std::string& path = m_paths[name];
    if (path.empty()) path = Files::instance().resolve(name);
    if (path.empty()) log::missingAsset("sound", name);
    return path;
}

int Audio::play(const std::string& name, bool loop, float volume) {
    const std::string& path = findSound(name);
    if (path.empty()) return kInvalidId;

    const int id = m_nextId++;
    const Voice& voice = m_voices[id] = Voice{name, loop, false, clampVolume(volume), {}};
    m_backend->start(id, path, playbackOf(voice));
    if (m_onPlay) m_onPlay(name);
    return id;
}

void Audio::preload(const std::string& name) {
    if (const std::string& path = findSound(name); !path.empty()) m_backend->preload(path);
}

template <typename Change>
void Audio::change(int id, Change apply) {
    const auto found = m_voices.find(id);
    // Without this return, `NullAudio::change` would create an entry for a sound that is already
    // over.
    if (found == m_voices.end()) return;
    apply(found->second);
    m_backend->change(id, playbackOf(found->second));
}

void Audio::stop(int id) {
    if (m_voices.erase(id) > 0) m_backend->stop(id);
}

void Audio::pause(int id) {
    change(id, [](Voice& voice) { voice.paused = true; });
}

void Audio::resume(int id) {
    change(id, [](Voice& voice) { voice.paused = false; });
}

void Audio::setVolume(int id, float volume) {
    change(id, [volume](Voice& voice) { voice.volume = clampVolume(volume); });
}

void Audio::setLoop(int id, bool loop) {
    change(id, [loop](Voice& voice) { voice.loop = loop; });
}

void Audio::setFinishCallback(int id, FinishCallback callback) {
    if (const auto found = m_voices.find(id); found != m_voices.end()) found->second.onFinish = std::move(callback);
}

void Audio::stopAll() {
    while (!m_voices.empty()) stop(m_voices.begin()->first);
}

void Audio::pauseAll() {
    for (const auto& [id, voice] : m_voices) pause(id);
}

void Audio::resumeAll() {
    for (const auto& [id, voice] : m_voices) resume(id);
}

const Audio::Voice* Audio::voice(int id) const {
    const auto found = m_voices.find(id);
    return found == m_voices.end() ? nullptr : &found->second;
}

void Audio::retireFinishedVoices() {
    for (const int id : m_backend->takeFinished()) {
        // The id may belong to a sound stopped after the worker reported it; then the node is
        // empty and is skipped. Taking the voice out first lets the callback play or stop sounds
        // freely.
        const auto entry = m_voices.extract(id);
        if (entry && entry.mapped().onFinish) entry.mapped().onFinish(id, entry.mapped().name);
    }
}

}  // namespace engine
