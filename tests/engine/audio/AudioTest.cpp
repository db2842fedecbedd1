#include "engine/audio/Audio.h"

#include "engine/core/FrameEnd.h"
#include "engine/core/Log.h"
#include "tools/harness/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

/// A silent 16-bit stereo WAV file at 192 kHz, so that a file large enough to be streamed is soon over.
std::string wave(std::uint32_t dataBytes) {
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    return "RIFF" + word(36 + dataBytes) + "WAVEfmt " + word(16) + word(0x20001) + word(192000) + word(768000) +
           word(0x100004) + "data" + word(dataBytes) + std::string(dataBytes, '\0');
}

/// Runs on the silent back end (false) and on a sound device (true).
class AudioTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { ASSERT_TRUE(!GetParam() || audio.openDevice()); }
    void TearDown() override { audio.closeDevice(); }

    int playWatched(const std::string& name, bool loop = false) {
        const int id = audio.play(name, loop);
        audio.setFinishCallback(id, [this](int finishedId, const std::string&) { finished.push_back(finishedId); });
        return id;
    }

    void runUntilOver(int id) {
        while (audio.voice(id)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            runFrameEndHooks();
        }
    }

    harness::TempFolder folder;
    const std::string effect = folder.write("effect.wav", wave(100000));
    const std::string music = folder.write("music.wav", wave(140000));
    Audio& audio = Audio::instance();
    std::vector<int> finished;
};

TEST_P(AudioTest, OnlyASoundThatRunsOutReportsItsEnd) {
    for (const std::string& name : {effect, music}) {
        finished.clear();
        // The paused and the stopped sound loop until told, or a busy machine could let them run out before the
        // pause or the stop reaches the device.
        const int paused = playWatched(name, true);
        audio.pause(paused);
        audio.setLoop(paused, false);
        const int looping = playWatched(name, true);
        const int stopped = playWatched(name, true);
        audio.stop(stopped);
        const int plain = playWatched(name);
        runUntilOver(plain);
        runUntilOver(audio.play(name));
        EXPECT_THAT(finished, testing::ElementsAre(plain));

        audio.resumeAll();
        runUntilOver(paused);
        audio.setLoop(looping, false);
        runUntilOver(looping);
        EXPECT_THAT(finished, testing::ElementsAre(plain, paused, looping));
    }
}

TEST_P(AudioTest, AStaleIdLeavesLaterSoundsAlone) {
    const int stale = audio.play(effect);
    runUntilOver(stale);
    const int current = audio.play(effect, true, 100);
    audio.stop(stale);
    audio.pause(Audio::kInvalidId);
    audio.setVolume(stale, 0);
    ASSERT_NE(audio.voice(current), nullptr);
    EXPECT_EQ(audio.voice(current)->volume, 1);
}

TEST_P(AudioTest, AMissingFileFailsAndABrokenOneEnds) {
    EXPECT_EQ(audio.play("nowhere.mp3"), Audio::kInvalidId);
    EXPECT_EQ(log::missingAssetCount(), 1);
    const int broken = playWatched(folder.write("broken.mp3", "no sound"));
    runUntilOver(broken);
    EXPECT_THAT(finished, testing::ElementsAre(broken));
}

/// The game opens the device after its first frame, and what that frame may have started must not be lost; nor what
/// plays when a device that is open is opened again.
TEST_P(AudioTest, ASoundThatPlaysWhenTheDeviceOpensGoesOnThere) {
    const int looping = playWatched(music, true);
    const int paused = playWatched(effect, true);
    audio.pause(paused);
    runFrameEndHooks();
    ASSERT_TRUE(audio.openDevice());
    audio.setLoop(looping, false);
    runUntilOver(looping);
    ASSERT_NE(audio.voice(paused), nullptr);
    EXPECT_TRUE(audio.voice(paused)->paused);
    audio.resume(paused);
    audio.setLoop(paused, false);
    runUntilOver(paused);
    EXPECT_THAT(finished, testing::ElementsAre(looping, paused));
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioTest, testing::Bool());

TEST(Audio, WithoutASoundCardTheGameRunsSilent) {
    const harness::TempFolder folder;
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Audio::instance().openDevice());
    EXPECT_NE(Audio::instance().play(folder.write("effect.wav", wave(4))), Audio::kInvalidId);
}

}  // namespace
}  // namespace engine
