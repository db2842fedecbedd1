/*
 * Checks how the game's data picks its language files, keeps or replaces texts and falls back when
 * tables are missing, and how host settings turn the switches on. Tests write small files and feed
 * them to the one game data object.
 */
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "game/state/ZUVO_GameData.h"
#include "platform/GameHooks.h"
#include "tests/support/EngineTest.h"

namespace {

struct GameData : EngineTest {
    ZUVO_GameData& game = *ZUVO_GameData::getInstance();
};

TEST_F(GameData, EachLanguageBringsItsOwnTextsAndFonts) {
    std::string calls;
    game.VELDRIM_initWithKjhgfdAsyn([&](bool done) { calls += done ? " done" : " failed"; },
                                    [&](int percent) { calls += std::to_string(percent); });
    // Progress comes before the final answer, and both have arrived by the time the call returns.
    EXPECT_EQ(calls, "100 done");

    game.setLanguageByCode("scn");
    const std::string chineseFont = game.VELDRIM_getKjhgfdIsFontName();
    EXPECT_EQ(game.text("ad_alter_yes"), "好的");
    game.setLanguageByCode("unknown");
    // Read through the platform hooks, which must follow the change of language too.
    EXPECT_EQ(GameHooks::instance().languageText("ad_alter_yes"), "OK");
    EXPECT_NE(game.VELDRIM_getKjhgfdIsFontName(), chineseFont);
}

TEST_F(GameData, AnUnusableLanguageFileKeepsTheTexts) {
    game.VELDRIM_setKjhgfdLanguage(assets.write("good.txt", R"({"hi":"Hi","font_name":"a.ttf","up":4,"down":"-2"})"));
    // An empty file, broken JSON, a list and a bare number are all refused, and the good texts
    // stay.
    for (const char* text : {"", "{", "[1]", "5"}) game.VELDRIM_setKjhgfdLanguage(assets.write("bad.txt", text));
    EXPECT_EQ(game.text("hi"), "Hi");
    EXPECT_EQ(game.VELDRIM_getKjhgfdIsFontName(), "a.ttf");
    // Numbers may also be written as strings: 4 + (-2) = 2.
    EXPECT_EQ(game.number("up") + game.number("down"), 2);

    // A valid object replaces the former texts entirely, so "hi" is gone; a font name that is not
    // text reads as empty.
    game.VELDRIM_setKjhgfdLanguage(assets.write("odd.txt", R"({"font_name":{}})"));
    EXPECT_EQ(game.text("hi"), "");
    EXPECT_EQ(game.VELDRIM_getKjhgfdIsFontName(), "");
}

TEST_F(GameData, MissingTablesFallBack) {
    engine::Files::instance().setAssetRoot(data.path());
    game.VELDRIM_initWithKjhgfdAsyn({}, {});
    EXPECT_EQ(game.VELDRIM_getKjhgfdLanguageConfig(), nullptr);
    EXPECT_EQ(game.languageFile("scn"), "text/lan_en.txt");
    EXPECT_EQ(game.taskDescription("en", "1", 5), "HAVE_NO_TABLE");
}

TEST_F(GameData, ALanguageCodeCannotLeadToAnotherFile) {
    for (const std::string code : {"plain", "a/b", "a\\b", "a..b"}) {
        // The file is written for each code, so a fallback comes from refusing the code and not
        // from a missing file.
        assets.write("text/taskdes_" + code + ".txt", "id\tdes\n1\tFind %d\n");
        EXPECT_EQ(game.taskDescription(code, "1", 5), code == "plain" ? "Find 5" : "HAVE_NO_TABLE") << code;
    }
}

TEST(Switches, AreOffUntilTheHostsSettingsTurnThemOn) {
    EXPECT_FALSE(CommonData::m_bIsShowLogin || CommonData::m_bIsDebug);
    // A false result goes with settings that were taken over.
    ASSERT_FALSE(engine::Settings::instance().apply(R"({"login":true,"debug":true})"));
    EXPECT_TRUE(CommonData::m_bIsShowLogin && CommonData::m_bIsDebug);
}

}  // namespace
