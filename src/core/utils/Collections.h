#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"

namespace Utility {

/// True when it was added.
template <typename T>
bool AddListNotContains(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::ranges::find(list, item) != list.end()) return false;
    list.push_back(item);
    return true;
}

template <typename T>
void AddRangeListNotContains(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items) AddListNotContains(list, item);
}

/// Removes every occurrence of each of the items.
template <typename T>
void ExceptList(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items) std::erase(list, item);
}

template <typename T>
void ArrayAdd(std::vector<T>& array, std::type_identity_t<T> item) {
    array.push_back(std::move(item));
}

template <typename T>
void ArrayAdd(std::vector<T>& array, std::vector<T> items) {
    std::ranges::move(items, std::back_inserter(array));
}

/// Only the first occurrence.
template <typename T>
void ArrayRemove(std::vector<T>& array, const std::type_identity_t<T>& item) {
    if (const auto found = std::ranges::find(array, item); found != array.end()) array.erase(found);
}

template <typename T>
void ArrayResize(std::vector<T>& array, size_t length) {
    array.resize(length);
}

/// The first `length` items, padded with defaults; all of them for a negative length.
template <typename T>
std::vector<T> ArrayCopy(std::vector<T> source, int length = -1) {
    if (length >= 0) source.resize(length);
    return source;
}

template <std::ranges::sized_range Items>
bool VerifyIsRange(const Items& items, int index) {
    return index >= 0 && index < std::ranges::ssize(items);
}

/// Both ends are excluded.
template <typename Enum>
bool IsRangeEnum(Enum min, Enum max, Enum value) {
    return min < value && value < max;
}

/// By the exact name: unlike `TryParseEnum`, this takes no number and no blanks.
template <NamedEnum To>
std::optional<To> TryConvertEnumToEnum(std::string_view name) {
    const std::optional<To> value = TryParseEnum<To>(name);
    return value && IsEnumDefined(*value) && EnumName(*value) == name ? value : std::nullopt;
}

template <NamedEnum To, NamedEnum From>
std::optional<To> TryConvertEnumToEnum(From value) {
    return TryConvertEnumToEnum<To>(EnumName(value));
}

}  // namespace Utility
