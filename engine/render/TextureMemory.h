#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Texture;

/// Watches every living texture and decides, once a frame, which files have their pixels on the device.
///
/// A backdrop goes soon after it has left the screen: the map has ten and shows two. Other pictures may be wanted at
/// any moment, so they go only when they have long been idle and memory is short, those idle longest first.
///
/// A screen that is about to be shown is drawn behind a cover first, and so asks for what it shows. While that goes
/// on, sheets that have been idle for a while go sooner: those of the dialogs seen on the map before a level would
/// otherwise stay until the map is back, and has its own pictures decoded beside the level's.
///
/// Idle time is counted in seconds of the engine's clock, not in frames: a game that draws fewer frames a second
/// would otherwise hold the sheets of the screens that it has left for that much longer.
class TextureMemory {
public:
    static TextureMemory& instance();

    void add(const Texture* texture) { m_textures.push_back(texture); }
    void remove(const Texture* texture);

    /// The seconds that have passed while frames were drawn, as of the last frame's end.
    double seconds() const { return m_seconds; }
    /// A screen that is about to be shown has been drawn for its pictures in this frame.
    void screenPreloaded() { m_screenPreloaded = true; }
    /// Uploads a picture that a worker has finished, evicts the idle and starts decoding the next.
    void endFrame();
    /// Pictures are decoded one at a time, in the order asked for, so that a screen has what it shows first decoded
    /// first, and the next starts only once the last has gone to the device: decoded pictures waiting for their turn to
    /// upload would pile up and set the process's peak of memory, as a level's sheets and backdrop would when it opens.
    /// The first starts at the frame's end: a screen that is being made asks for its sheets and may draw one of them at
    /// once, as the level does the board's frame, which would otherwise be decoded on the spot beside the first.
    void queueDecoding(const Texture* texture);
    /// Starts the first of the queue on a worker, unless one is decoding already.
    void startNextDecoding();
    /// For one that is wanted at once, and is decoded on the spot.
    void unqueueDecoding(const Texture* texture);
    /// Its pixels are on the device, or it is going: the next may start.
    void decodingTaken(const Texture* texture);
    /// Takes the device's texture of a backdrop that has gone. The last one is kept: on the map the next
    /// has the same size, and filling memory that the driver already has is many times quicker than getting more.
    void keepSpare(unsigned name, int width, int height);
    /// 0 unless there is one of that size.
    unsigned takeSpare(int width, int height);
    /// Before the device goes: reads back the pixels of what was drawn into textures, which nothing else holds.
    void keepDrawnPixels();
    /// A copy of what was drawn into a texture, to be read from the next frame's end on (Texture::keepPixels).
    void queueCopy(const Texture* texture) { m_copies.push_back({texture, m_frames}); }
    void unqueueCopy(const Texture* texture);
    /// Reads the queued copies at once, when frames go by undrawn and cost nothing.
    void finishCopies();
    /// How to draw a texture again on a new device that has not got its pixels: when the last one went unannounced,
    /// or when there was none as it was first drawn into. The call may hold what it draws, but not the texture.
    using Redraw = std::function<void(Texture&)>;
    void setRedraw(Texture* texture, Redraw redraw);
    /// On a new device, for the textures that it would otherwise show empty.
    void redrawLost();
    /// For a change of device, which takes the pixels with it.
    void forgetAll();
    /// What textures hold in main memory so as to come back on a new device.
    std::size_t keptBytes() const;

    std::size_t residentBytes() const;
    /// How many bytes of sheets and pictures may stay on the device once idle.
    void setBudget(std::size_t bytes) { m_budget = bytes; }
    std::size_t budget() const { return m_budget; }

private:
    struct Copy {
        const Texture* texture = nullptr;
        /// The frame that asked for it, which may still be drawing the picture.
        std::uint64_t frame = 0;
    };

    struct Spare {
        unsigned name = 0;
        int width = 0;
        int height = 0;
    };

    TextureMemory();
    void evictIdle();
    /// Reads about that many bytes of the copies queued before this frame.
    void copySome(std::size_t bytes);

    std::vector<const Texture*> m_textures;
    /// In the order set, as everything that the game does.
    std::vector<std::pair<Texture*, Redraw>> m_redraws;
    std::deque<const Texture*> m_decodingQueue;
    std::deque<Copy> m_copies;
    /// Frames ended since the start.
    std::uint64_t m_frames = 0;
    const Texture* m_decoding = nullptr;
    Spare m_spare;
    std::size_t m_budget;
    double m_seconds = 0;
    double m_lastClockSeconds = -1;
    bool m_screenPreloaded = false;
};

}  // namespace engine
