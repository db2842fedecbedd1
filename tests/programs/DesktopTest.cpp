#include "engine/io/Store.h"
#include "tests/programs/Program.h"
#include "tools/harness/LoopbackServer.h"
#include "tools/harness/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

using testing::HasSubstr;

TEST(Desktop, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const harness::TempFolder folder;
    const harness::TempFolder inUse;
    ASSERT_EQ(engine::Store::instance().open(inUse.path()), std::nullopt);
    const std::string file = folder.write("settings.json", R"({"logn": true})");
    const std::string pipe = folder.path() + "settings.pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string game = "XDG_DATA_HOME=" + folder.path() + " tressival ";
    const std::pair<std::string, std::string> faults[] = {
        {game + "--sise 800x600", "--sise"},
        {game + "--size 800", "WIDTHxHEIGHT"},
        {game + "--size 0x0", "WIDTHxHEIGHT"},
        {game + "--config /no/such/file", "/no/such/file"},
        {game + "--config " + file, "logn"},
        {game + "--config /dev/zero", "not a regular file"},
        {game + "--config " + pipe, "not a regular file"},
        {game + "--config " + folder.path(), "is a folder"},
        {game + "--data " + file, "data folder"},
        {game + "--data " + inUse.path(), "already running"},
        {"unset SDL_VIDEODRIVER DISPLAY; WAYLAND_DISPLAY=none XDG_RUNTIME_DIR=" + folder.path() + ' ' + game,
         "display"},
        // Wayland's own library complains on the terminal when it has nowhere to look.
        {"unset SDL_VIDEODRIVER DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR; " + game, "display"},
    };
    for (const auto& [command, message] : faults) {
        const Outcome outcome = run(command);
        EXPECT_GT(outcome.status, 0) << command;
        EXPECT_THAT(outcome.output, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
    EXPECT_THAT(run("tressival --version").output, testing::StartsWith("Tressival 1."));
    EXPECT_EQ(run("tressival --help").status, 0);
}

TEST(Desktop, ItStartsFromAnyFolderAndQuitsWithoutWaitingForTheNetwork) {
    const harness::TempFolder folder;
    const std::string asked = folder.path() + "asked";
    const std::string ended = folder.path() + "ended";
    // Keeps the game's request open until the game is gone.
    const harness::LoopbackServer timeSite([&](const std::string&) {
        run("touch " + asked + "; until [ -e " + ended + " ]; do sleep 0.05; done");
        return harness::LoopbackServer::Reply{0};
    });
    const std::string settings = folder.write(
        "settings.json", R"({"timeSite": ")" + timeSite.url() + R"(", "fallbackTimeSite": ")" + timeSite.url() + "\"}");

    const Outcome outcome =
        run("tressival --size 320x240 --data " + folder.path() + "data --config " + settings +
            " &\nwhile kill -0 $! && [ ! -e " + asked + " ]; do sleep 0.05; done; kill $!; wait $!");
    folder.write("ended", "");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(timeSite.requests().size(), 1u);
}

TEST(Desktop, WithoutASoundCardTheGameSaysSoInOneLine) {
    const harness::TempFolder folder;
    const std::string asked = folder.path() + "asked";
    const harness::LoopbackServer timeSite([&](const std::string&) {
        run("touch " + asked);
        return harness::LoopbackServer::Reply{0};
    });
    const std::string settings = folder.write(
        "settings.json", R"({"timeSite": ")" + timeSite.url() + R"(", "fallbackTimeSite": ")" + timeSite.url() + "\"}");

    // A card of that name is nowhere, so the system's sound library fails as it does on a machine with none.
    const Outcome outcome =
        run("SDL_AUDIODRIVER=alsa ALSA_CARD=none tressival --size 320x240 --data " + folder.path() + "data --config " +
            settings + " &\nwhile kill -0 $! && [ ! -e " + asked + " ]; do sleep 0.05; done; kill $!; wait $!");
    EXPECT_EQ(outcome.output, "warning: There is no sound card; the game runs silent\n");
}

}  // namespace
