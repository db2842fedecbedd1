/*
 * Drives the play screen by touches and by posted notifications, then reads the result from level
 * data, labels and nodes in sight. Scenario levels give fixed boards, so moves, goals and scores
 * are known in advance. Several tests look twice, because the data changes at once while the
 * picture follows only after an animation.
 */
#include "engine/scene/ProgressTimer.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOGameChest.h"
#include "game/play/PetCard.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVO_PetsManager.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/BoardAudit.h"
#include "tools/drive/runner/Inspect.h"

using namespace engine;

namespace {

/// On these boards, swapping (2, 0) and (3, 0) lines up three red pieces.
class PlayScreen : public GameTest {
protected:
    void open(const std::string& name) {
        openLevelFile(TRESSIVAL_SOURCE_DIR "/tests/scenarios/levels/" + name + ".json");
    }
    static ZUVODataManagers& level() { return *ZUVODataManagers::getInstance(); }
    // Tells a node that is out of sight, "(hidden)", from one in sight without text, which gives
    // an empty string.
    static std::string shown(const std::string& path) {
        const Node* node = drive::findInSight(path);
        return node ? drive::textOf(*node).value_or("") : "(hidden)";
    }
    void pick(int x, int y) { tap(cellPoint(x, y)); }
    // Posts the notification directly, as if pieces had been collected at cell (3, 3), so no match
    // has to be played.
    void report(CandyType code, int count, BombType bomb = BombNone) {
        board::postCollected(code, count, cellPoint(3, 3), bomb);
    }
    // The move limit is read only after the board has come to rest, so a swap still under way
    // can't be missed.
    int movesAtRest() {
        EXPECT_TRUE(runUntilBoardRests());
        return playScreen()->getMoveLimit();
    }
    /// Opens the selected level again and answers the seconds until it takes input.
    double secondsToOpen(bool tapsBanner) {
        Brelith::Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(makeNode<ZUVOGUISCENEPlay>().get());
        step(2);
        if (tapsBanner) pick(0, 0);
        int frames = 0;
        // The cap ends the loop if the screen never takes input; the test then fails on its
        // numbers instead of hanging.
        for (; !playScreen()->awaitsMove() && frames < 1000; ++frames) step();
        return frames * kFrameSeconds;
    }
};

TEST_F(PlayScreen, OnlyATapOnANeighbourOfTheChosenPieceSwaps) {
    open("roomy");
    pick(2, 0);
    pick(2, 0);
    // Tapping (2, 0) twice dropped the choice, so this tap only chooses (3, 0). The taps on (2,
    // 1), (2, 3) and (3, 0) that follow each replace the choice, and the final tap on (2, 0) meets
    // its neighbour and costs one move.
    pick(3, 0);
    EXPECT_EQ(movesAtRest(), 20) << "the first choice was taken back";
    pick(2, 1);
    pick(2, 3);
    pick(3, 0);
    EXPECT_EQ(movesAtRest(), 20) << "diagonal and distant pieces are new choices";
    pick(2, 0);
    EXPECT_EQ(movesAtRest(), 19);
}

TEST_F(PlayScreen, RefusedSwapCostsNothingAndTakesNoTouchWhileItSlides) {
    open("roomy");
    const ZUVOMyGameTiles* cell = playScreen()->chest()->VELDRIM_getKjhgfdTile(0, 2);
    const CandyType before = cell->candyType();
    swipe(0, 2, 1, 2);
    // This swap would line up three reds and cost a move. It comes while the refused one still
    // slides, so 20 moves left proves it was ignored.
    swipe(2, 0, 3, 0);
    EXPECT_EQ(movesAtRest(), 20);
    EXPECT_EQ(cell->candyType(), before);
    EXPECT_EQ(drive::findStrayPiece(*playScreen()->chest()), "");
}

TEST_F(PlayScreen, TouchReachesHalfACellPastAnEdgeButNotPastACorner) {
    open("roomy");
    const Vec2 corner = cellPoint(0, 0);
    const float cell = cellPoint(1, 0).x - corner.x;
    // Offsets are in cell widths from the point of cell (0, 0). The cell itself reaches 0.5 and
    // the margin another 0.5, so 0.9 hits and 1.1 misses.
    const auto hits = [&](float dx, float dy) {
        return playScreen()->VELDRIM_tileAtKjhgfdLocation(corner + Vec2(dx, dy) * cell) != nullptr;
    };
    EXPECT_TRUE(hits(-0.9f, 0));
    EXPECT_TRUE(hits(0, -0.9f));
    EXPECT_FALSE(hits(-1.1f, 0));
    // Each axis alone would be within reach at 0.7, but a point outside on both axes belongs to no
    // cell.
    EXPECT_FALSE(hits(-0.7f, -0.7f));
}

TEST_F(PlayScreen, TapSendsTheBannerAwayEarly) {
    open("roomy");
    // C++ doesn't fix which of the two calls runs first. That does no harm, as each opens a new
    // scene before it counts.
    EXPECT_NEAR(secondsToOpen(false) - secondsToOpen(true), 3, 0.15);
}

TEST_F(PlayScreen, GoalCountsAtOnceAndShowsWhenThePictureLands) {
    open("easy");
    // The goal is 3 of Candy2. The count is 2 at once, the label still says 3 after one second and
    // 1 after two.
    report(Candy2, 2);
    report(Candy0, 5);
    EXPECT_EQ(level().getCandyGatherNum(Candy2), 2);
    advance(1);
    EXPECT_EQ(shown("@2/Label_Goal"), "3");
    advance(1);
    EXPECT_EQ(shown("@2/Label_Goal"), "1");
    EXPECT_FALSE(playScreen()->chest()->getVELDRIM_IsTargetCompleted());

    // 2 + 4 passes the goal of 3, which completes it just as an exact hit would. The count then
    // gives way to the child tagged 11.
    report(Candy2, 4);
    EXPECT_TRUE(playScreen()->chest()->getVELDRIM_IsTargetCompleted());
    advance(2);
    EXPECT_EQ(shown("@2/Label_Goal"), "(hidden)");
    EXPECT_TRUE(drive::findInSight("@2/@11"));
}

TEST_F(PlayScreen, ReportsThatAreNoGoalStillPayAndLeaveNothingBehind) {
    open("easy");
    const int children = playScreen()->childCount();
    report(Candy2, 1, HornBomb);
    report(GoalBottom4, 1);
    report(GoalAddMove, 1);
    EXPECT_EQ(level().getCandyGatherNum(Candy2), 0);
    // One GoalAddMove raises the limit from 4 to 7 immediately. The label catches up later, and
    // until then the screen accepts no move.
    EXPECT_EQ(playScreen()->getMoveLimit(), 7);
    EXPECT_EQ(shown("Label_Limit"), "4");
    EXPECT_FALSE(playScreen()->awaitsMove());

    advance(4);
    EXPECT_EQ(shown("Label_Limit"), "7");
    EXPECT_EQ(shown("Label_BombCoins"), "3");
    EXPECT_TRUE(playScreen()->awaitsMove());
    // An equal child count shows that the flying pictures were removed again.
    EXPECT_EQ(playScreen()->childCount(), children);
}

TEST_F(PlayScreen, StarBarsFillOneAfterAnother) {
    open("easy");
    // The posted points are added to the score: 900 fills the first bar and half of the second,
    // and 2100 more makes 3000, which fills all three.
    const auto barsAfter = [this](const char* points) {
        Notifications::instance().post(board::kScoresChanged, String::create(points));
        advance(0.5);
        std::vector<float> percents;
        for (Node* node : drive::nodesInSight()) {
            if (const auto* bar = as<ProgressTimer>(node)) percents.push_back(bar->percent());
        }
        return percents;
    };
    EXPECT_EQ(barsAfter("900"), (std::vector<float>{100, 50, 0}));
    EXPECT_EQ(level().VELDRIM_getNewStarsKjhgfdOfCurrentLevel(), 1u);
    EXPECT_EQ(barsAfter("2100"), (std::vector<float>{100, 100, 100}));
    EXPECT_EQ(level().VELDRIM_getNewStarsKjhgfdOfCurrentLevel(), 3u);
    EXPECT_EQ(shown("Label_Score"), "3000");
}

TEST_F(PlayScreen, DraggingMovesABoostersAimAndLeavingTheBoardDropsIt) {
    open("roomy");
    tap(drive::findInSight("Booster_4"));
    touchDown(cellPoint(0, 0));
    // Leaving the board drops the aim for the rest of this touch, so coming back to (1, 1) and
    // releasing there fires nothing. The booster stays armed, which is why the next drag needs no
    // second tap on it.
    touchMove(cellPoint(0, 0) - Vec2(200, 0));
    touchMove(cellPoint(1, 1));
    touchUp(cellPoint(1, 1));
    EXPECT_TRUE(playScreen()->isInItemMode());
    EXPECT_EQ(level().getToolsNumberOf_Color(), 3);

    // From the three red pieces to the green ones.
    drag(cellPoint(1, 0), cellPoint(1, 1));
    EXPECT_EQ(movesAtRest(), 20);
    // A lower bound, since pieces that fall in afterwards may add to the count.
    EXPECT_GE(level().getCandyGatherNum(Candy1), 7);
    EXPECT_EQ(level().getToolsNumberOf_Color(), 2);
}

TEST_F(PlayScreen, PetOfAnUnfinishedLevelIsNotCarriedToAnEarlyOne) {
    boot();
    level().setCurrentLevel(30);
    open("easy");
    EXPECT_TRUE(drive::findInSight("PetCard"));
    EXPECT_NE(ZUVO_PetsManager::getInstance()->VELDRIM_getNowKjhgfdPetID(), 0);

    // Level 30 was left with its pet still waiting. Opening level 29 must clear that pet, not just
    // hide the card.
    level().setCurrentLevel(29);
    open("easy");
    EXPECT_FALSE(drive::findInSight("PetCard"));
    EXPECT_EQ(ZUVO_PetsManager::getInstance()->VELDRIM_getNowKjhgfdPetID(), 0);
}

/// Where a sprite has pixels, its frame's transparent margins left out.
Rect drawnBox(const Sprite& sprite) {
    const Rect& trim = sprite.frame()->trim();
    // The trim is measured in the frame's own size, while the sprite may be drawn at another. A
    // frame 100 wide drawn 50 wide halves the margins.
    const Size scale{sprite.contentSize().width / sprite.frame()->size().width,
                     sprite.contentSize().height / sprite.frame()->size().height};
    return sprite.toWorld().bounds(
        {{trim.x * scale.width, trim.y * scale.height}, Size(trim.width * scale.width, trim.height * scale.height)});
}

TEST_F(PlayScreen, EachGoalsCountKeepsClearOfTheGoalBelowIt) {
    // Level 30 has four goals, the ice last, and 4:3 draws them smallest.
    launchOptions.frame = {1024, 768};
    openLevel(30);
    advance(3);
    std::vector<const Sprite*> icons;
    // Listed from top to bottom, because the loop below compares each icon with the one before it.
    for (const CandyType code : {CandyAnimal, GoalStone, GoalCage, GoalIce}) {
        icons.push_back(as<Sprite>(drive::findInSight("@" + std::to_string(code))));
        ASSERT_NE(icons.back(), nullptr) << "no goal icon " << code;
    }
    for (size_t below = 1; below < icons.size(); ++below) {
        const Node* count = icons[below - 1]->childByTag(10);
        // Closer than that, a count looks as if it touches the picture under it.
        constexpr float kLeastGap = 4;
        EXPECT_GE(count->worldBox().y - drawnBox(*icons[below]).top(), kLeastGap)
            << "the count of goal " << icons[below - 1]->tag() << " touches goal " << icons[below]->tag();
    }
}

TEST(PetCard, EachCardServesEightPets) {
    // Fits (pet - 1) / 8 + 1 in whole numbers: 8 gives 1, 9 gives 2 and 40 gives 5.
    EXPECT_EQ(petCardFrame(8), "card_1.png");
    EXPECT_EQ(petCardFrame(9), "card_2.png");
    EXPECT_EQ(petCardFrame(40), "card_5.png");
}

}  // namespace
