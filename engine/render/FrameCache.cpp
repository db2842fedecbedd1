/*
 * Turns sheet descriptions into frames that can be looked up by name. A load resolves the path,
 * reads the JSON, gets the texture, measures each frame against the texture's size and files it
 * twice: under its sheet, for unloading, and under its name, for lookup. Both places hold the same
 * frame objects, and unloading relies on that to find them again. Textures that may wait for
 * decoding collect in a list, which the frame-end callback hands to a worker.
 */
#include "engine/render/FrameCache.h"

#include "engine/core/FrameEnd.h"
#include "engine/core/Log.h"
#include "engine/core/TaskQueue.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/render/TextureCache.h"

#include <utility>

namespace engine {
namespace {

Texture* loadSheetTexture(const Json::Value& sheet, const std::string& path) {
    const Vec2 pixels = json::vec2(json::member(sheet, "pixels"));
    // Without a usable size the cache gets the path alone, and the sheet's mipmap setting is not
    // read.
    if (pixels.x < 1 || pixels.y < 1) return TextureCache::instance().load(path);
    const Mipmaps mipmaps = json::flag(json::member(sheet, "mipmaps"), true) ? Mipmaps::Made : Mipmaps::Skipped;
    return TextureCache::instance().load(path, {static_cast<int>(pixels.x), static_cast<int>(pixels.y), false},
                                         mipmaps);
}

Ref<SpriteFrame> readFrame(const std::string& name, const Json::Value& frame, Texture& texture) {
    const Rect pixels = json::rect(json::member(frame, "rect"));
    const Vec2 size = json::vec2(json::member(frame, "size"), {pixels.width, pixels.height});
    const auto width = static_cast<float>(texture.pixelWidth());
    const auto height = static_cast<float>(texture.pixelHeight());
    // Fractions of the texture: with a width of 1024, a frame at 256 that is 128 wide gets 0.25
    // and 0.125.
    const Rect uv{pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
    const Rect trim = json::rect(json::member(frame, "trim"), {0, 0, size.x, size.y});
    return make<SpriteFrame>(&texture, uv, Size{size.x, size.y}, trim, name);
}

}  // namespace

FrameCache& FrameCache::instance() {
    // Allocated and never destroyed, so the callback registered in the constructor can hold on to
    // this object until the process ends.
    static FrameCache& cache = *new FrameCache;
    return cache;
}

/// The next frame begins once this one is shown, and the decoding waits until then: the frame thread reads the files,
/// and a worker that decodes slows down the frame thread's own use of memory.
FrameCache::FrameCache() {
    onFrameEnd([this] {
        if (m_decodingAfterFrame.empty()) return;
        // The exchange leaves an empty list for the next frame, and the task's own references keep
        // the textures alive until they are decoded, even if their sheet is unloaded meanwhile.
        TaskQueue::instance().post([textures = std::exchange(m_decodingAfterFrame, {})] {
            for (const Ref<Texture>& texture : textures) texture->prefetch();
        });
    });
}

bool FrameCache::loadSheet(const std::string& file, Decoding decoding) {
    const std::string path = Files::instance().resolve(file);
    // The key is the resolved path, so two names for one file count as one sheet. The decoding
    // asked for by a repeated call has no effect.
    if (m_sheets.contains(path)) return true;
    const auto description = json::readFile(file);
    if (!description || !json::member(*description, "frames").isObject()) {
        log::missingAsset("sheet", file);
        return false;
    }
    Sheet sheet{json::pathBeside(path, json::text(json::member(*description, "texture"))), {}};
    Texture* texture = loadSheetTexture(*description, sheet.texturePath);
    // Nothing is registered yet, so a later call tries again from the start.
    if (!texture) return false;
    if (decoding == Decoding::AtLoad) {
        texture->prefetch();
    } else {
        m_decodingAfterFrame.emplace_back(texture);
    }

    const Json::Value& frames = json::member(*description, "frames");
    for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
        sheet.frames.push_back(readFrame(frame.name(), *frame, *texture));
        add(frame.name(), sheet.frames.back());
    }
    m_sheets.emplace(path, std::move(sheet));
    return true;
}

void FrameCache::loadSheets(const Json::Value& names) {
    // A sheet that fails does not stop the ones after it.
    for (const Json::Value& name : names) loadSheet(json::text(name) + ".plist");
}

void FrameCache::unloadSheet(const std::string& file) {
    const auto sheet = m_sheets.find(Files::instance().resolve(file));
    if (sheet == m_sheets.end()) return;
    for (const Ref<SpriteFrame>& frame : sheet->second.frames) {
        auto& namesakes = m_frames[frame->name()];
        // Removes this very frame wherever it stands, so sheets may be unloaded in any order.
        std::erase(namesakes, frame);
        // An empty list must not stay behind: find() takes the last element without checking.
        if (namesakes.empty()) m_frames.erase(frame->name());
    }
    TextureCache::instance().remove(sheet->second.texturePath);
    m_sheets.erase(sheet);
}

bool FrameCache::isSheetLoaded(const std::string& file) const {
    return m_sheets.contains(Files::instance().resolve(file));
}

SpriteFrame* FrameCache::frame(const std::string& name) const {
    SpriteFrame* found = find(name);
    if (!found) log::missingAsset("frame", name);
    return found;
}

SpriteFrame* FrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.back().get();
}

void FrameCache::add(const std::string& name, Ref<SpriteFrame> frame) {
    // A null frame is dropped here, so it cannot hide an earlier one of the same name.
    if (frame) m_frames[name].push_back(std::move(frame));
}

// Also drops the frames that came through add() directly, which unloading sheets does not reach.
void FrameCache::clear() {
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace engine
