#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/Geometry.h"

/// The named numbers and texts of an event camp or the creature camp.
class CampSettings {
public:
    enum class Kind { Number, String };

    /// The camera's lower bound in a camp that sets none.
    static constexpr Vec2Int DefaultCameraMin{-2600, 0};

    /// A number that does not parse is logged, and changes nothing.
    void Set(const std::string& key, const std::string& value, Kind kind);
    void Clear() { _values.clear(); }

    bool Contains(std::string_view key) const { return _values.contains(key); }
    /// A missing setting is 0, or empty.
    int Number(std::string_view key) const;
    std::string String(std::string_view key) const;
    /// The fallback, unless both are present.
    Vec2Int Point(std::string_view keyX, std::string_view keyY, Vec2Int fallback = {0, 0}) const;

private:
    template <typename T>
    T Get(std::string_view key) const;

    std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
};

/// "(x, y)".
std::string PointText(Vec2Int point);
