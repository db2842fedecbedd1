// Built into every program. Under the address sanitizer it sets the defaults that the leak check needs here; an
// environment's own ASAN_OPTIONS still come after them and win.
//
// The leak check's record of a thread's dynamic thread-local storage guesses where each block starts from the block's
// place in its page. A block that the allocator happens to hand out 16 bytes into a page is taken for one with a header
// before it, and the check then scans from whatever the allocator's own header holds there, and crashes ("Tracer
// caught signal 11"). Which block lands there depends on the order of allocations, so it struck a different test now
// and then. Without that record the blocks are still found: the thread's static storage points to its table of blocks,
// which is itself on the heap, and that table points to each block.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRESSIVAL_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TRESSIVAL_ADDRESS_SANITIZER 1
#endif

#ifdef TRESSIVAL_ADDRESS_SANITIZER
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
