/*
 * Feeds each fuzz target its stored seeds and then a short, repeatable series of mutated copies,
 * and expects that no input makes it throw. The suite is instantiated once for each target, and
 * all inputs of a test go through one session that is reset in between.
 */
#include "engine/io/Files.h"
#include "tools/fuzz/targets/Mutate.h"
#include "tools/fuzz/targets/Session.h"
#include "tools/fuzz/targets/Targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

/// The short, fixed share of fuzzing, which needs no libFuzzer. tools/fuzz/run is the long form.
class Fuzz : public testing::TestWithParam<fuzz::Target> {
public:
    /// In the order of their names.
    static std::vector<std::string> seeds() {
        namespace fs = std::filesystem;
        const fs::directory_iterator folder(fs::path(TRESSIVAL_SOURCE_DIR) / "tools/fuzz/seeds" / GetParam().name);
        std::vector<std::string> texts;
        // A directory is listed in no set order, so the set sorts the paths and a given run index
        // keeps meaning the same seed.
        for (const fs::path& file : std::set<fs::path>(begin(folder), end(folder))) {
            texts.push_back(engine::Files::instance().read(file.string()).value());
        }
        return texts;
    }

    void feed(const std::string& bytes) {
        m_session.reset();
        EXPECT_NO_THROW(GetParam().feed(m_session, bytes)) << bytes;
    }

private:
    fuzz::Session m_session;
};

INSTANTIATE_TEST_SUITE_P(Inputs, Fuzz, testing::ValuesIn(fuzz::targets().begin(), fuzz::targets().end()),
                         [](const auto& test) {
                             std::string name(test.param.name);
                             // GoogleTest allows no hyphen in the name of a parameterised test.
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST_P(Fuzz, SeedsAndTheirMutationsBreakNothing) {
    const std::vector<std::string> examples = seeds();
    ASSERT_FALSE(examples.empty());
    for (const std::string& example : examples) feed(example);

    std::mt19937 random(1);
    // Stops at the first failure, which feed() has reported with its bytes.
    for (int run = 0; run < GetParam().shortRuns && !HasFailure(); ++run) {
        // Works on a copy, so mutations don't pile up from run to run: with 3 seeds, run 4 starts
        // afresh from seed 1.
        std::string bytes = examples[run % examples.size()];
        do {
            random() % 4 == 0 ? fuzz::mutateBytes(bytes, random) : fuzz::mutateToken(bytes, random);
        } while (random() % 2 == 0);
        feed(bytes);
    }
}

}  // namespace
