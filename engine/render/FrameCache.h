#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace Json {
class Value;
}

namespace engine {

/// The frames of all loaded sheets, by name. Sheets are named with their extension: "UI.plist".
class FrameCache {
public:
    static FrameCache& instance();

    /// When a sheet's texture starts decoding, on a worker: as the sheet loads, or once the frame being made is shown,
    /// for a screen whose first frame shows none of the sheet and should not share the processor with it.
    enum class Decoding : std::uint8_t { AtLoad, AfterFrame };

    /// Loading a loaded sheet changes nothing. False and a log line when the file is missing or malformed.
    bool loadSheet(const std::string& file, Decoding decoding = Decoding::AtLoad);
    /// For a baked file's list of the sheets it needs, which are named without their extension.
    void loadSheets(const Json::Value& names);
    /// Not counted: one call undoes any number of loads. Drops the frames and the texture; live sprites keep theirs.
    void unloadSheet(const std::string& file);
    bool isSheetLoaded(const std::string& file) const;

    /// Null and a missing-asset report when no loaded sheet has the name.
    SpriteFrame* frame(const std::string& name) const;
    /// The same without the report.
    SpriteFrame* find(const std::string& name) const;
    /// Adds a frame that belongs to no sheet.
    void add(const std::string& name, Ref<SpriteFrame> frame);
    void clear();

private:
    FrameCache();

    struct Sheet {
        std::string texturePath;
        std::vector<Ref<SpriteFrame>> frames;
    };

    std::map<std::string, Sheet> m_sheets;
    /// Where sheets share a name, the one loaded last shows, and unloading it brings the earlier one back.
    std::unordered_map<std::string, std::vector<Ref<SpriteFrame>>> m_frames;
    std::vector<Ref<Texture>> m_decodingAfterFrame;
};

}  // namespace engine
