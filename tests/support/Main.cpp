// The game's managers are singletons that live as long as the process, so every test gets a process of its own.
// The parent never enters the test runner: even for a test that it skipped, it would construct the fixture.
//
// Besides GoogleTest's flags there is --undrawn, which skips each test at the point where it would start to draw.

#include "tools/harness/Rig.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSkippedExit = 77;

enum Outcome { Passed, Failed, Skipped, kOutcomeCount };

/// Writes the names of the tests that the command line selects, and ends the process before any of them starts.
class Lister : public testing::EmptyTestEventListener {
public:
    explicit Lister(std::FILE* output) : m_output(output) {}

    void OnTestProgramStart(const testing::UnitTest& all) override {
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (test.should_run()) std::fprintf(m_output, "%s.%s\n", suite.name(), test.name());
            }
        }
        std::fflush(m_output);
        _exit(EXIT_SUCCESS);
    }

private:
    std::FILE* m_output;
};

class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        const char* file = result.file_name();
        std::printf("%s:%d: %s\n", file ? file : "", result.line_number(), result.message());
        std::fflush(stdout);
    }
};

/// Runs the tests in a child process, heard only by the listener that `prepare` gives there.
Outcome runInChild(const std::function<testing::TestEventListener*()>& prepare) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(prepare());
        std::exit(RUN_ALL_TESTS());
    }
    int status = 1;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kSkippedExit) return Skipped;
    return status == 0 ? Passed : Failed;
}

std::vector<std::string> selectedTests() {
    std::FILE* list = std::tmpfile();
    if (!list || runInChild([list] { return new Lister(list); }) != Passed) {
        std::puts("The tests could not be listed");
        std::exit(EXIT_FAILURE);
    }
    std::rewind(list);
    std::vector<std::string> names;
    for (char name[1024]; std::fscanf(list, "%1023s", name) == 1;) names.emplace_back(name);
    std::fclose(list);
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    if (std::count(argv, argv + argc, std::string("--undrawn")) > 0) {
        harness::Rig::beforeDrawing = [] { _exit(testing::Test::HasFailure() ? EXIT_FAILURE : kSkippedExit); };
    }

    const std::vector<std::string> names = selectedTests();
    // The list is this shard's share already.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    int counts[kOutcomeCount] = {};
    for (const std::string& name : names) {
        const Outcome outcome = runInChild([&name] {
            GTEST_FLAG_SET(filter, name);
            return new FailurePrinter;
        });
        if (outcome == Failed) std::printf("[  FAILED  ] %s\n", name.c_str());
        ++counts[outcome];
    }
    std::printf("%d passed, %d failed, %d skipped\n", counts[Passed], counts[Failed], counts[Skipped]);
    return counts[Failed] > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
