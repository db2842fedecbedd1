#pragma once

#include "framework/core/Lib_Singleton.h"
#include "game/state/CommonData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Json {
class Value;
}

namespace Brelith {
class Lib_Config;
class Lib_ConfigFile;
}  // namespace Brelith

/// The languages, the current language's texts and fonts, and the text styles. Lives as long as the process.
class ZUVO_GameData : public Brelith::Lib_Singleton<ZUVO_GameData> {
public:
    using CompletionCallback = std::function<void(bool)>;
    using ProgressCallback = std::function<void(int)>;

    ZUVO_GameData();
    ~ZUVO_GameData();

    const CommonData m_cCommonData;

    /// Loads the language table. Both call-backs may be empty, and both have run when this returns.
    void VELDRIM_initWithKjhgfdAsyn(CompletionCallback completion, ProgressCallback progress);
    void VELDRIM_setKjhgfdILoadProgress(ProgressCallback progress) { m_progress = std::move(progress); }
    void VELDRIM_setKjhgfdLoadCompent(CompletionCallback completion) { m_completion = std::move(completion); }
    void VELDRIM_initKjhgfdConfigs();

    /// One table per language code. Null before it is loaded, or when it can't be read.
    Brelith::Lib_ConfigFile* VELDRIM_getKjhgfdLanguageConfig() const { return m_languageConfig; }
    /// The path of the file that the language table names under `field`: "text" or "set_text". English serves for a
    /// code that the table lacks, and when there is no table.
    std::string languageFile(const std::string& code, const std::string& field = "text") const;
    /// Takes the texts and fonts of a language file. One that can't be read changes nothing.
    void VELDRIM_setKjhgfdLanguage(const std::string& path);
    void setLanguageByCode(const std::string& code) { VELDRIM_setKjhgfdLanguage(languageFile(code)); }

    const Json::Value& VELDRIM_getKjhgfdLanguageJson() const { return *m_languageJson; }
    /// A text of the current language; empty when it has none under that key.
    std::string text(const std::string& key) const;
    /// A number of the current language, written as a number or as a text; 0 when it has none.
    float number(const std::string& key) const;

    const std::string& VELDRIM_getKjhgfdIsFontName() const { return m_fontName; }
    const std::string& VELDRIM_getKjhgfdNumFontName() const { return m_numFontName; }
    const std::string& VELDRIM_getKjhgfdSlimFontName() const { return m_slimFontName; }
    const std::string& VELDRIM_getKjhgfdSlimNumFontName() const { return m_slimNumFontName; }

    /// One table per task name. Null when the language has no such file.
    Brelith::Lib_ConfigFile* VELDRIM_getKjhgfdConfigTaskDes(const std::string& code);
    /// A task's description with its count filled in, or "HAVE_NO_TABLE".
    std::string taskDescription(const std::string& code, const std::string& taskName, int count);

    void VELDRIM_setKjhgfdIsUseHDTexture(bool use) { m_isUseHDTexture = use; }
    bool VELDRIM_getKjhgfdIsUseHDTexture() const { return m_isUseHDTexture; }

private:
    std::unique_ptr<Brelith::Lib_Config> m_config;
    Brelith::Lib_ConfigFile* m_languageConfig = nullptr;
    std::map<std::string, Brelith::Lib_ConfigFile*> m_taskDes;
    ProgressCallback m_progress;
    CompletionCallback m_completion;
    std::unique_ptr<Json::Value> m_languageJson;
    std::string m_fontName;
    std::string m_numFontName;
    std::string m_slimFontName;
    std::string m_slimNumFontName;
    bool m_isUseHDTexture = true;
};
