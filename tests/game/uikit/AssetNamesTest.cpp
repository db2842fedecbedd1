// The names that the code writes out in full, checked against what the baker made. They catch a rename on a screen
// that no test opens; names that are put together at run time are caught where they are used, since a missing
// picture, sound, layout, widget or text fails the test or scenario that asks for it.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <json/reader.h>
#include <json/value.h>

#include "engine/io/Files.h"
#include "tests/game/uikit/KitTest.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCodeFolders[] = {"framework", "platform", "game", "host"};

std::string contentsOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Calls `found` with the first group of every match in the code of the game, and the file, and answers how many
/// there were. Comment lines are left out, and so are names that follow a "+", which are the ends of longer names.
template <class Found>
int forEachMatch(const std::regex& pattern, Found found) {
    int count = 0;
    for (const char* folder : kCodeFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(TRESSIVAL_SOURCE_DIR) / folder)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".cpp" && file.extension() != ".h") continue;
            std::istringstream code(contentsOf(file));
            for (std::string line; std::getline(code, line);) {
                if (line.find_first_not_of(' ') == line.find("//")) continue;
                for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
                    const std::string before = match->prefix().str();
                    const std::size_t last = before.find_last_not_of(' ');
                    if (last != std::string::npos && before[last] == '+') continue;
                    found((*match)[1].str(), file.filename().string());
                    ++count;
                }
            }
        }
    }
    return count;
}

/// The frames of every sheet that the baker wrote.
std::set<std::string> bakedFrames() {
    std::set<std::string> frames;
    for (const auto& entry : fs::recursive_directory_iterator(TRESSIVAL_ASSETS_DIR)) {
        if (entry.path().extension() != ".plist") continue;
        Json::Value sheet;
        if (!Json::Reader().parse(contentsOf(entry.path()), sheet) || !sheet["frames"].isObject()) continue;
        for (const std::string& name : sheet["frames"].getMemberNames()) frames.insert(name);
    }
    return frames;
}

}  // namespace

using AssetNames = KitTest;

TEST_F(AssetNames, EveryTextThatTheCodeNamesIsInTheLanguage) {
    const Json::Value& texts = ZUVO_GameData::getInstance()->VELDRIM_getKjhgfdLanguageJson();
    const std::regex call(R"re(kit::text\("([^"\\]+)"\s*[,)])re");
    const int named = forEachMatch(call, [&](const std::string& key, const std::string& file) {
        EXPECT_TRUE(texts.isMember(key)) << key << " in " << file;
    });
    EXPECT_GT(named, 40);
}

TEST_F(AssetNames, EveryPictureSoundAndLayoutThatTheCodeNamesWasBaked) {
    const std::set<std::string> frames = bakedFrames();
    const std::regex literal(R"re("([\w/.-]+\.(?:png|jpg|mp3|csb|plist|ExportJson))")re");
    const int named = forEachMatch(literal, [&](const std::string& name, const std::string& file) {
        EXPECT_TRUE(frames.contains(name) || engine::Files::instance().exists(name)) << name << " in " << file;
    });
    EXPECT_GT(named, 200);
}
