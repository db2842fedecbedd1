// A library loaded at run time whose one thread-local value is too big for the spare static storage that the loader
// keeps, so each thread's copy is a block of its own on the heap.
namespace {
thread_local long t_value;
}  // namespace

extern "C" [[gnu::visibility("default")]] long* tressivalThreadLocalValue() {
    t_value = 1;
    return &t_value;
}
