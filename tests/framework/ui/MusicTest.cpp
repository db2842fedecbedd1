/*
 * Plays sounds through the shared music manager and looks up the resulting ids in the audio engine
 * to see what is really playing. Music and effects are two channels with their own volume, pause
 * and stop, and most checks change one channel while a sound on the other shows that it was left
 * alone. A lookup gives null once a sound has stopped.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "framework/ui/Lib_MusicManager.h"
#include "tests/support/EngineTest.h"

using namespace Brelith;
using engine::Audio;

namespace {

class Music : public EngineTest {
public:
    Music() {
        // The names must exist as assets before a test plays them; the content is a mere
        // placeholder.
        for (const char* file : {"a.mp3", "b.mp3", "jingles/win.mp3"}) assets.write(file, "sound");
    }
    static const Audio::Voice* voice(int id) { return Audio::instance().voice(id); }

    Lib_MusicManager& player = *Lib_MusicManager::getInstance();
};

}  // namespace

TEST_F(Music, NewMusicStopsTheOldButSilenceDoesNot) {
    const int first = player.VELDRIM_playKjhgfdMusic("a.mp3");
    const int effect = player.VELDRIM_playKjhgfdEffect("a.mp3");
    // Names that mean silence return -1 and leave the current music running. So does an id when no
    // table has been loaded.
    for (const char* name : {"", "*"}) EXPECT_EQ(player.VELDRIM_playKjhgfdMusic(name), -1);
    EXPECT_EQ(player.VELDRIM_playKjhgfdMusic(3, true), -1);
    EXPECT_TRUE(voice(first));

    const int second = player.VELDRIM_playKjhgfdMusic("b.mp3");
    EXPECT_FALSE(voice(first));
    EXPECT_TRUE(voice(effect));
    player.VELDRIM_stopKjhgfdAllEffects();
    EXPECT_FALSE(voice(effect));
    EXPECT_TRUE(voice(second));
}

TEST_F(Music, AVolumeReachesWhatPlaysAndWhatFollowsOnItsChannelOnly) {
    const int music = player.VELDRIM_playKjhgfdMusic("a.mp3");
    const int looping = player.VELDRIM_playKjhgfdEffect("b.mp3", true);
    step();
    player.VELDRIM_playKjhgfdEffect("b.mp3");
    player.VELDRIM_setKjhgfdEffectVolume(0);
    // A negative volume must not disturb the 0 set before it, neither for the looping effect nor
    // for one started later.
    player.VELDRIM_setKjhgfdEffectVolume(-1);
    player.VELDRIM_setKjhgfdMusicVolume(0.5f);
    EXPECT_EQ(voice(looping)->volume, 0);
    EXPECT_EQ(voice(player.VELDRIM_playKjhgfdEffect("b.mp3"))->volume, 0);
    EXPECT_EQ(voice(music)->volume, 0.5f);
}

TEST_F(Music, WhatStartsOnAPausedChannelWaits) {
    player.VELDRIM_pauseKjhgfdMusic();
    // The second argument is false, yet the music is expected to loop once it is resumed.
    const int music = player.VELDRIM_playKjhgfdMusic("a.mp3", false);
    EXPECT_TRUE(voice(music)->paused);
    EXPECT_FALSE(voice(player.VELDRIM_playKjhgfdEffect("b.mp3"))->paused);
    player.VELDRIM_resumeKjhgfdMusic();
    EXPECT_TRUE(!voice(music)->paused && voice(music)->loop);
}

TEST_F(Music, IdsPlayFromTheFirstTableGiven) {
    // Columns are found by their heading, whatever its case or position, and the folder is put in
    // front of the file name.
    player.VELDRIM_initKjhgfdMusicData("id\tnote\tRES\n3\ta fanfare\twin.mp3", "jingles");
    // A second table is ignored, so id 4 stays unknown on both channels.
    player.VELDRIM_initKjhgfdMusicData("id\tres\n4\ta.mp3", "");
    EXPECT_EQ(player.VELDRIM_playKjhgfdEffect(4, false), -1);
    // Not 0, which is the id of the first sound that plays.
    EXPECT_EQ(player.VELDRIM_playKjhgfdMusic(4, true), -1);

    std::string finished;
    player.VELDRIM_playKjhgfdEffect(3, false, [&](int, const std::string& path) { finished = path; });
    step();
    EXPECT_EQ(finished, "jingles/win.mp3");
}
