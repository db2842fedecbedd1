#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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
    /// Pictures are decoded one at a time, in the order asked for, so that a screen has what it shows first decoded
    /// first, and the next starts only once the last has gone to the device: decoded pictures waiting for their turn to
    /// upload would pile up and set the process's peak of memory, as a level's sheets and backdrop would when it opens.
    void queueDecoding(const Texture* texture);
    /// For one that is wanted at once, and is decoded on the spot.
    void unqueueDecoding(const Texture* texture);
    /// Its pixels are on the device, or it is going: the next may start.
    void decodingTaken(const Texture* texture);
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
    void startNextDecoding();

    std::vector<const Texture*> m_textures;
    std::deque<const Texture*> m_decodingQueue;
    const Texture* m_decoding = nullptr;
    Spare m_spare;
    std::uint64_t m_frame = 0;
};

}  // namespace engine
