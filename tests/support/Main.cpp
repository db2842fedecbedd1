// The game's managers are singletons that live as long as the process, so every test gets a process of its own.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// Takes over from the default runner at the start of each test: the child runs that one test, the parent skips it.
class ProcessPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            m_isChild = true;
            return;
        }
        int status = 1;
        waitpid(child, &status, 0);
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        if (status == 0) {
            ++m_passed;
        } else {
            ++m_failed;
            std::printf("[  FAILED  ] %s\n", name.c_str());
        }
        GTEST_SKIP();
    }

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!m_isChild || !result.failed()) return;
        const char* file = result.file_name();
        std::printf("%s:%d: %s\n", file ? file : "", result.line_number(), result.message());
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        if (m_isChild) std::exit(test.result()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    void OnTestProgramEnd(const testing::UnitTest&) override {
        std::printf("%d passed, %d failed\n", m_passed, m_failed);
    }

    bool anyFailed() const { return m_failed > 0; }

private:
    bool m_isChild = false;
    int m_passed = 0;
    int m_failed = 0;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleTest(&argc, argv);

    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    auto* runner = new ProcessPerTest;
    listeners.Append(runner);
    const int status = RUN_ALL_TESTS();
    return status != 0 || runner->anyFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
