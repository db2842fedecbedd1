#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "framework/core/Lib_ConfigTable.h"
#include "framework/core/Lib_Singleton.h"

namespace Brelith {

/// Starts and stops all audio: one piece of music and any number of effects, each kind at its own volume.
/// The play operations answer an audio id, or kNoSound. The names "" and "*" play nothing.
class Lib_MusicManager : public Lib_Singleton<Lib_MusicManager> {
public:
    using FinishCallback = std::function<void(int audioId, const std::string& path)>;

    static constexpr int kNoSound = -1;
    /// The directory for plain file names.
    static inline const std::string m_sDefaultString;

    /// Stops the music that was playing.
    int VELDRIM_playKjhgfdMusic(const std::string& name, bool loop = true,
                                const std::string& directory = m_sDefaultString);
    int VELDRIM_playKjhgfdEffect(const std::string& name, bool loop = false,
                                 const std::string& directory = m_sDefaultString);

    /// Builds the table of ids, once. `table` is tab-separated text, or the name of such a file; its first column
    /// holds the ids and its column "res" the file names within `directory`.
    void VELDRIM_initKjhgfdMusicData(const std::string& table, const std::string& directory);
    void VELDRIM_loadKjhgfdMusic(int id);
    int VELDRIM_playKjhgfdMusic(int id, bool loop);
    int VELDRIM_playKjhgfdEffect(int id, bool loop);
    int VELDRIM_playKjhgfdEffect(int id, bool loop, FinishCallback onFinish);

    // For call-back actions. Music loops, effects play once.
    void VELDRIM_playKjhgfdMusicActionWithID(int id) { VELDRIM_playKjhgfdMusic(id, true); }
    void VELDRIM_playKjhgfdMusicActionWithName(const std::string& name) { VELDRIM_playKjhgfdMusic(name); }
    void VELDRIM_playKjhgfdEffectActionWithID(int id) { VELDRIM_playKjhgfdEffect(id, false); }
    void VELDRIM_playKjhgfdEffectActionWithName(const std::string& name) { VELDRIM_playKjhgfdEffect(name); }

    void VELDRIM_stopKjhgfdMusic();
    void VELDRIM_stopKjhgfdEffect(int audioId);
    void VELDRIM_stopKjhgfdAllEffects();

    // While a channel is paused, what starts on it starts paused.
    void VELDRIM_pauseKjhgfdMusic();
    /// The music loops from then on.
    void VELDRIM_resumeKjhgfdMusic();
    void VELDRIM_pauseKjhgfdEffect();
    /// Lets new effects play. Paused ones are out of date by now, and stay paused.
    void VELDRIM_resumeKjhgfdEffect() { m_isEffectOn = true; }
    void VELDRIM_pauseKjhgfdAll();
    void VELDRIM_resumeKjhgfdAll();
    void VELDRIM_enterKjhgfdBackground() { VELDRIM_pauseKjhgfdAll(); }
    void VELDRIM_enterKjhgfdForeground() { VELDRIM_resumeKjhgfdAll(); }

    /// From 0 to 1; a negative volume is ignored. It also reaches what is playing.
    void VELDRIM_setKjhgfdMusicVolume(float volume);
    void VELDRIM_setKjhgfdEffectVolume(float volume);
    float VELDRIM_getKjhgfdMusicVolume() const { return m_musicVolume; }
    float VELDRIM_getKjhgfdEffectVolume() const { return m_effectVolume; }

private:
    /// Empty for an unknown id.
    std::string nameOf(int id) const;

    bool m_bIsMusicOn = true;
    bool m_isEffectOn = true;
    std::optional<Lib_ConfigTable> m_idTable;
    std::string m_directory;
    float m_musicVolume = 1;
    float m_effectVolume = 1;
    int m_musicId = kNoSound;
    std::set<int> m_effectIds;
};

}  // namespace Brelith
