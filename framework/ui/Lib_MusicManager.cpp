/*
 * Plays music and effects through Audio, by file name or by an id that a table turns into a name.
 * The id overloads look up the name and hand it to the name overloads, which share one start step.
 * The manager remembers the latest music id and a set of effect ids, and its stop, pause and
 * volume calls work on those. Until VELDRIM_initKjhgfdMusicData has run, an id gives an empty name
 * and so plays nothing.
 */
#include "framework/ui/Lib_MusicManager.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "framework/core/Lib_ExcelParser.h"
#include "framework/core/Lib_StringTools.h"

using engine::Audio;

namespace Brelith {

namespace {

bool isSilence(const std::string& name) {
    return name.empty() || name == "*";
}

std::string pathOf(const std::string& name, const std::string& directory) {
    return directory.empty() ? name : directory + '/' + name;
}

// Plays first and pauses afterwards if the channel is off, so that the caller still gets the id
// that Audio gave.
int start(const std::string& name, bool loop, const std::string& directory, float volume, bool isChannelOn) {
    const int audioId = Audio::instance().play(pathOf(name, directory), loop, volume);
    if (!isChannelOn) Audio::instance().pause(audioId);
    return audioId;
}

}  // namespace

int Lib_MusicManager::VELDRIM_playKjhgfdMusic(const std::string& name, bool loop, const std::string& directory) {
    if (isSilence(name)) return kNoSound;
    // Silence has returned by now, so a request for "" or "*" leaves the current music running.
    VELDRIM_stopKjhgfdMusic();
    m_musicId = start(name, loop, directory, m_musicVolume, m_bIsMusicOn);
    return m_musicId;
}

int Lib_MusicManager::VELDRIM_playKjhgfdEffect(const std::string& name, bool loop, const std::string& directory) {
    if (isSilence(name)) return kNoSound;
    // A long session plays tens of thousands of effects, so those that are over are forgotten.
    std::erase_if(m_effectIds, [](int audioId) { return !Audio::instance().voice(audioId); });
    const int audioId = start(name, loop, directory, m_effectVolume, m_isEffectOn);
    m_effectIds.insert(audioId);
    return audioId;
}

void Lib_MusicManager::VELDRIM_initKjhgfdMusicData(const std::string& table, const std::string& directory) {
    // A second call changes nothing, not even the directory.
    if (m_idTable) return;
    m_directory = directory;
    m_idTable.emplace();

    Lib_ExcelParser cells;
    // A line break is what tells text from a file name, so a table given as text must hold at
    // least one.
    if (Lib_StringTools::VELDRIM_isKjhgfdContain(table, "\n")) {
        cells.parseText(table);
    } else {
        cells.VELDRIM_parserKjhgfd(table);
    }
    for (unsigned column = 0; column < cells.VELDRIM_getKjhgfdColumnCount(); ++column) {
        if (!Lib_StringTools::VELDRIM_isKjhgfdEqual(cells[0][column], "res", true)) continue;
        // Row 0 holds the headings, so the data starts at row 1.
        for (unsigned row = 1; row < cells.VELDRIM_getKjhgfdRowCount(); ++row) {
            m_idTable->VELDRIM_setKjhgfdString(cells[row][0], cells[row][column]);
        }
    }
}

void Lib_MusicManager::VELDRIM_loadKjhgfdMusic(int id) {
    if (const std::string name = nameOf(id); !isSilence(name)) Audio::instance().preload(pathOf(name, m_directory));
}

int Lib_MusicManager::VELDRIM_playKjhgfdMusic(int id, bool loop) {
    return VELDRIM_playKjhgfdMusic(nameOf(id), loop, m_directory);
}

int Lib_MusicManager::VELDRIM_playKjhgfdEffect(int id, bool loop) {
    return id < 0 ? kNoSound : VELDRIM_playKjhgfdEffect(nameOf(id), loop, m_directory);
}

int Lib_MusicManager::VELDRIM_playKjhgfdEffect(int id, bool loop, FinishCallback onFinish) {
    const int audioId = VELDRIM_playKjhgfdEffect(id, loop);
    // The callback is attached once the sound has its id; if nothing plays, it is dropped without
    // being called.
    if (audioId != kNoSound) Audio::instance().setFinishCallback(audioId, std::move(onFinish));
    return audioId;
}

void Lib_MusicManager::VELDRIM_stopKjhgfdMusic() {
    Audio::instance().stop(m_musicId);
}

void Lib_MusicManager::VELDRIM_stopKjhgfdEffect(int audioId) {
    Audio::instance().stop(audioId);
}

void Lib_MusicManager::VELDRIM_stopKjhgfdAllEffects() {
    for (const int audioId : m_effectIds) Audio::instance().stop(audioId);
}

void Lib_MusicManager::VELDRIM_pauseKjhgfdMusic() {
    if (std::exchange(m_bIsMusicOn, false)) Audio::instance().pause(m_musicId);
}

void Lib_MusicManager::VELDRIM_resumeKjhgfdMusic() {
    // Returns if the channel was on already, so that music started without a loop does not become
    // one through a needless resume.
    if (std::exchange(m_bIsMusicOn, true)) return;
    Audio::instance().resume(m_musicId);
    Audio::instance().setLoop(m_musicId, true);
}

void Lib_MusicManager::VELDRIM_pauseKjhgfdEffect() {
    // The exchange yields the old state, so a repeated pause does not go through the effects
    // again.
    if (!std::exchange(m_isEffectOn, false)) return;
    for (const int audioId : m_effectIds) Audio::instance().pause(audioId);
}

void Lib_MusicManager::VELDRIM_pauseKjhgfdAll() {
    Audio::instance().pauseAll();
}

void Lib_MusicManager::VELDRIM_resumeKjhgfdAll() {
    Audio::instance().resumeAll();
}

void Lib_MusicManager::VELDRIM_setKjhgfdMusicVolume(float volume) {
    // A negative value leaves the stored volume, which is then sent to the music once more.
    if (volume >= 0) m_musicVolume = volume;
    Audio::instance().setVolume(m_musicId, m_musicVolume);
}

void Lib_MusicManager::VELDRIM_setKjhgfdEffectVolume(float volume) {
    if (volume >= 0) m_effectVolume = volume;
    for (const int audioId : m_effectIds) Audio::instance().setVolume(audioId, m_effectVolume);
}

std::string Lib_MusicManager::nameOf(int id) const {
    return m_idTable ? m_idTable->VELDRIM_getKjhgfdString(id) : "";
}

}  // namespace Brelith
