#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/EnumNames.h"
#include "base/time/DateTime.h"

/// Formatting by patterns that come from data, such as translated texts. For a pattern in the code, fmt is as good.
namespace Text {

/// Any value that can fill a place in a pattern.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T value) {
        if constexpr (std::same_as<T, bool>) {
            _value = std::string(value ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            _value = std::string(1, value);
        } else if constexpr (std::signed_integral<T>) {
            _value = std::int64_t{value};
        } else {
            _value = std::uint64_t{value};
        }
    }
    template <NamedEnum E>
    FormatArg(E value) : _value(EnumName(value)) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* value) : _value(std::string(value)) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(std::string value) : _value(std::move(value)) {}
    FormatArg(DateTime value) : _value(value) {}
    FormatArg(TimeSpan value) : _value(value.ToString()) {}

    std::string ToString(std::string_view format) const;

private:
    std::variant<std::string, std::int64_t, std::uint64_t, float, double, DateTime> _value;
};

/// One value as text. A date takes a pattern of `DateTime::ToString`. A number takes "D2" (padded), "F2" (decimals),
/// "N0" (grouped), "P2" (per cent), "X2" (hexadecimal) or a picture such as "#,###", "0000" or "0.##"; halves round
/// away from zero. With no format it is the shortest text that reads back the same.
std::string ToString(const FormatArg& value, std::string_view format = {});

/// Fills "{0}", "{1:D2}" and "{2,-8}" (padded to a width); "{{" and "}}" are braces. A place that is malformed or has
/// no argument is left as it stands, so a slip in a translation shows instead of stopping a screen.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

template <typename Items>
std::string Join(const Items& items, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        text.append(before).append(ToString(item));
        before = separator;
    }
    return text;
}

}  // namespace Text

template <typename T>
    requires std::same_as<T, DateTime> || std::same_as<T, TimeSpan>
struct fmt::formatter<T> : fmt::formatter<std::string_view> {
    auto format(T value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(value.ToString(), context);
    }
};
