/*
 * Feeds short scenarios to the `drive` program on its standard input and checks the status and
 * text that come back, first for scenarios that must fail and then for games that must repeat
 * themselves.
 */
#include "tests/programs/Program.h"

#include <gmock/gmock.h>

namespace {

// The quotes around END keep the shell from expanding anything in the script, such as `$` or
// backquotes.
Outcome drive(const std::string& script) {
    return run("drive - <<'END'\n" + script + "\nEND");
}

TEST(Drive, AScenarioThatFailsNamesItsLineAndWhatWasFound) {
    const std::pair<const char*, const char*> faults[] = {
        {"# a comment\n\ntpa Button", "stdin:3: tpa Button: there is no command"},
        {"size 800", "stdin:1: size 800: usage: size WIDTH HEIGHT"},
        {"tap 1 1", "stdin:1: tap 1 1: this needs start or level first"},
        {"boot\nseed 2", "stdin:2: seed 2: this must come before start"},
        {"profile {\"m_nCurrentCoin\": 70}\nboot\nexpect coins > 70",
         "stdin:3: expect coins > 70: the number of coins is 70"},
        {"boot\nexpect no hidden Nothing", "Nothing is not in sight"},
        {"boot\nexpect profile noSuchKey >= 0", "noSuchKey is null"},
        {"boot\ntap Nothing", "Nothing is not in sight"},
        {"boot\nwait 2 until dialog", "after 2 s, no dialog is open"},
        {"boot\nkill\nboot\nexpect prompt", "stdin:4: expect prompt: no prompt shows"},
        {"level /no/such/level.txt", "the level can't be played"},
    };
    for (const auto& [script, message] : faults) {
        const Outcome outcome = drive(script);
        EXPECT_EQ(outcome.status, 1) << script;
        EXPECT_THAT(outcome.output, testing::HasSubstr(message));
    }
}

TEST(Drive, TheSeedAloneDecidesTheGameWhetherItIsDrawnOrNot) {
    const std::string play = "level 3\nswap 3 3 3 4\nwait 6\nstate";
    const Outcome first = drive("seed 5\n" + play);
    // Without this, two runs that fail alike would pass as equal games.
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(drive("seed 5\n" + play + "\nshot /dev/null").output, first.output);
    // Shows that the state does depend on the seed; otherwise the equality above would prove
    // nothing.
    EXPECT_NE(drive("seed 6\n" + play).output, first.output);
}

}  // namespace
