#pragma once

#include <algorithm>
#include <cstddef>

/// The most of an object that `Prefetch` asks for: enough for the fields that most objects hold.
constexpr std::size_t PrefetchedBytes = 256;

/// Asks for the first bytes of an object to be brought into the cache, without waiting for them. A walk over objects
/// that lie apart on the heap calls it for one a few steps ahead, so that their loads overlap.
template <class Held>
void Prefetch(const Held* object) {
    constexpr std::size_t CacheLine = 64;
    if (!object) return;
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t offset = 0; offset < std::min(sizeof(Held), PrefetchedBytes); offset += CacheLine) {
        __builtin_prefetch(bytes + offset);
    }
}
