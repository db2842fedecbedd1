#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace engine {

/// What an enlarged picture looks like. A reduced one is always smoothed.
enum class Filter : std::uint8_t { Linear, Nearest };
enum class Wrap : std::uint8_t { Clamp, Repeat };
/// Whether a picture from a file gets reduced copies for being drawn below half its density. A picture that never is
/// looks the same without them, in three quarters of the memory.
enum class Mipmaps : std::uint8_t { Made, Skipped };
/// Whether what is drawn into a blank texture covers all of it. A big opaque one is kept at 16 bits without alpha, in
/// half the memory.
enum class Opacity : std::uint8_t { Translucent, Opaque };

/// A picture on the graphics device, with premultiplied alpha. It lives as long as a frame or a cache holds it.
///
/// A texture that comes from a file knows its size at once but is decoded only when it is about to be drawn, and may
/// give its pixels up again while it is out of sight (see TextureMemory). So the null back end decodes nothing.
///
/// A device may go at any time, and its textures with it: a phone takes the context away on most pauses. So a texture
/// made from pixels in memory keeps a copy of them, updates included, and one that is drawn into has its pixels read
/// back while the device that it is on is still there (TextureMemory::keepDrawnPixels). A picture that nothing could
/// draw again, such as a capture, keeps its copy from the start (keepPixels), so that it survives a device that went
/// without warning. On a new device each comes back from its file or that copy when it is next drawn.
///
/// Every quad asks its texture for the device's name: starting on a cache line, all that this reads is in one.
class alignas(64) Texture : public Object {
public:
    /// `density` is pixels per unit. Null pixels give a transparent texture.
    static Ref<Texture> fromPixels(int width, int height, const std::uint8_t* premultipliedRgba, float density);
    /// From straight alpha.
    static Ref<Texture> fromImage(Image image, float density = 1);
    /// Backed by the picture file at `path`. TextureCache is the usual way to get one.
    static Ref<Texture> fromFile(std::string path, const Image::Header& header, float density,
                                 Mipmaps mipmaps = Mipmaps::Made);
    /// A transparent texture of exactly `size` units, to be drawn into.
    static Ref<Texture> blank(Size size, float density, Opacity opacity = Opacity::Translucent);
    /// A transparent texture whose pixels are white, with the alpha that updateCoverage gives them. It keeps a byte a
    /// pixel for a new device, where one from pixels keeps four.
    static Ref<Texture> whiteCoverage(int width, int height, float density);

    Texture(int pixelWidth, int pixelHeight, Size size);
    ~Texture() override;

    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    /// In units.
    Size size() const { return m_size; }
    float density() const { return static_cast<float>(m_pixelWidth) / m_size.width; }
    bool isOpaque() const { return m_opaque; }

    Filter filter() const { return m_filter; }
    void setFilter(Filter filter);
    Wrap wrap() const { return m_wrap; }
    void setWrap(Wrap wrap);

    /// Replaces a block of a texture made from pixels; `y` counts from the top.
    void updatePixels(int x, int y, int width, int height, const std::uint8_t* premultipliedRgba);
    /// The same for one made by whiteCoverage, with a byte a pixel.
    void updateCoverage(int x, int y, int width, int height, const std::uint8_t* coverage);
    /// Reads back what was drawn into it and keeps that for as long as it lives, at 16 bits where the device holds it
    /// so, for a picture whose nodes are let go: it then comes back even on a device that followed one that went
    /// without warning. The rows are read a band a frame from the next frame on, so that reading does not wait for
    /// the device to finish drawing the picture, nor hold up a frame (TextureMemory::copySome); a device that goes
    /// unannounced before the last takes the picture with it. Drawing into it again lets the copy go. Nothing happens
    /// while there is no device.
    void keepPixels();
    /// The bytes of main memory that it holds so as to come back on a new device.
    std::size_t keptBytes() const;

    /// When a picture that is asked for ahead starts decoding: in its turn, at the end of a frame, after those asked
    /// for before it; or at once when no other is decoding, so that it is decoded while this frame is still being made.
    enum class Start : std::uint8_t { InTurn, AtOnce };
    /// Has the file decoded on a worker, so that the first draw doesn't wait for it.
    void prefetch(Start start = Start::InTurn) const;
    /// Whether the pixels are on the device now.
    bool isResident() const { return m_name != 0 && !isSending(); }
    /// The device's name for the texture, after putting its pixels there if need be. 0 on the null back end.
    unsigned deviceName() const;
    /// The same for a texture that is about to be cleared, which needs no pixels sent.
    unsigned uninitialisedDeviceName() const;
    /// Whether drawing it now would hold up the frame for decoding or uploading.
    bool isPending() const { return m_source && !isResident(); }

private:
    friend class RenderTarget;
    friend class TextureMemory;
    struct Source;
    struct Kept;

    void startDecoding() const;
    /// Takes the decoded pixels, or decodes them now, and makes room for them on the device.
    void startSending() const;
    /// About that many bytes of rows, or the mipmaps once the rows are all there.
    void sendSome(std::size_t bytes) const;
    void stopSending() const;
    bool isSending() const { return m_isSending; }
    void upload(const void* pixels) const;
    /// Puts the kept copy on the device, or a transparent picture when there is none.
    void restore() const;
    /// Copies the pixels from the device while it is still there, for a texture that was drawn into.
    void readBack() const;
    /// Copies about that many bytes of the rows of that copy that are still to be read; false once there are none.
    bool copySome(std::size_t bytes) const;
    bool isCopying() const;
    /// At four bytes a pixel, as they are read.
    std::size_t bytesLeftToCopy() const;
    /// Half a copy is no picture: for a device that went before it was read.
    void dropUnfinishedCopy() const;
    /// What is about to be drawn into it makes a copy kept by keepPixels stale: once that copy is on the device, it
    /// goes.
    void dropLastingCopy() const;
    /// Sends a block that has just changed in the kept copy, or in `premultipliedRgba` where nothing is kept.
    void sendBlock(int x, int y, int width, int height, const std::uint8_t* premultipliedRgba);
    void applySampling() const;
    bool hasMipmaps() const;
    /// The reduced copies that it gets besides its own pixels.
    int mipmapLevels() const;
    bool isDecoded() const;
    std::size_t byteCount() const;
    void evict() const;

    // What drawing reads comes first.
    /// In TextureMemory's seconds.
    mutable double m_lastUsed = 0;
    std::unique_ptr<Source> m_source;
    mutable unsigned m_name = 0;
    bool m_opaque = false;
    /// Whether the source holds pixels on their way to the device, kept here so that drawing a resident texture never
    /// reads the source.
    mutable bool m_isSending = false;
    bool m_mipmapped = true;
    Filter m_filter = Filter::Linear;
    Wrap m_wrap = Wrap::Clamp;
    int m_pixelWidth;
    int m_pixelHeight;
    Size m_size;
    /// What comes back on a new device, for a texture that has no file.
    mutable std::unique_ptr<Kept> m_kept;
};

}  // namespace engine
