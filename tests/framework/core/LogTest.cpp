/*
 * Compares what the log leaves in its file and on the console with the exact expected text. The
 * fixture puts a stale file in place, fetches the log and then collects console lines through a
 * sink. Since the file is compared as a whole, both stale text and a line sent to the wrong output
 * fail a test.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "framework/core/Lib_Log.h"
#include "tests/support/EngineTest.h"

using namespace Brelith;

namespace {

class FrameworkLog : public EngineTest {
public:
    FrameworkLog() {
        data.write("Lib_Log.txt", "from the last run\n");
        log = Lib_Log::getInstance();
        engine::log::setLevel(engine::log::Level::Debug);
        engine::log::setSink([this](engine::log::Level, const std::string& line) { console.push_back(line); });
    }
    // The sink captures this, so it must be taken off before console is destroyed.
    ~FrameworkLog() override { engine::log::setSink({}); }

    std::string file() const { return engine::Files::instance().read(data.path() + "Lib_Log.txt").value(); }

    Lib_Log* log;
    std::vector<std::string> console;
};

}  // namespace

TEST_F(FrameworkLog, EachOutputGetsItsStampedLines) {
    log->VELDRIM_setKjhgfdLevel(Lib_BaseLog::Error);
    // The message is formatted only once: the %s that comes in as an argument stays as it is,
    // giving 100%s.
    log->VELDRIM_doKjhgfdLog(Lib_BaseLog::Debug, "%d%s", 100, "%s");
    log->setOutput(Lib_Log::Output::File);
    log->VELDRIM_doKjhgfdLog(static_cast<Lib_Log::Level>(7), "file");
    log->setOutput(Lib_Log::Output::Console);
    log->VELDRIM_doKjhgfdLog(Lib_BaseLog::Error, "console");

    EXPECT_EQ(file(), "[2026-6-15 12:0:0:0][Debug]100%s\n[2026-6-15 12:0:0:0][Info]file\n");
    EXPECT_THAT(console, testing::ElementsAre(testing::EndsWith("[Debug]100%s"), testing::EndsWith("[Error]console")));
}

TEST_F(FrameworkLog, AnUnformattableMessageIsDroppedAndALongOneCut) {
    // The "C" locale has no bytes for this character.
    log->VELDRIM_doKjhgfdLog(Lib_BaseLog::Info, "%ls", L"农");
    EXPECT_EQ(file(), "");
    log->VELDRIM_doKjhgfdLog(Lib_BaseLog::Info, "%s", std::string(20000, 'x').c_str());
    // Of the 20000 characters 16380 remain, and the line break is still added after the cut.
    EXPECT_EQ(file(), Lib_Log::VELDRIM_formaterKjhgfd(Lib_BaseLog::Info) + std::string(16380, 'x') + '\n');
}
