#pragma once

#include <cstddef>

namespace Bench {

/// How often this thread has called `operator new`.
size_t AllocationCount();
/// Bytes of the heap that are in use, by all threads.
size_t HeapBytes();

} // namespace Bench
