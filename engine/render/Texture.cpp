#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureMemory.h"

namespace engine {
namespace {

/// What every device that we run on can draw into.
constexpr float kMaxTargetSide = 4096;
/// Opaque pictures from this many pixels on are kept at 16 bits. Smaller ones may be enlarged, dither and all.
constexpr int kPackedFromPixels = 1 << 20;

/// A file's pixels in the format of its texture; both are empty when it could not be decoded.
struct Pixels {
    Image rgba;
    std::vector<std::uint16_t> packed;

    const void* data() const { return packed.empty() ? static_cast<const void*>(rgba.data()) : packed.data(); }
};

bool isPacked(const Texture& texture) {
    return texture.isOpaque() && texture.pixelWidth() * texture.pixelHeight() >= kPackedFromPixels;
}

Pixels decodePixels(const std::string& bytes, int width, int height, bool packed) {
    std::optional<Image> image = Image::decode(bytes);
    if (!image || image->width() != width || image->height() != height) return {};
    if (packed) return {{}, image->toRgb565()};
    image->premultiplyAlpha();
    return {std::move(*image), {}};
}

/// Workers take turns: side by side, their scratch pictures would set the process's peak of memory.
Pixels decodeInTurn(const std::string& bytes, int width, int height, bool packed) {
    static std::mutex& turn = *new std::mutex;
    const std::lock_guard lock(turn);
    return decodePixels(bytes, width, height, packed);
}

Device& device() {
    return Renderer::instance().device();
}

}  // namespace

struct Texture::Source {
    std::string path;
    std::future<Pixels> decoding;

    std::string read() const { return Files::instance().read(path).value_or(""); }
};

Ref<Texture> Texture::fromPixels(int width, int height, const std::uint8_t* premultipliedRgba, float density) {
    const Size size{static_cast<float>(width) / density, static_cast<float>(height) / density};
    auto texture = make<Texture>(width, height, size);
    if (premultipliedRgba) texture->upload(premultipliedRgba);
    return texture;
}

Ref<Texture> Texture::fromImage(Image image, float density) {
    image.premultiplyAlpha();
    return fromPixels(image.width(), image.height(), image.data(), density);
}

Ref<Texture> Texture::fromFile(std::string path, const Image::Header& header, float density) {
    auto texture = fromPixels(header.width, header.height, nullptr, density);
    texture->opaque_ = header.opaque;
    texture->source_ = std::make_unique<Source>();
    texture->source_->path = std::move(path);
    return texture;
}

Ref<Texture> Texture::blank(Size size, float density) {
    const auto pixels = [density](float units) {
        return static_cast<int>(std::clamp(std::round(units * density), 1.0f, kMaxTargetSide));
    };
    return make<Texture>(pixels(size.width), pixels(size.height), size);
}

Texture::Texture(int pixelWidth, int pixelHeight, Size size)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), size_(size) {
    TextureMemory::instance().add(this);
}

Texture::~Texture() {
    evict();
    TextureMemory::instance().remove(this);
}

void Texture::setFilter(Filter filter) {
    filter_ = filter;
    applySampling();
}

void Texture::setWrap(Wrap wrap) {
    wrap_ = wrap;
    applySampling();
}

void Texture::updatePixels(int x, int y, int width, int height, const std::uint8_t* premultipliedRgba) {
    Renderer::instance().flush();
    device().updateTexture(deviceName(), {x, y, width, height}, premultipliedRgba);
}

void Texture::prefetch() const {
    lastUsedFrame_ = TextureMemory::instance().frame();
    if (isResident() || !source_ || source_->decoding.valid() || !Renderer::instance().isDrawing()) return;
    source_->decoding =
        std::async(std::launch::async, decodeInTurn, source_->read(), pixelWidth_, pixelHeight_, isPacked(*this));
}

unsigned Texture::deviceName() const {
    lastUsedFrame_ = TextureMemory::instance().frame();
    if (name_ != 0 || !Renderer::instance().isDrawing()) return name_;
    if (source_) {
        uploadSource();
    } else {
        upload(Image(pixelWidth_, pixelHeight_).data());
    }
    return name_;
}

void Texture::uploadSource() const {
    Pixels pixels = source_->decoding.valid()
                        ? source_->decoding.get()
                        : decodePixels(source_->read(), pixelWidth_, pixelHeight_, isPacked(*this));
    if (!pixels.data()) {
        log::missingAsset("readable picture", source_->path);
        pixels.rgba = Image(pixelWidth_, pixelHeight_);
    }
    upload(pixels.data());
}

void Texture::upload(const void* pixels) const {
    const PixelFormat format = isPacked(*this) ? PixelFormat::Rgb565 : PixelFormat::Rgba8888;
    name_ = device().createTexture(pixelWidth_, pixelHeight_, format, pixels);
    if (hasMipmaps()) device().generateMipmaps(name_);
    if (isResident()) device().setSampling(name_, filter_, wrap_, hasMipmaps());
}

void Texture::applySampling() const {
    if (!isResident()) return;
    Renderer::instance().flush();
    device().setSampling(name_, filter_, wrap_, hasMipmaps());
}

bool Texture::hasMipmaps() const {
    // Backdrops are drawn near their own size, and what is drawn or updated at run time at the screen's density.
    return source_ && !isPacked(*this) && device().supportsMipmaps(pixelWidth_, pixelHeight_);
}

bool Texture::isDecoded() const {
    return source_ && source_->decoding.valid() &&
           source_->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::size_t Texture::byteCount() const {
    const std::size_t bytes = static_cast<std::size_t>(pixelWidth_) * pixelHeight_ * (isPacked(*this) ? 2 : 4);
    return hasMipmaps() ? bytes * 4 / 3 : bytes;
}

void Texture::evict() const {
    if (!isResident()) return;
    Renderer::instance().flush();
    device().deleteTexture(name_);
    name_ = 0;
}

}  // namespace engine
