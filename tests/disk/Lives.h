#pragma once

#include "game/state/ZUVOUsersManager.h"
#include "host/standin/StandIn.h"
#include "tools/drive/runner/GameRunner.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/harness/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

/// Runs the game again and again on one data folder, each time in a process of its own that ends without warning.
class Lives : public testing::Test {
protected:
    using Life = std::function<void(drive::GameRunner&)>;

    static ZUVOUsersManager& profile() { return *ZUVOUsersManager::getInstance(); }
    static int coins() { return profile().VELDRIM_getCurrentKjhgfdCoin(); }
    static void saveCoins(int coins) {
        profile().VELDRIM_setCurrentKjhgfdCoin(coins);
        profile().VELDRIM_savaKjhgfdData();
    }

    /// No file of this process can grow or be overwritten, as on a disk that has no block left.
    static void setDiskFull(bool isFull) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = isFull ? 0 : limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// `life` gets a game that has not yet opened its folder.
    static pid_t spawn(const Life& life) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child != 0) return child;
        drive::GameRunner game;
        try {
            life(game);
        } catch (const std::exception& fault) {
            ADD_FAILURE() << fault.what();
        }
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    /// Puts a finger on the store's confirm button and holds it there for two frames. The store answers when the
    /// finger leaves, at the point returned.
    static engine::Vec2 pressConfirm(drive::GameRunner& game) {
        const engine::Node* confirm = drive::findInSight(standin::PromptView::kConfirmButton);
        EXPECT_TRUE(confirm) << "the store asks nothing";
        if (!confirm) return {};
        const engine::Vec2 point = confirm->localToWorld(confirm->contentSize().center());
        game.touchDown(point);
        game.step(2);
        return point;
    }

    /// Reads the alert and taps it away. Empty when there is none.
    static std::string dismissAlert(drive::GameRunner& game) {
        game.advance(1);
        const engine::Node* message = drive::findInSight("PromptView/Label_Message");
        if (!message) return {};
        std::string text = drive::textOf(*message).value();
        game.tap(drive::findInSight(standin::PromptView::kConfirmButton));
        return text;
    }

    /// The status, as `waitpid` gives it.
    static int await(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    void launch(drive::GameRunner& game) const {
        game.useDataFolder(folder.path());
        game.boot();
    }

    /// Ends the process as a kill would: no frame ends and nothing more reaches the disk.
    static void die() { kill(getpid(), SIGKILL); }

    /// Launches the game, lets `life` go on from there, and kills it.
    void dieIn(const Life& life) const {
        const auto whole = [&](drive::GameRunner& game) {
            launch(game);
            life(game);
            if (HasFailure()) _exit(EXIT_FAILURE);
            die();
        };
        const int status = await(spawn(whole));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the life ended by itself";
    }

    /// Launches the game, and lets `life` go on from there.
    void play(const Life& life) const {
        const auto whole = [&](drive::GameRunner& game) {
            launch(game);
            life(game);
        };
        EXPECT_EQ(await(spawn(whole)), 0);
    }

    harness::TempFolder folder;
};
