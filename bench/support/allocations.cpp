#include "support/allocations.h"

#include <cerrno>
#include <cstdlib>

#include <malloc.h>

// glibc's own entry points, which the replacements below hand on to.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {
thread_local size_t t_allocations = 0;
}

size_t Bench::AllocationCount() {
    return t_allocations;
}

size_t Bench::HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Every allocation in the process comes through here, the libraries' own included, so that a library that allocates
// behind the engine's back is counted too. A sanitizer brings an allocator of its own, which these would bypass.
#if !__has_feature(address_sanitizer)
extern "C" {

void* malloc(size_t size) {
    ++t_allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    ++t_allocations;
    return __libc_calloc(count, size);
}

/// Shrinking to nothing only frees.
void* realloc(void* memory, size_t size) {
    t_allocations += memory == nullptr || size > 0 ? 1 : 0;
    return __libc_realloc(memory, size);
}

void* memalign(size_t alignment, size_t size) {
    ++t_allocations;
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** memory, size_t alignment, size_t size) {
    const bool isPowerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
    if (!isPowerOfTwo || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    void* aligned = memalign(alignment, size);
    if (aligned == nullptr && size != 0) {
        return ENOMEM;
    }
    *memory = aligned;
    return 0;
}

} // extern "C"
#endif
