#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;

/// Watches every living texture and decides, once a frame, which files have their pixels on the device.
///
/// A backdrop goes soon after it has left the screen: the map has ten and shows two. Other pictures may be wanted at
/// any moment, so they go only when they have long been idle and memory is short.
class TextureMemory {
public:
    static TextureMemory& instance();

    void add(const Texture* texture) { m_textures.push_back(texture); }
    void remove(const Texture* texture);

    /// Counts the frames drawn.
    std::uint64_t frame() const { return m_frame; }
    /// Uploads a picture that a worker has finished, and evicts the idle.
    void endFrame();
    /// For a change of device, which takes the pixels with it.
    void forgetAll();

    std::size_t residentBytes() const;

private:
    TextureMemory();

    std::vector<const Texture*> m_textures;
    std::uint64_t m_frame = 0;
};

}  // namespace engine
