#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

/// Defines an `enum class` over `int` that knows its names, in a namespace or in a class:
///
///     NAMED_ENUM(eCampType, NONE = -1, MAIN, EVENT = 10);
///
/// A value is a decimal or hexadecimal number, `1 << n`, or an earlier name. Elsewhere, `enum class eCampType;`
/// declares it ahead. The list is kept as text and read on first use, so even a long one costs little to compile.
#define NAMED_ENUM(Name, ...)                                              \
    enum class Name { __VA_ARGS__ };                                       \
    struct Name##Source {                                                  \
        [[maybe_unused]] static constexpr const char* Title = #Name;       \
        [[maybe_unused]] static constexpr const char* List = #__VA_ARGS__; \
    };                                                                     \
    static_assert(::EnumDetail::IsLinked<::EnumDetail::Link<Name, Name##Source>>)

namespace EnumDetail {

// A class scope can hold neither a specialisation nor a free function. So `Key` declares a friend, and `Link`, which
// any scope can instantiate, defines it.
template <typename E>
struct Key {
    friend auto SourceOf(Key);
};

template <typename E, typename Source>
struct Link {
    friend auto SourceOf(Key<E>) { return Source{}; }
};

/// Asking for the size instantiates the link where the enumeration is declared.
template <typename T>
constexpr bool IsLinked = sizeof(T) > 0;  // NOLINT(bugprone-sizeof-expression)

/// The names and values of one enumeration.
class Table {
public:
    explicit Table(std::string_view list);

    std::string Name(int value) const;
    bool Contains(int value) const { return _names.contains(value); }
    std::optional<int> Parse(std::string_view text, bool ignoreCase) const;
    const std::vector<int>& Values() const { return _order; }

private:
    int Evaluate(std::string_view expression) const;

    std::vector<int> _order;
    std::unordered_map<int, std::string_view> _names;
    std::unordered_map<std::string_view, int> _values;
};

template <typename E>
const Table& TableOf() {
    static const Table table(SourceOf(Key<E>{}).List);
    return table;
}

}  // namespace EnumDetail

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { SourceOf(EnumDetail::Key<E>{}); };

/// The first name that the value was given, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumDetail::TableOf<E>().Name(static_cast<int>(value));
}

template <NamedEnum E>
bool IsEnumDefined(E value) {
    return EnumDetail::TableOf<E>().Contains(static_cast<int>(value));
}

/// Reads a name or any whole number, with blanks around it allowed: whatever `EnumName` writes.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int> value = EnumDetail::TableOf<E>().Parse(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Throws `std::invalid_argument` where `TryParseEnum` gives nothing.
template <NamedEnum E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
    if (const std::optional<E> value = TryParseEnum<E>(text, ignoreCase)) return *value;
    throw std::invalid_argument("'" + std::string(text) + "' is no " + SourceOf(EnumDetail::Key<E>{}).Title);
}

/// Each distinct value, in the order of the definition.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> typed;
        for (const int value : EnumDetail::TableOf<E>().Values()) typed.push_back(static_cast<E>(value));
        return typed;
    }();
    return values;
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(EnumName(value), context);
    }
};
