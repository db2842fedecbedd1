#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// Shares one texture per picture file. Names go through the search paths, so any name of a file finds its texture.
class TextureCache {
public:
    static TextureCache& instance();

    /// The texture of a PNG or JPEG; null and a log line when the file is missing or is no picture.
    Texture* load(const std::string& file);
    /// For a sheet, whose description already gives the size and says whether it needs mipmaps. A texture that is
    /// loaded already keeps its own.
    Texture* load(const std::string& file, const Image::Header& header, Mipmaps mipmaps = Mipmaps::Made);
    /// Null unless it is loaded.
    Texture* find(const std::string& file) const;

    /// Lets go of the texture. Sprites that show it keep it.
    void remove(const std::string& file);
    /// Forgets a file whose content has changed, so that the next load reads it anew.
    void invalidate(const std::string& file);
    void clear();

private:
    /// A removed texture stays watched: loading it again while a sprite still shows it must not make a second copy.
    struct Entry {
        Ref<Texture> held;
        Weak<Texture> watched;
    };

    Texture* revive(const std::string& path);
    Texture* insert(const std::string& path, Ref<Texture> texture);

    std::map<std::string, Entry> m_entries;
};

}  // namespace engine
