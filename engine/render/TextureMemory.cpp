#include "engine/render/TextureMemory.h"

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t kMebibyte = 1 << 20;
constexpr std::size_t kBudget = 72 * kMebibyte;
constexpr std::size_t kUploadBytesPerFrame = 2 * kMebibyte;
constexpr std::uint64_t kBackdropIdleFrames = 20;
constexpr std::uint64_t kSheetIdleFrames = 1800;

}  // namespace

TextureMemory& TextureMemory::instance() {
    static TextureMemory& memory = *new TextureMemory;
    return memory;
}

TextureMemory::TextureMemory() {
#ifdef __GLIBC__
    // Left to adapt, the allocator would keep freed pictures in its heap instead of giving them back to the system.
    mallopt(M_MMAP_THRESHOLD, kMebibyte);
#endif
}

void TextureMemory::remove(const Texture* texture) {
    std::erase(m_textures, texture);
    unqueueDecoding(texture);
    decodingTaken(texture);
}

void TextureMemory::queueDecoding(const Texture* texture) {
    m_decodingQueue.push_back(texture);
    startNextDecoding();
}

void TextureMemory::unqueueDecoding(const Texture* texture) {
    std::erase(m_decodingQueue, texture);
}

void TextureMemory::decodingTaken(const Texture* texture) {
    if (texture != m_decoding) return;
    m_decoding = nullptr;
    startNextDecoding();
}

void TextureMemory::startNextDecoding() {
    if (m_decoding || m_decodingQueue.empty()) return;
    m_decoding = m_decodingQueue.front();
    m_decodingQueue.pop_front();
    m_decoding->startDecoding();
}

void TextureMemory::endFrame() {
    ++m_frame;
    // One upload a frame keeps a burst of them from showing as a stutter.
    // A picture goes to the device a band of rows a frame, so that a big one does not show as a stutter.
    if (m_decoding && (m_decoding->isSending() || m_decoding->isDecoded())) {
        if (!m_decoding->isSending()) m_decoding->startSending();
        m_decoding->sendSome(kUploadBytesPerFrame);
    }

    std::size_t resident = residentBytes();
    for (const Texture* texture : m_textures) {
        if (!texture->m_source || !texture->isResident()) continue;
        const std::uint64_t idle = m_frame - texture->m_lastUsedFrame;
        if (texture->isOpaque() ? idle > kBackdropIdleFrames : idle > kSheetIdleFrames && resident > kBudget) {
            resident -= texture->byteCount();
            texture->evict();
        }
    }
}

void TextureMemory::keepSpare(unsigned name, int width, int height) {
    if (m_spare.name != 0) Renderer::instance().device().deleteTexture(m_spare.name);
    m_spare = {name, width, height};
}

unsigned TextureMemory::takeSpare(int width, int height) {
    return m_spare.width == width && m_spare.height == height ? std::exchange(m_spare, {}).name : 0;
}

void TextureMemory::forgetAll() {
    m_spare = {};
    for (const Texture* texture : m_textures) {
        // Its pixels are gone with the device: it is decoded anew when next drawn.
        if (texture->isSending()) texture->stopSending();
        texture->m_name = 0;
    }
}

std::size_t TextureMemory::residentBytes() const {
    std::size_t bytes = 0;
    for (const Texture* texture : m_textures) bytes += texture->isResident() ? texture->byteCount() : 0;
    return bytes;
}

}  // namespace engine
