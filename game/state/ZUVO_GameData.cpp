/*
 * Turns a language code into a file path, that file into the current texts and fonts, and a task
 * name into its description. The look-ups share one JSON object, which is replaced when another
 * language file is read, so a text fetched earlier belongs to the former language. Description
 * tables are fetched on first use and remembered by code.
 */
#include "game/state/ZUVO_GameData.h"

#include <json/value.h>

#include "engine/core/Log.h"
#include "framework/core/Lib_Config.h"
#include "framework/core/Lib_StringTools.h"
#include "framework/core/Lib_TxtReader.h"
#include "game/state/LowerLayerHooks.h"
#include "platform/JsonTools.h"

using namespace Brelith;

namespace {

constexpr const char* kLanguageTable = "text/lan.txt";
constexpr const char* kEnglishFile = "lan_en";
constexpr const char* kNoTable = "HAVE_NO_TABLE";
constexpr int kAllLoaded = 100;

/// A language code comes from the saved profile, which may have come from anywhere.
bool staysInFolder(const std::string& code) {
    // The length 3 brings the NUL into the set, since a string built from the bare literal would
    // end before it. "en" passes, while "../en" and "a/b" do not.
    return code.find_first_of(std::string("/\\\0", 3)) == std::string::npos && code.find("..") == std::string::npos;
}

}  // namespace

ZUVO_GameData::ZUVO_GameData()
    : m_config(std::make_unique<Lib_Config>()), m_languageJson(std::make_unique<Json::Value>()) {
    connectLowerLayers();
}

// Defaulted here, where Lib_Config and Json::Value are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
ZUVO_GameData::~ZUVO_GameData() = default;

void ZUVO_GameData::VELDRIM_initWithKjhgfdAsyn(CompletionCallback completion, ProgressCallback progress) {
    VELDRIM_setKjhgfdILoadProgress(std::move(progress));
    VELDRIM_setKjhgfdLoadCompent(std::move(completion));
    VELDRIM_initKjhgfdConfigs();
}

void ZUVO_GameData::VELDRIM_initKjhgfdConfigs() {
    m_languageConfig = m_config->VELDRIM_getKjhgfdConfigFile(kLanguageTable, false, Lib_Config::Other, ",");
    if (m_progress) m_progress(kAllLoaded);
    if (m_completion) m_completion(true);
}

std::string ZUVO_GameData::languageFile(const std::string& code, const std::string& field) const {
    const std::string name =
        m_languageConfig ? m_languageConfig->VELDRIM_getKjhgfdString(code, field, kEnglishFile) : kEnglishFile;
    return "text/" + name + ".txt";
}

void ZUVO_GameData::VELDRIM_setKjhgfdLanguage(const std::string& path) {
    Lib_TxtReader reader;
    reader.VELDRIM_readKjhgfd(path);
    if (!json::parseObject(reader.VELDRIM_getKjhgfdContextString(), *m_languageJson)) {
        engine::log::warning("The language file \"%s\" is missing or is not a JSON object.", path.c_str());
        return;
    }
    // The fonts are looked up through text(), so they can be read only once the new JSON is in
    // place. A file without one of these keys leaves that font name empty.
    m_fontName = text("font_name");
    m_numFontName = text("num_font_name");
    m_slimFontName = text("slim_font_name");
    m_slimNumFontName = text("slim_num_font_name");
}

std::string ZUVO_GameData::text(const std::string& key) const {
    std::string found;
    json::read(*m_languageJson, key.c_str(), found);
    return found;
}

float ZUVO_GameData::number(const std::string& key) const {
    float found = 0;
    return json::read(*m_languageJson, key.c_str(), found) ? found : Lib_StringTools::VELDRIM_toKjhgfdFloat(text(key));
}

Lib_ConfigFile* ZUVO_GameData::VELDRIM_getKjhgfdConfigTaskDes(const std::string& code) {
    // The null entry goes in before loading, so a code that is refused or has no file is not tried
    // again.
    const auto [entry, isNew] = m_taskDes.try_emplace(code, nullptr);
    if (isNew && staysInFolder(code)) {
        entry->second = m_config->VELDRIM_getKjhgfdConfigFile("text/taskdes_" + code + ".txt", false);
    }
    return entry->second;
}

std::string ZUVO_GameData::taskDescription(const std::string& code, const std::string& taskName, int count) {
    const Lib_ConfigFile* descriptions = VELDRIM_getKjhgfdConfigTaskDes(code);
    if (!descriptions) return kNoTable;
    const std::string format = descriptions->VELDRIM_getKjhgfdString(taskName, "des", kNoTable);
    // kNoTable holds no "%d", so it passes through unchanged. With count 5, "Win %d levels"
    // becomes "Win 5 levels".
    return Lib_StringTools::VELDRIM_replaceKjhgfd(format, "%d", std::to_string(count));
}
