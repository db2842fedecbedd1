/*
 * Turns a text picture into a level file, opens the real play screen on it, and turns the
 * resulting board back into text for comparison. An action such as hit() or match() first takes
 * the board over, then calls the board's own routines, and ends in settle(), which steps the game
 * until it rests and audits it. swap() goes through the input path instead. Along the way
 * notifications add to the tallies, and the last picture before a refill is kept in cleared.
 */
#include "tests/game/board/BoardTest.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/board/BoardSupport.h"
#include "game/board/ZUVOChestRepairParts.h"
#include "game/state/ZUVODataManagers.h"
#include "tools/drive/runner/BoardAudit.h"
#include "tools/drive/runner/Inspect.h"

using namespace engine;

namespace {

constexpr const char* kShuffleTimer = "shuffle";
// The position of a sign is the number written to the level, and describePiece() reads the same
// table backwards. The leading blank keeps 0 for a cell without a sign, which works because cells
// are split at blanks and never contain one.
constexpr std::string_view kSpecialSigns = " -|*@";
constexpr std::string_view kBeltSigns = " ^v<>";
constexpr int kFirstFiller = Candy3;

std::vector<std::string> cellsOf(const std::string& row) {
    std::istringstream words(row);
    return {std::istream_iterator<std::string>(words), {}};
}

Json::Value listOf(std::initializer_list<int> numbers) {
    Json::Value list(Json::arrayValue);
    for (const int number : numbers) list.append(number);
    return list;
}

// Gives 0 when the sign is absent. The number ends at the first character that isn't a digit, so
// in 1#41> the sign # yields 41. A sign without digits behind it makes std::stoi throw.
int numberAfter(const std::string& cell, char sign) {
    const size_t at = cell.find(sign);
    return at == std::string::npos ? 0 : std::stoi(cell.substr(at + 1));
}

int indexIn(std::string_view signs, const std::string& cell) {
    const size_t at = cell.find_first_of(signs);
    return at == std::string::npos ? 0 : static_cast<int>(signs.find(cell[at]));
}

int itemCodeOf(const std::string& cell, int x, int y) {
    switch (cell[0]) {
        // Item codes of colours are one above the candy type, as 0 means no piece. The three
        // filler colours run in diagonals: (0, 0) gets Candy3, (1, 0) and (0, 1) the next one, and
        // (3, 0) is back at Candy3.
        case 'o': return kFirstFiller + (x + y) % 3 + 1;
        case '?':
        case '@': return ItemCandy;
        case 'A': return CandyAnimal;
        case 'B': return CandyBasket;
        case 'L': return CandyLauncher;
        case 'd': return numberAfter(cell, 'd');
        default: return std::isdigit(cell[0]) ? cell[0] - '0' + 1 : 0;
    }
}

// Layers are indexed by row, counted from the top, while the lists of specials and portals take y,
// counted from the bottom. In a board of height 3, row 0 is y 2.
void drawCell(Json::Value& level, const std::string& cell, int x, int y, int row) {
    // Only a cell that is exactly x is a hole, so a capital X after a piece still means an exit. A
    // cell without any of these signs gives 0, which max raises to TileNormal.
    const int tile = cell == "x" ? TileNone : std::max<int>(TileNormal, indexIn("  EX_IO", cell));
    level["tile_bg"][row][x] = tile;
    level["tile_candy"][row][x] = itemCodeOf(cell, x, y);
    level["tile_lock"][row][x] = numberAfter(cell, '#');
    level["tile_jelly"][row][x] = numberAfter(cell, '~');
    level["tile_buff"][row][x] = numberAfter(cell, '+');
    level["tile_bottom"][row][x] = numberAfter(cell, '=');
    level["tile_special"][row][x] = indexIn(kBeltSigns, cell);
    if (const int bomb = indexIn(kSpecialSigns, cell)) level["bomb"].append(listOf({x, y, bomb}));
    if (tile == TilePortalIn) level["portalsIn"].append(listOf({x, y}));
    if (tile == TilePortalOut) level["portalsOut"].append(listOf({x, y}));
}

std::string describePiece(const ZUVOCandys& piece) {
    const CandyType type = piece.getVELDRIM_TheCandyType();
    const BombType bomb = piece.getVELDRIM_TheBombType();
    // Colour bombs and animals return early, so they never show the dirty mark.
    if (bomb == ColorBomb) return "@";
    if (isAnimal(type)) return type == CandyAnimal ? "A" : type == CandyBasket ? "B" : "L";
    // All plain colours from Candy3 up read back as o. A candy repainted to Candy5 or Candy6
    // therefore looks the same as a filler, and tests tell them apart with countOf() or
    // candyType().
    std::string text =
        isPlainColour(type) && type >= kFirstFiller ? "o" : (isDropItem(type) ? "d" : "") + std::to_string(type);
    if (bomb != BombNone) text += bomb < ColorBomb ? kSpecialSigns[bomb] : '%';
    return piece.getVELDRIM_IsDirty() ? text + '!' : text;
}

std::string describeCell(const ZUVOMyGameTiles& tile) {
    const auto mark = [](char sign, int value) { return value == 0 ? "" : sign + std::to_string(value); };
    const ZUVOCandys* piece = tile.getVELDRIM_TheCandy();
    const ZUVOMyObstructs* obstacle = tile.getVELDRIM_TheObstruct();
    std::string text = piece ? describePiece(*piece) : "";
    text += mark('#', obstacle ? obstacle->getVELDRIM_TheBlockType() : 0);
    // The signs for an empty place appear only when there is neither piece nor obstacle. An
    // obstacle alone reads as #4 and not as .#4, but a cover alone reads as .~1.
    if (text.empty())
        text = tile.getVELDRIM_TheTileType() == TileNone ? "x" : tile.getVELDRIM_TheTileType() == TileEmpty ? "_" : ".";
    // Marks come in a fixed order: obstacle, overlay, cover. Expected pictures must be spelled in
    // that order, because Shows() evens out the blanks and nothing else.
    return text + mark('+', piece ? piece->getVELDRIM_CANDYBuffer() : 0) + mark('~', tile.getVELDRIM_TheCoverType());
}

std::string join(const std::vector<std::string>& cells) {
    std::string row;
    for (const std::string& cell : cells) row += (row.empty() ? "" : " ") + cell;
    return row;
}

}  // namespace

testing::Matcher<BoardTest::Picture> Shows(const BoardTest::Picture& rows) {
    BoardTest::Picture plain;
    for (const std::string& row : rows) plain.push_back(join(cellsOf(row)));
    return testing::Eq(plain);
}

BoardTest::BoardTest() {
    level["gameModeName"] = 1;
    level["Limit"] = 20;
    level["numberOfColours"] = kPlainColourCount;
    level["bloodOfMonster"] = 10;
    level["gameScores"] = listOf({100, 200, 300});
    for (const DropWeight& weight : kDropWeights) level[weight.key] = 0;
    setGoal(GoalFirecracker, 999);

    Notifications::instance().observe(this, board::kCandySumChanged, [this](Payload payload) {
        const Dictionary& report = *payload.object<Dictionary>();
        // The reference picks one tally for the report. A special counts in specialsFired alone
        // and adds nothing to the tally of its colour.
        int& tally = report.string("bombType").toInt() ? specialsFired : collected[report.string("candyType").toInt()];
        tally += report.string("candySum").toInt();
    });
    Notifications::instance().observe(this, board::kScoresChanged,
                                      [this](Payload points) { score += points.object<String>()->toInt(); });
}

BoardTest::~BoardTest() {
    // The observers hold this and must be gone before the object is.
    Notifications::instance().removeAll(this);
    EXPECT_EQ(log::missingAssetCount(), 0) << log::lastMissingAsset();
}

void BoardTest::setGoal(CandyType code, int count) {
    level["candyTarget"][0]["candyType"] = code;
    level["candyTarget"][0]["candyNum"] = count;
}

void BoardTest::open(const Picture& rows) {
    // Draws into a copy, so a test can open several boards from the same settings without the
    // cells of an earlier one staying in level.
    Json::Value file = level;
    const int height = static_cast<int>(rows.size());
    file["boxHeight"] = height;
    for (int row = 0; row < height; ++row) {
        int x = 0;
        for (const std::string& cell : cellsOf(rows[row])) drawCell(file, cell, x++, height - 1 - row, row);
        // The last row decides the width, so all rows need the same number of cells.
        file["boxWidth"] = x;
    }
    // The tallies are cleared before the screen opens, so whatever the board does on its own while
    // it first settles is counted.
    collected.clear();
    specialsFired = score = 0;

    if (!isLaunched()) boot();
    ZUVODataManagers::getInstance()->setLevelFile(data().write("level.json", file.toStyledString()));
    const auto screen = makeNode<ZUVOGUISCENEPlay>();
    if (!screen) throw std::runtime_error(ZUVODataManagers::getInstance()->currentLevelError());
    Brelith::Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(screen.get());
    m_isRecording = true;
    step();
    settle();
}

void BoardTest::settle() {
    // The condition also records, as it is evaluated while the game runs. A pending shuffle and an
    // open dialog count as rest too, since the board need not await a move in either case.
    const auto hasSettled = [this] {
        recordUntilRefill();
        return playScreen()->awaitsMove() || chest().isScheduled(kShuffleTimer) || !dialog().empty();
    };
    // A failed assertion leaves settle() only: the audit is skipped, but the calling test goes on.
    ASSERT_TRUE(runUntil(hasSettled, 300)) << "the board never came to rest";
    EXPECT_EQ(drive::auditRestingBoard(chest()), "");
}

void BoardTest::takeOver() {
    chest().unschedule(kShuffleTimer);
    chest().lock();
    // Drops what is still marked for removal, so hit() and match() must add their tile after this
    // call.
    chest().VELDRIM_clearsKjhgfdReadyToRemove();
    m_isRecording = true;
}

void BoardTest::swap(int fromX, int fromY, int toX, int toY) {
    // Doesn't take the board over, because a real swipe needs a board that isn't locked.
    m_isRecording = true;
    swipe(fromX, fromY, toX, toY);
    settle();
}

void BoardTest::hit(int x, int y) {
    takeOver();
    // Goes straight to the removal list, so the cell itself is struck. match() instead enters the
    // tile as part of a run and then clears its surroundings, which is how obstacles beside it are
    // struck.
    chest().getVELDRIM_ReadyToRemoveTiles()->add(&at(x, y));
    chest().VELDRIM_clearsKjhgfdBombse();
    settle();
}

void BoardTest::match(int x, int y) {
    takeOver();
    chest().VELDRIM_addMatchedKjhgfdTileToRemoveArray(&at(x, y));
    chest().VELDRIM_clearsKjhgfdAllSurroundings(0);
    settle();
}

void BoardTest::endMove() {
    takeOver();
    // Marks the move as the player's, which tells it apart from a booster: belts and monsters act
    // after this but not after hit().
    chest().setVELDRIM_IsPlayerMoved(true);
    chest().VELDRIM_playerKjhgfdMoved();
    chest().VELDRIM_haveMoreKjhgfd();
    settle();
}

void BoardTest::recordUntilRefill() {
    if (!m_isRecording) return;
    // Each call overwrites cleared until a refill is under way, and then recording stays off until
    // the next action. If no refill starts, cleared ends as the board at rest.
    m_isRecording = !chest().refill().isUnderWay();
    if (m_isRecording) cleared = picture();
}

BoardTest::Picture BoardTest::picture() const {
    Picture rows;
    for (int y = chest().boxHeight() - 1; y >= 0; --y) {
        std::vector<std::string> cells;
        for (int x = 0; x < chest().boxWidth(); ++x) cells.push_back(describeCell(at(x, y)));
        rows.push_back(join(cells));
    }
    return rows;
}

// Counts cells, not occurrences, and matches parts of numbers: #1 is also found in #12 and #13.
int BoardTest::count(const std::string& sign) const {
    return static_cast<int>(std::ranges::count_if(
        chest().tiles(), [&](const Tile* tile) { return describeCell(*tile).find(sign) != std::string::npos; }));
}

int BoardTest::countOf(CandyType type) const {
    return static_cast<int>(std::ranges::count_if(
        chest().tiles(), [type](const Tile* tile) { return tile->holdsPiece() && tile->candyType() == type; }));
}

std::string BoardTest::dialog() const {
    const auto dialogs = drive::openDialogs();
    return dialogs.empty() ? "" : dialogs.back()->uiName();
}
