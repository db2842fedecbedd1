#pragma once

#include <cstddef>

namespace engine {

/// Where nodes live. Blocks are whole cache lines, cut one after another from large chunks, so the nodes of a screen,
/// made together, lie together and apart from the strings and lists they own: a frame's walk of the scene goes through
/// fewer pages and reads them in an order the processor can fetch ahead. A freed block waits for the next node of its
/// size. Every block starts on a cache line.
///
/// Under the address sanitiser nodes come from the ordinary heap, so that it still catches a node used once freed.
class NodeHeap {
public:
    static constexpr std::size_t kLine = 64;

    static void* take(std::size_t size);
    /// `size` is the one the block was taken with.
    static void give(void* block, std::size_t size);
};

}  // namespace engine
