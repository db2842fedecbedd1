#pragma once

#include <gmock/gmock.h>
#include <json/json.h>

#include <map>

#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"
#include "game/board/ZUVOMyObstructs.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "tests/support/GameTest.h"

/// The real board on the real play screen, built from a picture. Rows are listed from the top, while y counts from the
/// bottom. Without an entrance no piece enters, so that a picture says all that happens.
///
/// A cell starts with what it holds:
///     0 1 2  a candy of that colour      o  one of the other colours, laid so that they neither run nor offer a move
///     ?      a random candy              .  nothing        x  a hole        _  a pass-through cell
///     A B L  animal, basket, launcher    dN the drop item of type N
/// and goes on with any of:
///     - | * @  row stripe, column stripe, area bomb, colour bomb        !  dirty (shown only)
///     #N obstacle      +N overlay      ~N cover      =N bottom piece
///     E entrance       X exit          I O  portals, paired in reading order        < > ^ v  belt
/// Pictures that are read back leave out bottom pieces and the last line.
class BoardTest : public GameTest {
public:
    using Picture = std::vector<std::string>;
    using Tile = ZUVOMyGameTiles;

    BoardTest();
    ~BoardTest() override;

    /// What the picture doesn't say. The goal is out of reach unless a test sets another.
    Json::Value level;
    void setGoal(CandyType code, int count);

    // Each of these runs until the board has settled, which is before any shuffle, and audits it.

    void open(const Picture& rows);
    /// By a real swipe.
    void swap(int fromX, int fromY, int toX, int toY);
    /// Clears a cell or fires its special, as a booster does.
    void hit(int x, int y);
    /// Clears a candy as if it were a run, so that its neighbours are hit.
    void match(int x, int y);
    /// Ends a move in which nothing was cleared.
    void endMove();
    void settle();

    ZUVOGameChest& chest() const { return *playScreen()->chest(); }
    Tile& at(int x, int y) const { return *chest().VELDRIM_getKjhgfdTile(x, y); }
    Picture picture() const;
    /// How often a sign occurs in the picture.
    int count(const std::string& sign) const;
    int countOf(CandyType type) const;
    /// The UI name of the top dialog, or "".
    std::string dialog() const;

    /// The board just before the first refill of the last action.
    Picture cleared;
    /// Since the board was opened.
    std::map<int, int> collected;
    int specialsFired = 0;
    int score = 0;

protected:
    /// Locks the board, as the play screen does before it acts on it, and calls off a shuffle.
    void takeOver();

private:
    void recordUntilRefill();

    bool m_isRecording = false;
};

/// Compares pictures, however their cells are spaced.
testing::Matcher<BoardTest::Picture> Shows(const BoardTest::Picture& rows);
