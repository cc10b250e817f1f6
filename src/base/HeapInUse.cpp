/*
 * Asks whichever allocator the build uses for its live bytes.
 */
#include "base/HeapInUse.h"

#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

std::size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps directly are counted in `hblkhd` alone.
    return heap.uordblks + heap.hblkhd;
#endif
}
