/*
 * Both loads turn a name into a resolved path, look in the map for a texture that still lives, and
 * only then make one and store it under that path. An entry has a strong and a weak reference:
 * removing drops just the strong one, so a later load can take up the same texture if something
 * else kept it alive. Invalidating or clearing drops both, and the next load makes a new texture.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"

namespace engine {
namespace {

/// What the file beside a picture says of it.
struct Meta {
    float density = 1;
    Mipmaps mipmaps = Mipmaps::Made;
};

Meta readMeta(const std::string& picturePath) {
    const std::string metaPath = picturePath + ".meta";
    if (!Files::instance().exists(metaPath)) return {};
    const auto meta = json::readFile(metaPath);
    if (!meta) return {};
    const float density = json::number(json::member(*meta, "density"), 1);
    // A density of 0 or below counts as 1: -2 gives 1, while 2 stays 2.
    return {density > 0 ? density : 1,
            json::flag(json::member(*meta, "mipmaps"), true) ? Mipmaps::Made : Mipmaps::Skipped};
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache& cache = *new TextureCache;
    return cache;
}

Texture* TextureCache::load(const std::string& file) {
    const std::string path = Files::instance().resolve(file);
    if (Texture* known = revive(path)) return known;
    const auto bytes = Files::instance().read(file);
    const auto header = bytes ? Image::readHeader(*bytes) : std::nullopt;
    if (!header) {
        log::missingAsset("picture", file);
        return nullptr;
    }
    const Meta meta = readMeta(path);
    return insert(path, Texture::fromFile(path, *header, meta.density, meta.mipmaps));
}

Texture* TextureCache::load(const std::string& file, const Image::Header& header, Mipmaps mipmaps) {
    const std::string path = Files::instance().resolve(file);
    // The bytes aren't read here, so a missing file has to show in the empty path.
    if (path.empty()) {
        log::missingAsset("picture", file);
        return nullptr;
    }
    if (Texture* known = revive(path)) return known;
    return insert(path, Texture::fromFile(path, header, 1, mipmaps));
}

Texture* TextureCache::find(const std::string& file) const {
    const auto found = m_entries.find(Files::instance().resolve(file));
    return found == m_entries.end() ? nullptr : found->second.held.get();
}

void TextureCache::remove(const std::string& file) {
    const auto found = m_entries.find(Files::instance().resolve(file));
    if (found != m_entries.end()) found->second.held = nullptr;
}

void TextureCache::invalidate(const std::string& file) {
    m_entries.erase(Files::instance().resolve(file));
}

void TextureCache::clear() {
    m_entries.clear();
}

Texture* TextureCache::revive(const std::string& path) {
    const auto found = m_entries.find(path);
    if (found == m_entries.end()) return nullptr;
    Entry& entry = found->second;
    // Null when the texture has died since its removal; the entry stays, and the load overwrites
    // it through insert.
    entry.held = entry.watched.get();
    return entry.held.get();
}

Texture* TextureCache::insert(const std::string& path, Ref<Texture> texture) {
    // The strong reference keeps the texture alive after the parameter goes, so the plain pointer
    // returned stays usable.
    m_entries[path] = {texture, texture};
    return texture.get();
}

}  // namespace engine
