#include "engine/io/Desktop.h"

#include "engine/core/TaskQueue.h"
#include "engine/io/Files.h"
#include "tools/harness/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace engine {
namespace {

/// The PATH holds only a folder of this test's own while it lives, and is given back after.
class OnlyOnPath {
public:
    explicit OnlyOnPath(const std::string& folder) : m_old(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", folder.c_str(), 1);
    }
    ~OnlyOnPath() { setenv("PATH", m_old.c_str(), 1); }
    OnlyOnPath(const OnlyOnPath&) = delete;
    OnlyOnPath& operator=(const OnlyOnPath&) = delete;

private:
    std::string m_old;
};

/// What the answer said, once the frame thread has heard it.
std::optional<bool> openAndWait(const std::string& url) {
    std::optional<bool> taken;
    openUrl(url, [&taken](bool answer) { taken = answer; });
    // A generous bound, so that a lost answer fails the test rather than hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!taken && std::chrono::steady_clock::now() < giveUp) {
        TaskQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return taken;
}

TEST(Desktop, AnAddressIsTakenOnlyWhenTheOpenerSaysSo) {
    struct Case {
        const char* opener;
        bool taken;
    };
    // Exit codes as the freedesktop opener gives them: 3 when it found no program to use, 4 when that one failed.
    const Case cases[] = {{nullptr, false},
                          {"#!/bin/sh\nexit 3\n", false},
                          {"#!/bin/sh\nexit 4\n", false},
                          {"#!/bin/sh\nkill -9 $$\n", false},
                          {"#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/opened\"\n", true}};
    const std::string url = "file:///home/a%20farmer/policy.html?x=1&y='2'";
    for (const Case& shown : cases) {
        const harness::TempFolder folder;
        if (shown.opener) chmod(folder.write("xdg-open", shown.opener).c_str(), 0755);
        const OnlyOnPath path(folder.path());
        EXPECT_EQ(openAndWait(url), shown.taken) << (shown.opener ? shown.opener : "no opener");
        if (shown.taken) {
            EXPECT_EQ(Files::instance().read(folder.path() + "opened"), url);
        }
    }
}

}  // namespace
}  // namespace engine
