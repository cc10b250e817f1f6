/*
 * Hands out shared waits by reference, which stays valid because an unordered_map never moves its
 * elements.
 */
#include "core/YieldInstructionCache.h"

#include <unordered_map>

const Wait& YieldInstructionCache::WaitForSeconds(float seconds) {
    static std::unordered_map<float, Wait> waits;
    const auto [found, isNew] = waits.try_emplace(seconds);
    if (isNew) found->second = Seconds(seconds);
    return found->second;
}
