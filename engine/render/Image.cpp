/*
 * Decodes PNG and JPEG bytes into RGBA or 565 pixels, and edits, shrinks and saves RGBA images.
 * The header is read here first, so bytes of another kind, or with a side out of range, are turned
 * down before SDL sees them. Where the decoded layout allows it, the result takes over SDL's own
 * pixels along with the surface that owns them; otherwise they are converted into a new buffer.
 * Both ways to 565 pack their rows with the same dithering.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
/// A downloaded picture could claim any size.
constexpr unsigned kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The bytes 01 02 give 258. The cast keeps bytes above 127 from turning negative, and four bytes
// are the most that fit.
unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    unsigned value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::optional<Image::Header> header(unsigned width, unsigned height, bool opaque) {
    // Compared while still unsigned, so that a claimed size above the range of int cannot turn
    // negative and slip through. At the limit, 8192 x 8192 pixels take 256 MiB.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return Image::Header{static_cast<int>(width), static_cast<int>(height), opaque};
}

/// The decoder reads on past the end of the bytes as if there were more, and a chunk that reaches beyond them can keep
/// it reading for ever: every chunk must lie within the bytes, from the header to the end.
bool chunksFit(std::string_view bytes) {
    constexpr std::size_t kFirstChunkAt = 8;
    // Its length and type before the data, and a checksum after.
    constexpr std::size_t kChunkFrameSize = 12;
    // Needs at least 12 bytes, or substr() throws; readPngHeader() checks for 24 beforehand.
    if (bytes.substr(kFirstChunkAt + 4, 4) != "IHDR") return false;
    for (std::size_t at = kFirstChunkAt; at + kChunkFrameSize <= bytes.size();) {
        const std::size_t length = bigEndian(bytes, at, 4);
        // The loop's condition keeps the subtraction from wrapping, and adding to the length
        // instead could overflow where sizes have 32 bits. In 100 bytes, a chunk at 33 has room
        // for 55 bytes of data.
        if (length > bytes.size() - at - kChunkFrameSize) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        // Even an empty chunk moves on by 12 bytes, so the walk ends.
        at += kChunkFrameSize + length;
    }
    return false;
}

std::optional<Image::Header> readPngHeader(std::string_view bytes) {
    // The signature takes 8 bytes, then the first chunk's length and type take 4 each. The
    // positions are fixed because chunksFit() insists that IHDR comes first.
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    if (bytes.size() < kHeightAt + 4 || !chunksFit(bytes)) return std::nullopt;
    return header(bigEndian(bytes, kWidthAt, 4), bigEndian(bytes, kHeightAt, 4), false);
}

bool isStartOfFrame(unsigned marker) {
    constexpr std::array<unsigned, 3> kTablesAndReserved{0xFFC4, 0xFFC8, 0xFFCC};
    // The frame markers run from FFC0 to FFCF with three exceptions: FFC2 counts, FFC4 doesn't.
    return (marker & 0xFFF0) == 0xFFC0 && std::ranges::count(kTablesAndReserved, marker) == 0;
}

/// Walks the segments: a marker and a length each. The frame's has the height and width after a byte of precision.
std::optional<Image::Header> readJpegHeader(std::string_view bytes) {
    constexpr std::size_t kFrameHeaderSize = 9;
    // Starts behind the two opening bytes. A segment's length counts itself but not its marker,
    // hence the 2: a segment at 2 with length 16 leads to 20. Even a length of 0 moves the walk
    // forward.
    for (std::size_t at = 2; at + kFrameHeaderSize <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        if (isStartOfFrame(bigEndian(bytes, at, 2))) {
            // Height comes before width in the file. JPEG has no alpha, so the picture is opaque.
            return header(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2), true);
        }
    }
    return std::nullopt;
}

/// A 4 x 4 ordered pattern of thresholds, evenly spread over 0..255, so that skies don't band.
void packRow(const std::uint8_t* from, int bytesPerPixel, int width, int y, std::uint16_t* to) {
    static constexpr std::uint8_t kThresholds[4][4] = {
        {8, 136, 40, 168}, {200, 72, 232, 104}, {56, 184, 24, 152}, {248, 120, 216, 88}};
    for (int x = 0; x < width; ++x, from += bytesPerPixel) {
        const unsigned threshold = kThresholds[y & 3][x & 3];
        // Red 100 comes to 12.16 of 31: a threshold of 8 gives 12 and one of 248 gives 13, so an
        // even area mixes the two. As thresholds stay below 255, 0 stays 0 and 255 gives 31, never
        // 32.
        const unsigned red = (from[0] * 31u + threshold) / 255;
        const unsigned green = (from[1] * 63u + threshold) / 255;
        const unsigned blue = (from[2] * 31u + threshold) / 255;
        *to++ = static_cast<std::uint16_t>(red << 11 | green << 5 | blue);
    }
}

Surface decodeSurface(std::string_view bytes) {
    // The decoders' own lazy start is not safe from several threads.
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    // SDL reads the bytes in place, so they must last until this returns. The flag makes it close
    // the stream even on failure, and a failed decode gives an empty surface.
    return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), SDL_FreeSurface};
}

/// Lends the image's pixels to SDL.
Surface surfaceOver(const Image& image) {
    // SDL does not free pixels it was lent, so the image must outlive the surface. Writing to the
    // surface changes the image.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(), image.height(),
                                               32, image.width() * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

// The parentheses zero the buffer, so a new image is transparent black.
Image::Image(int width, int height)
    : m_width(width),
      m_height(height),
      m_bytes(new std::uint8_t[byteCount()](), std::default_delete<std::uint8_t[]>()) {}

std::size_t Image::byteCount() const {
    return static_cast<std::size_t>(m_width) * m_height * kBytesPerPixel;
}

std::size_t Image::offsetOf(int x, int y) const {
    if (x < 0 || x >= m_width || y < 0 || y >= m_height) throw std::out_of_range("the pixel is outside the image");
    // In an image 10 wide, the pixel (3, 2) is at (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * m_width + x) * kBytesPerPixel;
}

std::optional<Image::Header> Image::readHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return readPngHeader(bytes);
    if (bytes.starts_with("\xFF\xD8")) return readJpegHeader(bytes);
    return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!readHeader(bytes)) return std::nullopt;
    Surface decoded = decodeSurface(bytes);
    if (!decoded) return std::nullopt;
    // The rest of the class assumes rows without padding, so only a surface laid out that way is
    // taken over.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32 && decoded->pitch == decoded->w * kBytesPerPixel) {
        SDL_Surface* kept = decoded.release();
        // The pixels belong to the surface, so letting go of them means freeing the surface.
        const auto release = [kept](std::uint8_t*) { SDL_FreeSurface(kept); };
        return Image(kept->w, kept->h, Bytes(static_cast<std::uint8_t*>(kept->pixels), release));
    }
    Image image(decoded->w, decoded->h);
    const Surface converted = surfaceOver(image);
    // By default SDL blends a surface that has alpha, here over transparent black, which would
    // alter its colours. Without blending the pixels are copied, alpha included.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (!converted || SDL_BlitSurface(decoded.get(), nullptr, converted.get(), nullptr) != 0) return std::nullopt;
    return image;
}

std::optional<Image::Rgb565> Image::decodeRgb565(std::string_view bytes, int width, int height) {
    if (!readHeader(bytes)) return std::nullopt;
    Surface decoded = decodeSurface(bytes);
    // The result carries no size of its own, so the picture must have the one the caller expects.
    if (!decoded || decoded->w != width || decoded->h != height) return std::nullopt;
    const Uint32 format = decoded->format->format;
    if (format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_RGBA32) {
        // Freed before decoding again, so that two decoded copies don't take up memory at once.
        decoded.reset();
        std::optional<Image> image = decode(bytes);
        if (!image) return std::nullopt;
        std::vector<std::uint16_t> packed = image->toRgb565();
        Rgb565 copy(new std::uint16_t[packed.size()], std::default_delete<std::uint16_t[]>());
        std::ranges::copy(packed, copy.get());
        return copy;
    }
    const int bytesPerPixel = format == SDL_PIXELFORMAT_RGB24 ? 3 : kBytesPerPixel;
    // A packed pixel is shorter than a decoded one, and its row starts no later: each is read before it is written
    // over.
    auto* rows = static_cast<std::uint8_t*>(decoded->pixels);
    auto* packed = static_cast<std::uint16_t*>(decoded->pixels);
    for (int y = 0; y < height; ++y) {
        // At a width of 100, row 1 of a three-byte picture is read from byte 300 or later and
        // written from byte 200. Alpha, if there is one, is dropped.
        packRow(rows + static_cast<std::size_t>(y) * decoded->pitch, bytesPerPixel, width, y,
                packed + static_cast<std::size_t>(y) * width);
    }
    SDL_Surface* kept = decoded.release();
    // The buffer starts where the surface's pixels do, and keeps the whole surface alive until it
    // is released.
    return Rgb565(packed, [kept](std::uint16_t*) { SDL_FreeSurface(kept); });
}

std::optional<Image> Image::load(const std::string& name) {
    const auto bytes = Files::instance().read(name);
    return bytes ? decode(*bytes) : std::nullopt;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Color4 Image::pixel(int x, int y) const {
    const std::uint8_t* at = data() + offsetOf(x, y);
    return {at[0], at[1], at[2], at[3]};
}

void Image::setPixel(int x, int y, Color4 color) {
    const std::array bytes{color.r, color.g, color.b, color.a};
    std::ranges::copy(bytes, data() + offsetOf(x, y));
}

// Must run once per image: a second run would darken translucent pixels again.
void Image::premultiplyAlpha() {
    const std::uint8_t* end = data() + byteCount();
    for (std::uint8_t* at = data(); at != end; at += kBytesPerPixel) {
        const unsigned alpha = at[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.89 and becomes 101 instead
            // of 100.
            at[channel] = static_cast<std::uint8_t>((at[channel] * alpha + 127) / 255);
        }
    }
}

void Image::flipVertically() {
    const std::size_t stride = static_cast<std::size_t>(m_width) * kBytesPerPixel;
    // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < m_height / 2; ++y) {
        std::uint8_t* row = data() + y * stride;
        std::swap_ranges(row, row + stride, data() + (m_height - 1 - y) * stride);
    }
}

// Averages blocks of 2 x 2 pixels, with sides rounded down but never below 1. Each channel is
// averaged by itself, so colours hidden under transparent pixels bleed in unless alpha was
// premultiplied first.
Image Image::halved() const {
    const int halfWidth = std::max(m_width / 2, 1);
    const int halfHeight = std::max(m_height / 2, 1);
    // Every byte is written below.
    Image half(halfWidth, halfHeight,
               Bytes(new std::uint8_t[static_cast<std::size_t>(halfWidth) * halfHeight * kBytesPerPixel],
                     std::default_delete<std::uint8_t[]>()));
    // Where a side is odd, the blocks are spread over it, or the far end of the picture would shift by a pixel.
    const auto blockStart = [](int index, int side, int halfSide) {
        // Rounds index * side / halfSide to the nearest. A side of 5 gives blocks at 0 and 3, so
        // the last pixel counts and the middle one is left out; an even side gives 0, 2, 4 and so
        // on.
        return (2 * index * side + halfSide) / (2 * halfSide);
    };
    const std::size_t stride = static_cast<std::size_t>(m_width) * kBytesPerPixel;
    // On a side of one pixel there is no neighbour, so the pixel itself is counted twice instead
    // of reading past the end.
    const std::size_t right = m_width > 1 ? kBytesPerPixel : 0;
    const std::size_t below = m_height > 1 ? stride : 0;
    std::uint8_t* to = half.data();
    for (int y = 0; y < half.m_height; ++y) {
        const std::uint8_t* row = data() + blockStart(y, m_height, half.m_height) * stride;
        for (int x = 0; x < half.m_width; ++x) {
            const std::uint8_t* from = row + blockStart(x, m_width, half.m_width) * kBytesPerPixel;
            for (int channel = 0; channel < kBytesPerPixel; ++channel, ++from) {
                *to++ = static_cast<std::uint8_t>((from[0] + from[right] + from[below] + from[below + right] + 2) / 4);
            }
        }
    }
    return half;
}

std::vector<std::uint16_t> Image::toRgb565() const {
    std::vector<std::uint16_t> packed(static_cast<std::size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * m_width;
        packRow(data() + row * kBytesPerPixel, kBytesPerPixel, m_width, y, packed.data() + row);
    }
    return packed;
}

}  // namespace engine
