/*
 * Plays whole generated levels with random swaps and boosters, and audits the board each time it
 * has come to rest. One seed makes the level and seeds both the game's generator and the one that
 * picks the moves, so a level can be played again exactly. A level is over once a dialog opens.
 * One test plays twenty seeds in a row, the other plays the same four levels twice and compares
 * the scores and the objects left.
 */
#include <random>

#include "engine/core/Log.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/board/ZUVOGameChest.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/BoardAudit.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/randomlevels/RandomLevel.h"

namespace {

using namespace engine;

/// What the play-testing bot leaves out: boosters, careless moves and long frames.
/// `--gtest_random_seed=N` plays other levels than the usual ones.
class RandomLevels : public GameTest, public testing::WithParamInterface<float> {
public:
    static constexpr unsigned kLevels = 20;

    RandomLevels() {
        setFrameSeconds(GetParam());
        boot();
    }

    void play(unsigned seed) {
        m_random.seed(seed);
        Brelith::Lib_MathTools::VELDRIM_setKjhgfdTimeSeed(seed);
        ASSERT_NO_THROW(openLevelFile(data().write("level.json", makeRandomLevel(seed))));
        for (;;) {
            ASSERT_EQ(drive::auditRestingBoard(*playScreen()->chest()), "");
            if (!drive::openDialogs().empty()) break;
            m_random() % 5 == 0 ? useBooster() : makeMove();
            ASSERT_TRUE(runUntilBoardRests(1000)) << "the board never came to rest";
        }
        advance(3);
        EXPECT_EQ(drive::openDialogs().size(), 1u);
    }

    /// Returns how many objects are left.
    size_t leave() {
        Brelith::Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(makeNode<Brelith::Lib_UILayer>().get());
        advance(2);
        return Object::liveCount();
    }

private:
    void makeMove() {
        // The board must offer a legal swap here, since a remainder by a size of zero is
        // undefined.
        const std::vector<drive::Swap> swaps = drive::legalSwaps(*playScreen()->chest());
        const drive::Swap swap = swaps[m_random() % swaps.size()];
        swipe(swap.fromX, swap.fromY, swap.toX, swap.toY);
    }

    // Only a booster that is in item mode after its button's tap gets a tile to aim at. If the
    // mode is still on after that, a second tap on the button follows.
    void useBooster() {
        const auto tool = static_cast<ToolType>(DigOne + m_random() % 4);
        ZUVODataManagers::getInstance()->changeCountOfToolsType(tool, 1);
        const Node* button = playScreen()->find("Booster_" + std::to_string(tool));
        tap(button);
        const TileArray& tiles = playScreen()->chest()->tiles();
        const ZUVOMyGameTiles* target = tiles.at(static_cast<int>(m_random() % tiles.count()));
        if (playScreen()->isInItemMode()) tap(cellPoint(target->getX(), target->getY()));
        if (playScreen()->isInItemMode()) tap(button);
    }

    std::mt19937 m_random;
};

INSTANTIATE_TEST_SUITE_P(Frames, RandomLevels, testing::Values(1.0f / 60, 0.1f));

TEST_P(RandomLevels, AlwaysComeToRestAndEnd) {
    // With a random_seed of 0 the levels are 1 to 20, with 3 they are 61 to 80, so two seeds share
    // no level.
    const unsigned first = GTEST_FLAG_GET(random_seed) * kLevels + 1;
    for (unsigned seed = first; seed < first + kLevels; ++seed) {
        SCOPED_TRACE("level " + std::to_string(seed));
        play(seed);
    }
    EXPECT_EQ(log::missingAssetCount(), 0) << log::lastMissingAsset();
}

TEST_P(RandomLevels, PlayAlikeEveryTimeAndLeaveNothingBehind) {
    const auto playSome = [this] {
        std::vector<unsigned> scores;
        for (unsigned seed = 101; seed <= 104; ++seed) {
            play(seed);
            scores.push_back(ZUVODataManagers::getInstance()->getCurrentLevelScore());
        }
        return std::pair{scores, leave()};
    };
    // The first round's count of live objects is the measure for the second: what stays loaded for
    // good does no harm, while whatever each round adds shows as a difference.
    const auto first = playSome();
    EXPECT_EQ(playSome(), first);
}

}  // namespace
