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
    /// Takes the device's texture of a backdrop that has gone. The last one is kept: on the map the next
    /// has the same size, and filling memory that the driver already has is many times quicker than getting more.
    void keepSpare(unsigned name, int width, int height);
    /// 0 unless there is one of that size.
    unsigned takeSpare(int width, int height);
    /// For a change of device, which takes the pixels with it.
    void forgetAll();

    std::size_t residentBytes() const;

private:
    struct Spare {
        unsigned name = 0;
        int width = 0;
        int height = 0;
    };

    TextureMemory();

    std::vector<const Texture*> m_textures;
    Spare m_spare;
    std::uint64_t m_frame = 0;
};

}  // namespace engine
