/*
 * Keeps settings under their keys as either a number or a text; the kind given to Set decides
 * which type a later read must ask for.
 */
#include "data/specs/camps/CampSettings.h"

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "core/SRLog.h"

void CampSettings::Set(const std::string& key, const std::string& value, Kind kind) {
    if (kind == Kind::String) {
        _values[key] = value;
    } else if (const auto number = Text::TryParse<int>(value)) {
        // "12" set as a Number is stored as the int 12; set as a String it stays text, and Number
        // would then throw.
        _values[key] = *number;
    } else {
        SRLog::LogErrorFormat("Parse Failed!! : {}, {}", key, value);
    }
}

template <typename T>
T CampSettings::Get(std::string_view key) const {
    const auto found = _values.find(key);
    // Only a missing key gives the default; a value of the other type makes `std::get` throw
    // `std::bad_variant_access`.
    return found != _values.end() ? std::get<T>(found->second) : T{};
}

int CampSettings::Number(std::string_view key) const {
    return Get<int>(key);
}

std::string CampSettings::String(std::string_view key) const {
    return Get<std::string>(key);
}

Vec2Int CampSettings::Point(std::string_view keyX, std::string_view keyY, Vec2Int fallback) const {
    return Contains(keyX) && Contains(keyY) ? Vec2Int(Number(keyX), Number(keyY)) : fallback;
}

std::string PointText(Vec2Int point) {
    return fmt::format("({}, {})", point.x, point.y);
}
