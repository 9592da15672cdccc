#include "runtime/memory.h"

#include <cstdlib>  // tells whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rt {

void keepMemoryFlat() {
#if defined(__GLIBC__)
    // A fixed threshold: the allocator's own moving threshold would otherwise keep freed sound
    // buffers in the heap, where they fragment it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace rt
