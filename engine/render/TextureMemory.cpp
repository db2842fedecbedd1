#include "engine/render/TextureMemory.h"

#include <algorithm>
#include <limits>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Clock.h"
#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t kMebibyte = 1 << 20;
constexpr std::size_t kBudget = 72 * kMebibyte;
constexpr std::size_t kUploadBytesPerFrame = 2 * kMebibyte;
/// Rows read back from the device, at four bytes a pixel: the picture of a screen takes a few frames.
constexpr std::size_t kCopyBytesPerFrame = 2 * kMebibyte;
/// A third of a second: a backdrop that the map has just scrolled out keeps its pixels while the drag turns back.
constexpr double kBackdropIdleSeconds = 1.0 / 3;
/// Half a minute, as long as the player may linger on the map before the next level, which wants its sheets again.
constexpr double kSheetIdleSeconds = 30;
/// While a screen is preloaded, when it has just asked for what it shows first. It may show others a moment later, as
/// the level does the pets' sheet, which the pets' dialog on the map may have drawn a few seconds before.
constexpr double kPreloadSheetIdleSeconds = 12;

}  // namespace

TextureMemory& TextureMemory::instance() {
    static TextureMemory& memory = *new TextureMemory;
    return memory;
}

TextureMemory::TextureMemory() : m_budget(kBudget) {
#ifdef __GLIBC__
    // Left to adapt, the allocator would keep freed pictures in its heap instead of giving them back to the system.
    mallopt(M_MMAP_THRESHOLD, kMebibyte);
#endif
}

void TextureMemory::remove(const Texture* texture) {
    std::erase(m_textures, texture);
    std::erase_if(m_redraws, [texture](const auto& redraw) { return redraw.first == texture; });
    unqueueCopy(texture);
    unqueueDecoding(texture);
    decodingTaken(texture);
}

void TextureMemory::queueDecoding(const Texture* texture) {
    m_decodingQueue.push_back(texture);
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
    // The engine's clock may be made virtual, and start again from 0, while textures live.
    const double now = Clock::instance().steadySeconds();
    if (m_lastClockSeconds >= 0) m_seconds += std::max(now - m_lastClockSeconds, 0.0);
    m_lastClockSeconds = now;
    // A picture goes to the device a band of rows a frame, so that a big one does not show as a stutter.
    if (m_decoding && (m_decoding->isSending() || m_decoding->isDecoded())) {
        if (!m_decoding->isSending()) m_decoding->startSending();
        m_decoding->sendSome(kUploadBytesPerFrame);
    }
    copySome(kCopyBytesPerFrame);
    ++m_frames;
    evictIdle();
    startNextDecoding();
}

void TextureMemory::unqueueCopy(const Texture* texture) {
    std::erase_if(m_copies, [texture](const Copy& copy) { return copy.texture == texture; });
}

void TextureMemory::copySome(std::size_t bytes) {
    constexpr std::size_t kRgbaBytes = 4;
    while (!m_copies.empty() && m_copies.front().frame < m_frames && bytes > 0) {
        const Texture& texture = *m_copies.front().texture;
        const std::size_t rowBytes = static_cast<std::size_t>(texture.pixelWidth()) * kRgbaBytes;
        // A row at least, so that a picture wider than the budget is read too.
        const std::size_t band = std::max(std::min(bytes, texture.bytesLeftToCopy()), rowBytes);
        if (!texture.copySome(band)) m_copies.pop_front();
        bytes -= std::min(bytes, band);
    }
}

void TextureMemory::finishCopies() {
    for (const Copy& copy : m_copies) copy.texture->copySome(std::numeric_limits<std::size_t>::max());
    m_copies.clear();
}

void TextureMemory::evictIdle() {
    const double sheetIdleSeconds =
        std::exchange(m_screenPreloaded, false) ? kPreloadSheetIdleSeconds : kSheetIdleSeconds;
    std::vector<const Texture*> idleSheets;
    for (const Texture* texture : m_textures) {
        if (!texture->m_source || !texture->isResident()) continue;
        const double idle = m_seconds - texture->m_lastUsed;
        if (texture->isOpaque()) {
            if (idle > kBackdropIdleSeconds) texture->evict();
        } else if (idle > sheetIdleSeconds) {
            idleSheets.push_back(texture);
        }
    }
    // Most frames have none, and need not add up what is on the device.
    if (idleSheets.empty()) return;
    std::ranges::stable_sort(idleSheets, {}, &Texture::m_lastUsed);
    std::size_t resident = residentBytes();
    for (const Texture* sheet : idleSheets) {
        if (resident <= m_budget) break;
        resident -= sheet->byteCount();
        sheet->evict();
    }
}

void TextureMemory::keepSpare(unsigned name, int width, int height) {
    if (m_spare.name != 0) Renderer::instance().device().deleteTexture(m_spare.name);
    m_spare = {name, width, height};
}

unsigned TextureMemory::takeSpare(int width, int height) {
    return m_spare.width == width && m_spare.height == height ? std::exchange(m_spare, {}).name : 0;
}

void TextureMemory::keepDrawnPixels() {
    for (const Texture* texture : m_textures) {
        // A file can be read again, and pixels from memory are kept from the start.
        if (!texture->m_source && !texture->m_kept && texture->isResident()) texture->readBack();
    }
    finishCopies();
}

void TextureMemory::setRedraw(Texture* texture, Redraw redraw) {
    std::erase_if(m_redraws, [texture](const auto& known) { return known.first == texture; });
    m_redraws.emplace_back(texture, std::move(redraw));
}

void TextureMemory::redrawLost() {
    // Drawing may make textures and let others go, and with them their redraws: each is looked up again.
    std::vector<Texture*> lost;
    for (const auto& [texture, redraw] : m_redraws) {
        if (!texture->m_kept) lost.push_back(texture);
    }
    for (Texture* texture : lost) {
        const auto found = std::ranges::find(m_redraws, texture, &std::pair<Texture*, Redraw>::first);
        if (found == m_redraws.end()) continue;
        const Redraw redraw = found->second;
        redraw(*texture);
    }
}

std::size_t TextureMemory::keptBytes() const {
    std::size_t bytes = 0;
    for (const Texture* texture : m_textures) bytes += texture->keptBytes();
    return bytes;
}

void TextureMemory::forgetAll() {
    m_spare = {};
    for (const Texture* texture : m_textures) {
        // Its pixels are gone with the device: it is decoded anew when next drawn.
        if (texture->isSending()) texture->stopSending();
        texture->dropUnfinishedCopy();
        texture->m_name = 0;
    }
    m_copies.clear();
}

std::size_t TextureMemory::residentBytes() const {
    std::size_t bytes = 0;
    for (const Texture* texture : m_textures) bytes += texture->isResident() ? texture->byteCount() : 0;
    return bytes;
}

}  // namespace engine
