#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <span>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureMemory.h"

namespace engine {
namespace {

constexpr std::size_t kRgbaBytes = 4;
/// What every device that we run on can draw into.
constexpr float kMaxTargetSide = 4096;
/// Opaque pictures from this many pixels on are kept at 16 bits. Smaller ones may be enlarged, dither and all.
constexpr int kPackedFromPixels = 1 << 20;
/// As the system's background work, which still gets a core of its own whenever one is free.
constexpr int kWorkerNiceness = 10;

/// A file's pixels in the format of its texture; all are empty when it could not be decoded.
struct Pixels {
    Image rgba;
    Image::Rgb565 packed;
    std::vector<Image> mipmaps;

    const void* data() const { return packed ? static_cast<const void*>(packed.get()) : rgba.data(); }
};

bool isPacked(const Texture& texture) {
    return texture.isOpaque() && texture.pixelWidth() * texture.pixelHeight() >= kPackedFromPixels;
}

/// Made here and not by the driver, which would take a frame's time over it and could not do it on a worker. Only the
/// levels that the device samples: below them a sheet's frames would run into each other anyway.
Pixels withMipmaps(Image image, int lastLevel) {
    Pixels pixels{std::move(image), {}, {}};
    for (const Image* last = &pixels.rgba;
         std::ssize(pixels.mipmaps) < lastLevel && (last->width() > 1 || last->height() > 1);
         last = &pixels.mipmaps.back()) {
        pixels.mipmaps.push_back(last->halved());
    }
    return pixels;
}

/// `mipmapLevels` is 0 for none.
Pixels decodePixels(const std::string& bytes, int width, int height, bool packed, int mipmapLevels) {
    if (packed) {
        std::optional<Image::Rgb565> rgb565 = Image::decodeRgb565(bytes, width, height);
        return rgb565 ? Pixels{{}, std::move(*rgb565), {}} : Pixels{};
    }
    std::optional<Image> image = Image::decode(bytes);
    if (!image || image->width() != width || image->height() != height) return {};
    image->premultiplyAlpha();
    return withMipmaps(std::move(*image), mipmapLevels);
}

std::string readFile(const std::string& path) {
    return Files::instance().read(path).value_or("");
}

/// For a worker, which must not look through the search paths while the frame thread may change them.
std::string readResolvedFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Below the frame thread's: a worker that the system starts on the frame thread's core would otherwise hold that
/// frame up for a few milliseconds, until one of them is moved.
void yieldToFrameThread() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
#endif
}

/// Workers take turns: side by side, their scratch pictures would set the process's peak of memory. The file is read
/// here too, so that the frame does not wait for the disk and no bytes wait for their turn.
Pixels decodeInTurn(const std::string& resolvedPath, int width, int height, bool packed, int mipmapLevels) {
    yieldToFrameThread();
    static std::mutex& turn = *new std::mutex;
    const std::lock_guard lock(turn);
    return decodePixels(readResolvedFile(resolvedPath), width, height, packed, mipmapLevels);
}

Device& device() {
    return Renderer::instance().device();
}

}  // namespace

/// Pixels in main memory for a texture that has no file: in the device's format, or a byte of coverage a pixel.
struct Texture::Kept {
    /// Empty while the picture is still transparent.
    std::vector<std::uint8_t> bytes;
    bool isCoverage = false;
    /// Read back from a device, in its format: for the next device only, which holds them once they are there...
    bool isReadBack = false;
    /// ...unless they are the one copy of a picture that nothing could draw again.
    bool lasts = false;
    /// Of a copy that is being read from the device, from the bottom up.
    int rowsToRead = 0;
};

namespace {

/// Copies a block of rows into a picture of `pictureWidth` pixels, filling it with zeros first if it is empty.
void copyBlock(std::vector<std::uint8_t>& picture, int pictureWidth, int pictureHeight, std::size_t pixelBytes, int x,
               int y, int width, int height, const std::uint8_t* block) {
    if (picture.empty()) picture.resize(static_cast<std::size_t>(pictureWidth) * pictureHeight * pixelBytes);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * pixelBytes;
    for (int row = 0; row < height; ++row) {
        const std::size_t offset = (static_cast<std::size_t>(y + row) * pictureWidth + x) * pixelBytes;
        std::copy_n(block + row * rowBytes, rowBytes, picture.begin() + static_cast<std::ptrdiff_t>(offset));
    }
}

/// White with that alpha, premultiplied.
std::vector<std::uint8_t> whiteFromCoverage(std::span<const std::uint8_t> coverage) {
    constexpr std::size_t kChannels = 4;
    std::vector<std::uint8_t> rgba(coverage.size() * kChannels);
    for (std::size_t pixel = 0; pixel < coverage.size(); ++pixel) {
        std::fill_n(rgba.begin() + static_cast<std::ptrdiff_t>(pixel * kChannels), kChannels, coverage[pixel]);
    }
    return rgba;
}

/// Without dithering: what a device at 5, 6 and 5 bits gives back packs again to the same bits.
std::vector<std::uint8_t> packRgb565(std::span<const std::uint8_t> rgba) {
    constexpr int kRedShift = 11;
    constexpr int kGreenShift = 5;
    constexpr int kFiveBitsShift = 3;
    constexpr int kSixBitsShift = 2;
    std::vector<std::uint8_t> packed(rgba.size() / 2);
    for (std::size_t pixel = 0; pixel < rgba.size() / 4; ++pixel) {
        const std::uint8_t* channels = &rgba[pixel * 4];
        const auto value =
            static_cast<std::uint16_t>((channels[0] >> kFiveBitsShift) << kRedShift |
                                       (channels[1] >> kSixBitsShift) << kGreenShift | channels[2] >> kFiveBitsShift);
        std::memcpy(&packed[pixel * 2], &value, sizeof value);
    }
    return packed;
}

}  // namespace

struct Texture::Source {
    std::string path;
    std::future<Pixels> decoding;
    /// Waits in TextureMemory's queue for its turn to be decoded.
    bool isQueued = false;
    /// Decoded pixels on their way to the device, some rows a frame, then the mipmaps.
    std::optional<Pixels> sending;
    int rowsSent = 0;
};

Ref<Texture> Texture::fromPixels(int width, int height, const std::uint8_t* premultipliedRgba, float density) {
    const Size size{static_cast<float>(width) / density, static_cast<float>(height) / density};
    auto texture = make<Texture>(width, height, size);
    texture->m_kept = std::make_unique<Kept>();
    if (premultipliedRgba) {
        texture->m_kept->bytes.assign(premultipliedRgba,
                                      premultipliedRgba + static_cast<std::size_t>(width) * height * kRgbaBytes);
        texture->upload(premultipliedRgba);
    }
    return texture;
}

Ref<Texture> Texture::whiteCoverage(int width, int height, float density) {
    auto texture = fromPixels(width, height, nullptr, density);
    texture->m_kept->isCoverage = true;
    return texture;
}

Ref<Texture> Texture::fromImage(Image image, float density) {
    image.premultiplyAlpha();
    return fromPixels(image.width(), image.height(), image.data(), density);
}

Ref<Texture> Texture::fromFile(std::string path, const Image::Header& header, float density, Mipmaps mipmaps) {
    auto texture =
        make<Texture>(header.width, header.height,
                      Size{static_cast<float>(header.width) / density, static_cast<float>(header.height) / density});
    texture->m_opaque = header.opaque;
    texture->m_mipmapped = mipmaps == Mipmaps::Made;
    texture->m_source = std::make_unique<Source>();
    texture->m_source->path = std::move(path);
    return texture;
}

Ref<Texture> Texture::blank(Size size, float density, Opacity opacity) {
    const auto pixels = [density](float units) {
        return static_cast<int>(std::clamp(std::round(units * density), 1.0f, kMaxTargetSide));
    };
    auto texture = make<Texture>(pixels(size.width), pixels(size.height), size);
    texture->m_opaque = opacity == Opacity::Opaque;
    return texture;
}

Texture::Texture(int pixelWidth, int pixelHeight, Size size)
    : m_pixelWidth(pixelWidth), m_pixelHeight(pixelHeight), m_size(size) {
    TextureMemory::instance().add(this);
}

Texture::~Texture() {
    evict();
    TextureMemory::instance().remove(this);
}

void Texture::setFilter(Filter filter) {
    m_filter = filter;
    applySampling();
}

void Texture::setWrap(Wrap wrap) {
    m_wrap = wrap;
    applySampling();
}

void Texture::updatePixels(int x, int y, int width, int height, const std::uint8_t* premultipliedRgba) {
    // What was read back, and may be at 16 bits, goes to the device before the block does.
    if (m_kept && !m_kept->isCoverage && !m_kept->isReadBack) {
        copyBlock(m_kept->bytes, m_pixelWidth, m_pixelHeight, kRgbaBytes, x, y, width, height, premultipliedRgba);
    }
    sendBlock(x, y, width, height, premultipliedRgba);
}

void Texture::updateCoverage(int x, int y, int width, int height, const std::uint8_t* coverage) {
    if (!m_kept || !m_kept->isCoverage) return;
    copyBlock(m_kept->bytes, m_pixelWidth, m_pixelHeight, 1, x, y, width, height, coverage);
    const std::vector<std::uint8_t> rgba =
        whiteFromCoverage({coverage, static_cast<std::size_t>(width) * static_cast<std::size_t>(height)});
    sendBlock(x, y, width, height, rgba.data());
}

void Texture::sendBlock(int x, int y, int width, int height, const std::uint8_t* premultipliedRgba) {
    Renderer::instance().flush();
    // One that is not on the device yet gets the whole kept copy, this block included.
    const bool sendsBlock = isResident() || !m_kept || m_kept->isReadBack;
    const unsigned name = deviceName();
    if (sendsBlock) device().updateTexture(name, {x, y, width, height}, PixelFormat::Rgba8888, premultipliedRgba);
}

void Texture::keepPixels() {
    if (m_source || !isResident()) return;
    m_kept = std::make_unique<Kept>();
    m_kept->isReadBack = true;
    m_kept->lasts = true;
    m_kept->rowsToRead = m_pixelHeight;
    TextureMemory::instance().queueCopy(this);
}

void Texture::dropLastingCopy() const {
    if (!m_kept || !m_kept->lasts || !isResident()) return;
    m_kept.reset();
    TextureMemory::instance().unqueueCopy(this);
}

std::size_t Texture::keptBytes() const {
    return m_kept ? m_kept->bytes.size() : 0;
}

void Texture::prefetch(Start start) const {
    m_lastUsed = TextureMemory::instance().seconds();
    if (isResident() || !m_source || m_source->decoding.valid() || m_source->isQueued || isSending() ||
        !Renderer::instance().isDrawing()) {
        return;
    }
    m_source->isQueued = true;
    TextureMemory::instance().queueDecoding(this);
    if (start == Start::AtOnce) TextureMemory::instance().startNextDecoding();
}

void Texture::startDecoding() const {
    m_source->isQueued = false;
    m_source->decoding = std::async(std::launch::async, decodeInTurn, Files::instance().resolve(m_source->path),
                                    m_pixelWidth, m_pixelHeight, isPacked(*this), mipmapLevels());
}

unsigned Texture::deviceName() const {
    m_lastUsed = TextureMemory::instance().seconds();
    if ((m_name != 0 && !isSending()) || !Renderer::instance().isDrawing()) return m_name;
    if (m_source) {
        if (!isSending()) startSending();
        while (isSending()) sendSome(std::numeric_limits<std::size_t>::max());
    } else {
        restore();
    }
    return m_name;
}

unsigned Texture::uninitialisedDeviceName() const {
    if (isResident()) return m_name;
    // What was drawn into it before its device went is drawn over, not cleared.
    if (m_kept) {
        restore();
    } else {
        upload(nullptr);
    }
    return m_name;
}

void Texture::restore() const {
    if (!m_kept || m_kept->bytes.empty()) return upload(Image(m_pixelWidth, m_pixelHeight).data());
    if (m_kept->isCoverage) {
        upload(whiteFromCoverage(m_kept->bytes).data());
    } else {
        upload(m_kept->bytes.data());
    }
    if (m_kept->isReadBack && !m_kept->lasts && isResident()) m_kept.reset();
}

void Texture::readBack() const {
    m_kept = std::make_unique<Kept>();
    m_kept->isReadBack = true;
    m_kept->rowsToRead = m_pixelHeight;
    copySome(std::numeric_limits<std::size_t>::max());
}

bool Texture::isCopying() const {
    return m_kept && m_kept->rowsToRead > 0;
}

std::size_t Texture::bytesLeftToCopy() const {
    return isCopying() ? static_cast<std::size_t>(m_pixelWidth) * m_kept->rowsToRead * kRgbaBytes : 0;
}

void Texture::dropUnfinishedCopy() const {
    if (isCopying()) m_kept.reset();
}

bool Texture::copySome(std::size_t bytes) const {
    if (!isCopying() || !isResident()) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(m_pixelWidth) * kRgbaBytes;
    const int rows = static_cast<int>(std::clamp<std::size_t>(bytes / rowBytes, 1, m_kept->rowsToRead));
    const int firstRow = m_pixelHeight - m_kept->rowsToRead;
    Renderer::instance().flush();
    Device& graphics = device();
    // A capture may be read inside a pass that draws into a texture of its own.
    const unsigned outerFramebuffer = graphics.boundFramebuffer();
    const unsigned framebuffer = graphics.createFramebuffer(m_name);
    std::vector<std::uint8_t> rgba(rowBytes * rows);
    // Rows from the bottom, as the texture's own rows are laid out.
    graphics.readPixels({0, firstRow, m_pixelWidth, rows}, rgba.data());
    graphics.bindFramebuffer(outerFramebuffer);
    graphics.deleteFramebuffer(framebuffer, 0);
    const bool packed = isPacked(*this);
    const std::size_t pixelBytes = packed ? 2 : kRgbaBytes;
    std::vector<std::uint8_t>& kept = m_kept->bytes;
    if (kept.empty()) kept.resize(static_cast<std::size_t>(m_pixelWidth) * m_pixelHeight * pixelBytes);
    const std::vector<std::uint8_t> band = packed ? packRgb565(rgba) : std::move(rgba);
    std::ranges::copy(band, kept.begin() + static_cast<std::ptrdiff_t>(firstRow * m_pixelWidth * pixelBytes));
    m_kept->rowsToRead -= rows;
    return isCopying();
}

void Texture::startSending() const {
    // Wanted now, it does not wait for the pictures queued before it.
    if (m_source->isQueued) TextureMemory::instance().unqueueDecoding(this);
    m_source->isQueued = false;
    Pixels pixels = m_source->decoding.valid() ? m_source->decoding.get()
                                               : decodePixels(readFile(m_source->path), m_pixelWidth, m_pixelHeight,
                                                              isPacked(*this), mipmapLevels());
    if (!pixels.data()) {
        log::missingAsset("readable picture", m_source->path);
        pixels = withMipmaps(Image(m_pixelWidth, m_pixelHeight), mipmapLevels());
    }
    const PixelFormat format = isPacked(*this) ? PixelFormat::Rgb565 : PixelFormat::Rgba8888;
    m_name = isPacked(*this) ? TextureMemory::instance().takeSpare(m_pixelWidth, m_pixelHeight) : 0;
    if (m_name == 0) m_name = device().createTexture(m_pixelWidth, m_pixelHeight, format, nullptr, hasMipmaps());
    device().setSampling(m_name, m_filter, m_wrap, hasMipmaps());
    m_source->sending = std::move(pixels);
    m_source->rowsSent = 0;
    m_isSending = true;
}

void Texture::sendSome(std::size_t bytes) const {
    Pixels& pixels = *m_source->sending;
    if (m_source->rowsSent < m_pixelHeight) {
        const std::size_t rowBytes = static_cast<std::size_t>(m_pixelWidth) * (isPacked(*this) ? 2 : 4);
        const int rows =
            static_cast<int>(std::clamp<std::size_t>(bytes / rowBytes, 1, m_pixelHeight - m_source->rowsSent));
        const auto* first = static_cast<const std::uint8_t*>(pixels.data()) + rowBytes * m_source->rowsSent;
        device().updateTexture(m_name, {0, m_source->rowsSent, m_pixelWidth, rows},
                               isPacked(*this) ? PixelFormat::Rgb565 : PixelFormat::Rgba8888, first);
        m_source->rowsSent += rows;
        // The mipmaps follow in a step of their own.
        if (m_source->rowsSent < m_pixelHeight || !pixels.mipmaps.empty()) return;
    }
    int level = 0;
    for (const Image& mipmap : pixels.mipmaps) device().setMipmap(m_name, ++level, mipmap);
    stopSending();
}

void Texture::stopSending() const {
    m_source->sending.reset();
    m_source->rowsSent = 0;
    m_isSending = false;
    TextureMemory::instance().decodingTaken(this);
}

void Texture::upload(const void* pixels) const {
    if (!Renderer::instance().isDrawing()) return;
    const PixelFormat format = isPacked(*this) ? PixelFormat::Rgb565 : PixelFormat::Rgba8888;
    m_name = isPacked(*this) ? TextureMemory::instance().takeSpare(m_pixelWidth, m_pixelHeight) : 0;
    if (isResident()) {
        device().updateTexture(m_name, {0, 0, m_pixelWidth, m_pixelHeight}, format, pixels);
    } else {
        m_name = device().createTexture(m_pixelWidth, m_pixelHeight, format, pixels, hasMipmaps());
    }
    device().setSampling(m_name, m_filter, m_wrap, hasMipmaps());
}

void Texture::applySampling() const {
    if (m_name == 0) return;
    Renderer::instance().flush();
    device().setSampling(m_name, m_filter, m_wrap, hasMipmaps());
}

bool Texture::hasMipmaps() const {
    // Backdrops are drawn near their own size, and what is drawn or updated at run time at the screen's density.
    return m_source && m_mipmapped && !isPacked(*this) && device().supportsMipmaps(m_pixelWidth, m_pixelHeight);
}

int Texture::mipmapLevels() const {
    return hasMipmaps() ? device().lastMipmapLevel() : 0;
}

bool Texture::isDecoded() const {
    return m_source && m_source->decoding.valid() &&
           m_source->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::size_t Texture::byteCount() const {
    const std::size_t pixelBytes = isPacked(*this) ? 2 : 4;
    std::size_t bytes = static_cast<std::size_t>(m_pixelWidth) * m_pixelHeight * pixelBytes;
    int width = m_pixelWidth;
    int height = m_pixelHeight;
    for (int level = 1; level <= mipmapLevels() && (width > 1 || height > 1); ++level) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        bytes += static_cast<std::size_t>(width) * height * pixelBytes;
    }
    return bytes;
}

void Texture::evict() const {
    if (isSending()) stopSending();
    if (m_name == 0) return;
    Renderer::instance().flush();
    if (isPacked(*this)) {
        TextureMemory::instance().keepSpare(m_name, m_pixelWidth, m_pixelHeight);
    } else {
        device().deleteTexture(m_name);
    }
    m_name = 0;
}

}  // namespace engine
