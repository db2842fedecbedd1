#include "engine/scene/NodeHeap.h"

#include <array>
#include <mutex>
#include <new>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUsesOrdinaryHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUsesOrdinaryHeap = true;
#else
constexpr bool kUsesOrdinaryHeap = false;
#endif
#else
constexpr bool kUsesOrdinaryHeap = false;
#endif

constexpr std::align_val_t kAlignment{NodeHeap::kLine};
/// Nodes of more lines than this, such as whole screens, are few, and come from the ordinary heap.
constexpr std::size_t kMostLines = 32;
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

std::size_t linesOf(std::size_t size) {
    return (size + NodeHeap::kLine - 1) / NodeHeap::kLine;
}

struct Heap {
    std::mutex mutex;
    /// For each size in lines, the freed blocks, each holding the next.
    std::array<void*, kMostLines + 1> freed{};
    char* next = nullptr;
    char* end = nullptr;
};

// Never destroyed: nodes held by statics are freed after main has returned.
Heap& heap() {
    static auto* heap = new Heap;
    return *heap;
}

}  // namespace

void* NodeHeap::take(std::size_t size) {
    const std::size_t lines = linesOf(size);
    if (kUsesOrdinaryHeap || lines > kMostLines) return ::operator new(size, kAlignment);
    Heap& h = heap();
    const std::lock_guard lock(h.mutex);
    if (void* block = h.freed[lines]) {
        h.freed[lines] = *static_cast<void**>(block);
        return block;
    }
    if (const auto left = static_cast<std::size_t>(h.end - h.next) / kLine; left < lines) {
        // The end of the last chunk is too small for this node, but serves a smaller one later.
        if (left > 0) {
            *reinterpret_cast<void**>(h.next) = h.freed[left];
            h.freed[left] = h.next;
        }
        h.next = static_cast<char*>(::operator new(kChunkBytes, kAlignment));
        h.end = h.next + kChunkBytes;
    }
    void* block = h.next;
    h.next += lines * kLine;
    return block;
}

void NodeHeap::give(void* block, std::size_t size) {
    if (!block) return;
    const std::size_t lines = linesOf(size);
    if (kUsesOrdinaryHeap || lines > kMostLines) return ::operator delete(block, kAlignment);
    Heap& h = heap();
    const std::lock_guard lock(h.mutex);
    *static_cast<void**>(block) = h.freed[lines];
    h.freed[lines] = block;
}

}  // namespace engine
