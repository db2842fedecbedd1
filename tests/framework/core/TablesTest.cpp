/*
 * Writes small table files and checks how the parsers, the line reader and the configuration on
 * top read them. A parser turns lines into rows of cells, and the configuration turns rows into
 * tables of named fields, which it keeps under the file's name. Much of this concerns the
 * difference between a cell that is empty and one that does not exist.
 */
#include <gmock/gmock.h>

#include "framework/core/Lib_Config.h"
#include "framework/core/Lib_CsvParser.h"
#include "framework/core/Lib_ExcelParser.h"
#include "framework/core/Lib_TxtParser.h"
#include "framework/core/Lib_TxtReader.h"
#include "tests/support/EngineTest.h"

using namespace Brelith;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using Row = Lib_TextTable::Row;

using Tables = EngineTest;

TEST_F(Tables, BlankLinesAreSkippedAndShortRowsFilledUp) {
    Lib_ExcelParser table;
    // A carriage return is dropped even inside a line, so b and c join. The last row has one cell
    // and is filled up to the width of two.
    ASSERT_TRUE(table.VELDRIM_parserKjhgfd(assets.write("t.txt", "a\tb\rc\r\n\r\n\nd\t\n")));
    EXPECT_THAT(table.VELDRIM_getKjhgfdContextMap(), ElementsAre(Row{"a", "bc"}, Row{"d", ""}));
    // A position outside the table gives empty text, just like an empty cell.
    EXPECT_EQ(table.VELDRIM_getKjhgfdContext(2, 0), "");
    EXPECT_EQ(table.VELDRIM_getKjhgfdContext(0, 2), "");

    Lib_TxtParser spaced;
    // With an empty separator the line is split at single spaces, so two in a row enclose an empty
    // cell.
    spaced.VELDRIM_parserKjhgfd(assets.write("s.txt", "a  b"), "");
    EXPECT_EQ(spaced[0], (Row{"a", "", "b"}));
}

TEST_F(Tables, CsvCellsFollowTheirQuotes) {
    // A quote opens a quoted cell only as its first character, so the one in c"d is plain text.
    // Inside, a doubled quote stands for one, and without a closing quote the cell takes the rest
    // of the line.
    const std::pair<const char*, Row> cases[] = {
        {",a,,b,", {"", "a", "", "b"}}, {R"("a,b","say ""hi""",c"d)", {"a,b", R"(say "hi")", R"(c"d)"}},
        {R"(a,"b,c)", {"a", "b,c"}},    {R"("a"x,b)", {"a", "", "b"}},
        {R"("",a)", {"", "a"}},
    };
    for (const auto& [line, cells] : cases) {
        Lib_CsvParser table;
        table.VELDRIM_parserKjhgfd(assets.write("t.csv", line));
        EXPECT_EQ(table[0], cells) << line;
    }
}

TEST_F(Tables, AFailedSecondParseLeavesNoCounts) {
    Lib_CsvParser table;
    table.VELDRIM_parserKjhgfd(assets.write("t.csv", "a,b"));
    EXPECT_FALSE(table.VELDRIM_parserKjhgfd("absent.csv"));
    // The failed call must also clear the rows of the first file, or old cells would pass for new
    // ones.
    EXPECT_EQ(table.VELDRIM_getKjhgfdRowCount(), 0u);
    EXPECT_EQ(table.VELDRIM_getKjhgfdColumnCount(), 0u);
    EXPECT_EQ(table.VELDRIM_getKjhgfdContext(0, 0), "");
}

TEST_F(Tables, TheReaderKeepsEmptyLinesAndCanAppend) {
    Lib_TxtReader reader;
    reader.VELDRIM_readKjhgfd(assets.write("a.txt", "a\r\n\nb\n"));
    // With false the lines are added to those already read instead of replacing them.
    reader.VELDRIM_readKjhgfd(assets.write("b.txt", "c"), false);
    EXPECT_THAT(reader.VELDRIM_getKjhgfdContexts(), ElementsAre("a", "", "b", "c"));
    // The whole text keeps its line endings, while the single lines above come without them.
    EXPECT_EQ(reader.VELDRIM_getKjhgfdContextString(), "a\r\n\nb\nc");

    // True does not mean that the file was found: the earlier contents are cleared and nothing
    // takes their place.
    EXPECT_TRUE(reader.VELDRIM_readKjhgfd("absent.txt"));
    EXPECT_EQ(reader.VELDRIM_getKjhgfdLineCount(), 0u);
    EXPECT_EQ(reader.VELDRIM_getKjhgfdLenght(), 0u);
}

TEST_F(Tables, EachRowBecomesATableAndOnlyMissingFieldsGiveTheFallback) {
    assets.write("t.txt", "id\tcost\n2\t5 coins\n10\n2\t7.5");
    Lib_Config config;
    // The id 2 comes twice and the later row wins.
    EXPECT_EQ(config.VELDRIM_getKjhgfdFloat("t.txt", "2", "cost", -1), 7.5f);

    // The first load settles how a file is read: this call asks for a single CSV table but gets
    // the tables made above.
    const Lib_ConfigFile* file = config.VELDRIM_getKjhgfdConfigFile("t.txt", true, Lib_Config::CSV);
    EXPECT_THAT(file->VELDRIM_getKjhgfdAllTables(), ElementsAre(Key("10"), Key("2")));
    // The short row was filled up with an empty cell, so the field exists and reads as 0. The
    // fallback is only for a field that is missing, as "gain" is.
    EXPECT_EQ(file->VELDRIM_getKjhgfdInt(10, "cost", -1), 0);
    EXPECT_EQ(file->VELDRIM_getKjhgfdInt(10, "gain", -1), -1);
    // Ids are compared as text, so "02" does not find 2; for the same reason "10" comes before "2"
    // above.
    EXPECT_EQ(file->VELDRIM_getKjhgfdString("02", "id", "none"), "none");
}

TEST_F(Tables, ASingleTableFileHasNoHeader) {
    assets.write("t.txt", "a;1;x\n;2\nb\na;3");
    Lib_Config config;
    const Lib_ConfigFile* file = config.VELDRIM_getKjhgfdConfigFile("t.txt", true, Lib_Config::Other, ";");
    // Each row is a name and its value. The third cell and the row without a name are ignored, b
    // gets an empty value, and the later a replaces the first.
    EXPECT_THAT(file->VELDRIM_getKjhgfdTable(0)->iteratorField(), ElementsAre(Pair("a", "3"), Pair("b", "")));
}

TEST_F(Tables, AnUnreadableFileIsTriedAgainAndCopiesShareNothing) {
    Lib_Config config;
    config.VELDRIM_setKjhgfdInt("late.txt", "a", "b", 1);
    // A file that cannot be read is not remembered, not even as an empty one, so a later call
    // looks for it again.
    EXPECT_EQ(config.size(), 0u);

    assets.write("late.txt", "");
    config.VELDRIM_setKjhgfdFloat("late.txt", "a", "b", 0.25f);
    const auto copy = config.VELDRIM_getKjhgfdConfigFile("late.txt", false)->copy();
    // The field is deleted only after the copy was made, so the copy must still have it.
    config.VELDRIM_deleteKjhgfdField("late.txt", "a", "b");
    EXPECT_EQ(config.VELDRIM_getKjhgfdString("late.txt", "a", "b", "gone"), "gone");
    EXPECT_EQ(copy->VELDRIM_getKjhgfdString("a", "b"), "0.250000");
}
