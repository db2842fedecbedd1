#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// The colour with its red, green and blue weighted by its alpha.
inline Color4 premultiplied(Color4 color) {
    const auto weigh = [alpha = color.a](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    return {weigh(color.r), weigh(color.g), weigh(color.b), color.a};
}

/// Pixels in main memory: four bytes each (red, green, blue, alpha), rows from the top.
class Image {
public:
    /// What can be told about a PNG or JPEG without decoding it.
    struct Header {
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    Image() = default;
    /// A transparent image.
    Image(int width, int height);

    /// Nothing unless `bytes` start a PNG or JPEG of a size that can be drawn.
    static std::optional<Header> readHeader(std::string_view bytes);
    /// Decodes a PNG or JPEG to straight alpha. May be called on any thread.
    static std::optional<Image> decode(std::string_view bytes);
    /// Pixels at 5, 6 and 5 bits, row after row.
    using Rgb565 = std::unique_ptr<std::uint16_t[], std::function<void(std::uint16_t*)>>;
    /// Decodes an opaque picture straight to what toRgb565 gives, without the four bytes a pixel in between, and packs
    /// them where the decoder put them: a backdrop takes its decoded size and no more while it waits for the device.
    /// Nothing unless it is `width` by `height`.
    static std::optional<Rgb565> decodeRgb565(std::string_view bytes, int width, int height);
    /// Decodes a file that Files can find.
    static std::optional<Image> load(const std::string& name);
    bool savePng(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::uint8_t* data() { return m_bytes.get(); }
    const std::uint8_t* data() const { return m_bytes.get(); }

    /// `y` counts from the top.
    Color4 pixel(int x, int y) const;
    void setPixel(int x, int y, Color4 color);

    void premultiplyAlpha();
    void flipVertically();
    /// Half as wide and high, rounded down, but at least a pixel. Meant for premultiplied pixels.
    Image halved() const;
    /// The colours at 5, 6 and 5 bits, dithered so that skies don't band.
    std::vector<std::uint16_t> toRgb565() const;

private:
    /// They are ours, or still the decoder's: a copy would double the time and memory that loading a sheet takes.
    using Bytes = std::unique_ptr<std::uint8_t, std::function<void(std::uint8_t*)>>;

    Image(int width, int height, Bytes bytes) : m_width(width), m_height(height), m_bytes(std::move(bytes)) {}
    std::size_t byteCount() const;
    /// Throws for a pixel outside the image.
    std::size_t offsetOf(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    Bytes m_bytes;
};

}  // namespace engine
