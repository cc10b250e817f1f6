#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/OrderedMap.h"

// Typed reads from any kind of map whose values are variants. A value of another type counts as absent.

namespace Utils {

template <typename T, typename Map>
std::optional<T> FindTypedValue(const Map& map, const typename Map::key_type& key) {
    const T* value = std::get_if<T>(FindValue(map, key));
    return value ? std::optional(*value) : std::nullopt;
}

template <typename Map>
int GetValueToInt(const Map& map, const typename Map::key_type& key) {
    return FindTypedValue<int>(map, key).value_or(0);
}

template <typename Map>
std::string GetValueToString(const Map& map, const typename Map::key_type& key) {
    return FindTypedValue<std::string>(map, key).value_or("");
}

template <typename Map>
std::optional<std::vector<int>> GetValueToIntList(const Map& map, const typename Map::key_type& key) {
    return FindTypedValue<std::vector<int>>(map, key);
}

/// The fallback unless both keys are there.
template <typename Map>
Vec2Int GetValueToVector2Int(const Map& map, const typename Map::key_type& keyX, const typename Map::key_type& keyY,
                             Vec2Int fallback = {0, 0}) {
    const auto x = FindTypedValue<int>(map, keyX);
    const auto y = FindTypedValue<int>(map, keyY);
    return x && y ? Vec2Int(*x, *y) : fallback;
}

/// From hexadecimal digits without the "#"; otherwise white.
template <typename Map>
Color GetValueToColor(const Map& map, const typename Map::key_type& key) {
    return Color::TryParse("#" + GetValueToString(map, key)).value_or(Color{});
}

}  // namespace Utils
