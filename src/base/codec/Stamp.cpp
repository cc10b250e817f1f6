/*
 * Draws stamps from one atomic counter, starting at 1, so 0 is left for null elements.
 */
#include "base/codec/Stamp.h"

#include <atomic>

namespace Codec {

std::uint64_t Stamp::Next() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace Codec
