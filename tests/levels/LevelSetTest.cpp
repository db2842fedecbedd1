// The rules that the game's own levels keep. That each can be played to its end is the bot's part; see CMakeLists.txt.

#include <json/value.h>

#include <map>
#include <set>

#include "engine/io/Files.h"
#include "framework/core/Lib_StringTools.h"
#include "game/board/ZUVOGameChest.h"
#include "game/play/LevelGoals.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "platform/JsonTools.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/BoardAudit.h"

namespace {

// Levels are numbered from 1, so the files run from 001 to 400 and both tests loop up to and
// including this number.
constexpr int kLevelCount = 400;

class LevelSet : public GameTest {
protected:
    LevelSet() { boot(); }

    // Level 7 is read from "ZUVOstage007.txt". A file that doesn't parse is recorded by name and
    // the loop goes on; ASSERT can't be used here, since it needs a function that returns void.
    static Json::Value read(int level) {
        const std::string file = Brelith::Lib_StringTools::VELDRIM_formatKjhgfd("ZUVOstage%03d.txt", level);
        Json::Value parsed;
        EXPECT_TRUE(json::parseObject(engine::Files::instance().read(file).value_or(""), parsed)) << file;
        return parsed;
    }

    // Joins the rows in order, so [[1, 2], [3, 4]] becomes 1, 2, 3, 4. The width is lost in this.
    static std::vector<int> flat(const Json::Value& grid) {
        std::vector<int> values;
        for (const Json::Value& row : grid) {
            for (const Json::Value& value : row) values.push_back(value.asInt());
        }
        return values;
    }
};

TEST_F(LevelSet, NoTwoAreAlikeAndEveryMechanicAppears) {
    std::map<std::string, int> seen;
    std::map<std::string, std::set<int>> used;
    for (int number = 1; number <= kLevelCount; ++number) {
        const Json::Value level = read(number);
        // The width leads the key because two rows of three cells and three rows of two would
        // flatten to the same text. Of the background only cell or no cell counts, so levels that
        // differ just in the kind of floor are still alike.
        std::string layout = level["boxWidth"].asString();
        for (const int tile : flat(level["tile_bg"])) layout += tile == TileNone ? '#' : '.';
        // On a duplicate key `emplace` keeps the first entry, so `earlier` names the first level
        // with this layout.
        const auto [earlier, isNew] = seen.emplace(layout + json::compact(level["tile_lock"]), number);
        EXPECT_TRUE(isNew) << number << " has the cells and obstacles of " << earlier->second;

        for (const std::string& key : level.getMemberNames()) {
            if (!key.starts_with("tile_")) continue;
            for (const int value : flat(level[key])) used[key].insert(value);
        }
        for (const Json::Value& goal : level["candyTarget"]) used["goal"].insert(goal["candyType"].asInt());
        used["mode"].insert(level["gameModeName"].asInt());
    }

    // Ranges include both ends, so {46, 46} is one value. This checks only that each listed value
    // occurs somewhere; values outside the ranges pass. A key that no level has yields an empty
    // set and fails for every value.
    const auto expectUsed = [&](const std::string& key, std::initializer_list<std::pair<int, int>> ranges) {
        for (const auto& [first, last] : ranges) {
            for (int value = first; value <= last; ++value)
                EXPECT_TRUE(used[key].contains(value)) << key << " " << value;
        }
    };
    expectUsed("mode", {{1, 5}});
    expectUsed("tile_bg", {{0, 6}});
    expectUsed("tile_candy", {{8, 10}, {13, 14}, {29, 31}, {60, 62}});
    expectUsed("tile_jelly", {{1, 8}});
    expectUsed("tile_lock", {{1, 19}, {22, 28}, {30, 35}, {41, 42}, {46, 46}});
    expectUsed("tile_buff", {{1, 3}});
    expectUsed("tile_bottom", {{1, 6}});
    expectUsed("tile_special", {{1, 4}});
    expectUsed("goal",
               {{0, 6}, {8, 10}, {12, 18}, {25, 25}, {29, 31}, {40, 41}, {46, 46}, {60, 62}, {64, 64}, {70, 70}});
}

TEST_F(LevelSet, EachStartsFullAndQuietWithAMoveAndOneToFourGoals) {
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        // A level that doesn't open ends the test, as the checks below need its board.
        ASSERT_NO_THROW(openLevel(number));
        EXPECT_EQ(drive::auditRestingBoard(*playScreen()->chest()), "");
        EXPECT_EQ(ZUVODataManagers::getInstance()->getCurrentLevelScore(), 0u) << "a run was ready-made";
        EXPECT_GE(levelGoals().size(), 1u);
        EXPECT_LE(levelGoals().size(), 4u);
    }
}

}  // namespace
