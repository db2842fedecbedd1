/*
 * Starts the built game as a separate process and judges it from outside: by its exit status, by
 * the text it leaves and by whether its data folder can be opened. Most runs go through a shell
 * command that returns once the game has ended. The box test forks the game itself instead, as it
 * must act while the game still runs. There the test process opens the store too, so it competes
 * with the game for the same folder. Files made with touch and a local server tell a test how far
 * the game has come, in place of fixed delays.
 */
#include "engine/io/Store.h"
#include "tests/programs/Program.h"
#include "tools/harness/LoopbackServer.h"
#include "tools/harness/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using testing::HasSubstr;

TEST(Desktop, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const harness::TempFolder folder;
    const harness::TempFolder inUse;
    // The test process keeps this folder open through the whole loop, so a game sent there meets a
    // folder in use.
    ASSERT_EQ(engine::Store::instance().open(inUse.path()), std::nullopt);
    const std::string file = folder.write("settings.json", R"({"logn": true})");
    const std::string pipe = folder.path() + "settings.pipe";
    // Opening a pipe to read waits for a writer, and none ever comes. A game that opened the file
    // before checking its kind would hang here instead of failing.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const harness::TempFolder piped;
    ASSERT_EQ(mkfifo((piped.path() + "store.sqlite").c_str(), 0600), 0);
    // The assignment stands before the program's name, so it holds for that one command. This also
    // lets the display cases put more variables in front of it.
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
        {game + "--data " + piped.path(), "store.sqlite is not a regular file"},
        {"unset SDL_VIDEODRIVER DISPLAY; WAYLAND_DISPLAY=none XDG_RUNTIME_DIR=" + folder.path() + ' ' + game,
         "display"},
        // Wayland's own library complains on the terminal when it has nowhere to look.
        {"unset SDL_VIDEODRIVER DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR; " + game, "display"},
    };
    for (const auto& [command, message] : faults) {
        const Outcome outcome = run(command);
        // `run` gives -1 for a program that a signal ended, so a crash fails here as surely as a
        // status of 0 does.
        EXPECT_GT(outcome.status, 0) << command;
        EXPECT_THAT(outcome.output, HasSubstr(message));
        // One newline exactly: a second message, even from a library, breaks the promise as much
        // as silence does.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
    EXPECT_THAT(run("tressival --version").output, testing::StartsWith("Tressival 1."));
    EXPECT_EQ(run("tressival --help").status, 0);
}

/// Listens where the X server of some unused number would, on this machine alone, and never answers: a box that SDL
/// shows there waits until the listener hangs up.
class SilentDisplay {
public:
    SilentDisplay() : m_socket(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Starting from the process number keeps test runs side by side mostly apart: process
        // 12345 tries 5345 first. A number that is taken makes `bind` fail, and the next one is
        // tried.
        for (m_number = 5000 + getpid() % 1000;; ++m_number) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The name begins with a zero byte: an abstract socket, which leaves nothing on the disk.
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(m_number);
            std::copy(path.begin(), path.end(), address.sun_path + 1);
            // An abstract name is as long as this size says, with no terminator, so counting the
            // whole array would give another name. For X5345 it is the zero byte and 20 characters
            // after the family field.
            const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            if (bind(m_socket, reinterpret_cast<const sockaddr*>(&address), size) == 0) break;
        }
        // From here the system completes connections by itself, so a caller gets through before
        // `accept4` runs and then waits for an answer.
        listen(m_socket, 4);
    }
    ~SilentDisplay() {
        hangUp();
        close(m_socket);
    }
    // The object owns its descriptors, and a copy would close them a second time.
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    std::string name() const { return ":" + std::to_string(m_number); }
    /// Whether something connected within that time.
    bool awaitCaller(int seconds) {
        pollfd waiting{.fd = m_socket, .events = POLLIN, .revents = 0};
        // Zero means the time ran out and -1 an error; both count as no caller.
        if (poll(&waiting, 1, seconds * 1000) != 1) return false;
        // The connection stays open in `m_caller` until `hangUp`, which is what keeps the box
        // waiting.
        m_caller = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        return m_caller >= 0;
    }
    void hangUp() {
        // The exchange leaves -1 behind, so the destructor can hang up again after a test already
        // has.
        if (m_caller >= 0) close(std::exchange(m_caller, -1));
    }

private:
    int m_socket;
    int m_caller = -1;
    int m_number = 0;
};

/// The game, with no terminal and in a process group of its own, under these variables.
pid_t startGame(const std::vector<std::string>& variables, const std::string& outputFile) {
    const pid_t child = fork();
    // The parent leaves at once with the child's number. Everything below runs in the child, which
    // never returns from here.
    if (child != 0) return child;
    // The child's number becomes the group's number too, so `killpg` with it also reaches
    // processes that the game starts and leaves behind.
    setpgid(0, 0);
    // `putenv` keeps the pointer it is given, hence a copy that nobody frees; `execl` replaces the
    // memory anyway.
    for (const std::string& variable : variables) putenv(strdup(variable.c_str()));
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execl(TRESSIVAL_PROGRAMS_DIR "/tressival", "tressival", nullptr);
    // Reached only if `execl` fails. Leaving by `_exit` keeps the child from running the test
    // program's exit handlers and flushing its buffers a second time.
    _exit(127);
}

TEST(Desktop, TheBoxThatSaysWhyTheGameCantStartHoldsNoFolder) {
    const harness::TempFolder folder;
    SilentDisplay display;
    // No window can open, and the box goes to the display that never answers.
    const pid_t game = startGame({"SDL_VIDEODRIVER=wayland", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR=" + folder.path(),
                                  "DISPLAY=" + display.name(), "XDG_DATA_HOME=" + folder.path()},
                                 folder.path() + "output");
    // A connection proves that the box is up, so what follows really happens while it is shown.
    ASSERT_TRUE(display.awaitCaller(60)) << "no box was shown";
    const std::string data = folder.path() + "tressival";
    engine::Store& store = engine::Store::instance();
    EXPECT_EQ(store.open(data), std::nullopt) << "while the box is shown";
    // Closed again so that the next `open` has to take the folder anew.
    store.close();
    // This ends the game's own process and not its group, so a box shown by another process
    // survives. Waiting for the end makes sure that whatever the game held is released before the
    // folder is tried again.
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_EQ(store.open(data), std::nullopt) << "once the game is killed, while the box is still shown";
    store.close();
    // Now the rest of the group goes. Its number stays valid after the leader is gone, as long as
    // one member lives.
    killpg(game, SIGKILL);
    display.hangUp();
}

TEST(Desktop, ItStartsFromAnyFolderAndQuitsWithoutWaitingForTheNetwork) {
    const harness::TempFolder folder;
    const std::string asked = folder.path() + "asked";
    const std::string ended = folder.path() + "ended";
    // Keeps the game's request open until the game is gone.
    const harness::LoopbackServer timeSite([&](const std::string&) {
        // This answer comes only once `ended` exists, and that is written after the game has quit.
        // A game that waited for its request would therefore keep `run` from ever returning.
        run("touch " + asked + "; until [ -e " + ended + " ]; do sleep 0.05; done");
        return harness::LoopbackServer::Reply{0};
    });
    const std::string settings = folder.write(
        "settings.json", R"({"timeSite": ")" + timeSite.url() + R"(", "fallbackTimeSite": ")" + timeSite.url() + "\"}");

    // The shell waits until the request has arrived or the game has died by itself, then sends
    // SIGTERM and passes on the game's status. A game that simply died of the signal would give
    // 143, not 0.
    const Outcome outcome =
        run("tressival --size 320x240 --data " + folder.path() + "data --config " + settings +
            " &\nwhile kill -0 $! && [ ! -e " + asked + " ]; do sleep 0.05; done; kill $!; wait $!");
    // Releases the server's handler, which would otherwise loop on.
    folder.write("ended", "");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "");
    // Both settings name the same server, so a second request to the fallback would be counted
    // here.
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
    // The whole output is compared, so any further line from the sound library fails the test.
    EXPECT_EQ(outcome.output, "warning: There is no sound card; the game runs silent\n");
}

}  // namespace
