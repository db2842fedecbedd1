#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
constexpr int kForEver = -1;
constexpr int kNoChannel = -1;
/// Larger files are music: decoding one whole would take tens of megabytes and silence the device meanwhile.
constexpr std::uintmax_t kMostDecodedFileBytes = std::uintmax_t{128} << 10;

/// The mixer library and the decoders that it brings, a sixth of the game's libraries, are loaded when the device is
/// opened: linked to the game, they were all bound before its first frame, and every library in the global scope slows
/// the loading of the graphics driver.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_GroupChannel) groupChannel = nullptr;
    decltype(&Mix_GroupChannels) groupChannels = nullptr;
    decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
};

/// Null when the library can't be loaded.
const MixerLibrary* loadMixer() {
    const SharedLibrary library("libSDL2_mixer-2.0.so.0");
    static MixerLibrary mix;
    const bool found =
        library.find("Mix_OpenAudio", mix.openAudio) && library.find("Mix_CloseAudio", mix.closeAudio) &&
        library.find("Mix_Quit", mix.quit) && library.find("Mix_AllocateChannels", mix.allocateChannels) &&
        library.find("Mix_LoadWAV_RW", mix.loadWav) && library.find("Mix_FreeChunk", mix.freeChunk) &&
        library.find("Mix_LoadMUS", mix.loadMusic) && library.find("Mix_FreeMusic", mix.freeMusic) &&
        library.find("Mix_GroupChannel", mix.groupChannel) && library.find("Mix_GroupChannels", mix.groupChannels) &&
        library.find("Mix_GroupAvailable", mix.groupAvailable) && library.find("Mix_PlayChannel", mix.playChannel) &&
        library.find("Mix_HaltChannel", mix.haltChannel) && library.find("Mix_Playing", mix.playing) &&
        library.find("Mix_Volume", mix.volume) && library.find("Mix_Pause", mix.pause) &&
        library.find("Mix_Resume", mix.resume) && library.find("Mix_PlayMusic", mix.playMusic) &&
        library.find("Mix_PlayingMusic", mix.playingMusic) && library.find("Mix_VolumeMusic", mix.volumeMusic) &&
        library.find("Mix_PauseMusic", mix.pauseMusic) && library.find("Mix_ResumeMusic", mix.resumeMusic);
    return found ? &mix : nullptr;
}

/// Loaded once, by the first thread to open the device; every call after that comes from the mixer's own thread.
const MixerLibrary* mixerLibrary() {
    static const MixerLibrary* const loaded = loadMixer();
    return loaded;
}

/// Only called once `mixerLibrary` has answered.
const MixerLibrary& mix() {
    return *mixerLibrary();
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool isLong(const std::string& path) {
    std::error_code error;
    return std::filesystem::file_size(path, error) > kMostDecodedFileBytes && !error;
}

}  // namespace

/// One play of a file, which stops when this goes. The mixer loops without a gap, but only when told so at the start,
/// so a sound whose loop flag changes starts over.
class Mixer::Sound {
public:
    virtual ~Sound() = default;
    virtual bool isOver() const = 0;
    virtual bool isStream() const = 0;
    bool isPaused() const { return m_playback.paused; }

    void begin(const Playback& playback) {
        m_playback = playback;
        setVolume(mixerVolume(playback.volume));
        play(playback.loop ? kForEver : 0);
        setPaused(playback.paused);
    }

    void change(const Playback& playback) {
        if (playback.loop != m_playback.loop) return begin(playback);
        m_playback = playback;
        setVolume(mixerVolume(playback.volume));
        setPaused(playback.paused);
    }

private:
    virtual void play(int loops) = 0;
    virtual void setVolume(int volume) = 0;
    virtual void setPaused(bool paused) = 0;

    Playback m_playback;
};

namespace {

class ChannelSound : public Mixer::Sound {
public:
    ChannelSound(int channel, Mix_Chunk* chunk) : m_channel(channel), m_chunk(chunk) {
        // A tagged channel stays ours even after the sound has run out, until its end has been reported.
        mix().groupChannel(m_channel, kTaken);
    }
    ~ChannelSound() override {
        mix().haltChannel(m_channel);
        mix().groupChannel(m_channel, kFree);
    }

    static int freeChannel() { return mix().groupAvailable(kFree); }
    static void freeAllChannels() { mix().groupChannels(0, kChannels - 1, kFree); }

    bool isOver() const override { return mix().playing(m_channel) == 0; }
    bool isStream() const override { return false; }

private:
    static constexpr int kFree = 0;
    static constexpr int kTaken = 1;

    void play(int loops) override { mix().playChannel(m_channel, m_chunk, loops); }
    void setVolume(int volume) override { mix().volume(m_channel, volume); }
    void setPaused(bool paused) override { paused ? mix().pause(m_channel) : mix().resume(m_channel); }

    int m_channel;
    Mix_Chunk* m_chunk;
};

class StreamSound : public Mixer::Sound {
public:
    explicit StreamSound(Mix_Music* music) : m_music(music) {}
    ~StreamSound() override { mix().freeMusic(m_music); }

    bool isOver() const override { return mix().playingMusic() == 0; }
    bool isStream() const override { return true; }

private:
    void play(int loops) override { mix().playMusic(m_music, loops); }
    void setVolume(int volume) override { mix().volumeMusic(volume); }
    void setPaused(bool paused) override { paused ? mix().pauseMusic() : mix().resumeMusic(); }

    Mix_Music* m_music;
};

/// The sound library's error call-back: C's variadic form, as it is declared there.
using SoundErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                   ...);

void ignoreSoundError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card the system's sound library writes eight lines to the terminal while SDL looks for a device,
/// before the game's own warning says the same in one. Its messages are silenced, for the whole run: SDL opens the same
/// library, already loaded.
void silenceSoundLibrary() {
    const SharedLibrary library("libasound.so.2");
    int (*setErrorHandler)(SoundErrorHandler) = nullptr;
    if (library.find("snd_lib_error_set_handler", setErrorHandler)) setErrorHandler(ignoreSoundError);
}

}  // namespace

Mixer::Mixer() = default;

std::unique_ptr<Mixer> Mixer::open() {
    if (!mixerLibrary()) return nullptr;
    silenceSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (mix().openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix().allocateChannels(kChannels);
    ChannelSound::freeAllChannels();
    // The mixer marks a pause with the tick count, so a pause within the first millisecond would be no pause at all.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    m_sounds.clear();
    for (const auto& [path, chunk] : m_chunks) mix().freeChunk(chunk);
    mix().closeAudio();
    mix().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::decoded(const std::string& path) {
    const auto [entry, isNew] = m_chunks.try_emplace(path);
    if (isNew) {
        // Left to close the file itself, the mixer forgets to when the file is cut short.
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        entry->second = file ? mix().loadWav(file, 0) : nullptr;
        if (file) SDL_RWclose(file);
        if (!entry->second) log::warning("Can't decode %s: %s", path.c_str(), Mix_GetError());
    }
    return entry->second;
}

void Mixer::preload(const std::string& path) {
    if (!isLong(path)) decoded(path);
}

std::unique_ptr<Mixer::Sound> Mixer::startSound(const std::string& path, const Playback& playback) {
    const bool streaming = std::ranges::any_of(m_sounds, [](const auto& entry) { return entry.second->isStream(); });
    std::unique_ptr<Sound> sound;
    if (Mix_Music* music = !streaming && isLong(path) ? mix().loadMusic(path.c_str()) : nullptr) {
        sound = std::make_unique<StreamSound>(music);
    } else {
        Mix_Chunk* chunk = decoded(path);
        const int channel = ChannelSound::freeChannel();
        if (!chunk || channel == kNoChannel) return nullptr;
        sound = std::make_unique<ChannelSound>(channel, chunk);
    }
    sound->begin(playback);
    return sound;
}

void Mixer::start(int id, const std::string& path, const Playback& playback) {
    if (std::unique_ptr<Sound> sound = startSound(path, playback)) {
        m_sounds.emplace(id, std::move(sound));
    } else {
        m_finished.push_back(id);
    }
}

void Mixer::change(int id, const Playback& playback) {
    if (const auto found = m_sounds.find(id); found != m_sounds.end()) found->second->change(playback);
}

void Mixer::stop(int id) {
    m_sounds.erase(id);
}

std::vector<int> Mixer::takeFinished() {
    for (const auto& [id, sound] : m_sounds) {
        if (sound->isOver()) m_finished.push_back(id);
    }
    for (const int id : m_finished) stop(id);
    return std::exchange(m_finished, {});
}

bool Mixer::isPlaying() const {
    return std::ranges::any_of(m_sounds, [](const auto& entry) { return !entry.second->isPaused(); });
}

}  // namespace engine
