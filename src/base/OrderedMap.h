#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

/// A hash map that is walked in the order of insertion. Adding or erasing invalidates iterators, erasing is linear,
/// and a walk gives constant pairs: change a value through `map[key]`, `FindValue` or `iterator.value()`.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash>;

template <typename Key, typename Hash = std::hash<Key>>
using OrderedSet = tsl::ordered_set<Key, Hash>;

/// The value under a key of any kind of map, or null.
template <typename Map>
auto* FindValue(Map& map, const typename Map::key_type& key) {
    auto found = map.find(key);
    if constexpr (requires { found.value(); }) {
        return found != map.end() ? &found.value() : nullptr;
    } else {
        return found != map.end() ? &found->second : nullptr;
    }
}

/// A copy of the value under a key of any kind of map, or the fallback.
template <typename Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  const typename Map::mapped_type& fallback = {}) {
    const auto* value = FindValue(map, key);
    return value ? *value : fallback;
}

/// The value under a key of any kind of map, or an empty value that lives as long as the program.
template <typename Map>
const typename Map::mapped_type& ValueOrEmpty(const Map& map, const typename Map::key_type& key) {
    static const typename Map::mapped_type Empty{};
    const auto* value = FindValue(map, key);
    return value ? *value : Empty;
}
