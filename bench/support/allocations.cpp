#include "support/allocations.h"

#include <cstdlib>
#include <new>

#include <malloc.h>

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

void* operator new(size_t size) {
    ++t_allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}
