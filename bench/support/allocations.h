#pragma once

#include <cstddef>

namespace Bench {

/// How often this thread has taken memory from the heap, by `operator new`, `malloc` or their kin.
size_t AllocationCount();
/// Bytes of the heap that are in use, by all threads.
size_t HeapBytes();

} // namespace Bench
