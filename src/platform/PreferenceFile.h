#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The stored form of the preferences: a header, one line of kind, key and value for each entry, and an end mark
/// that shows the file to be whole. Keys and texts may hold any bytes.
namespace PreferenceFile {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::string Write(const Values& values);
/// Nothing when the text is damaged.
std::optional<Values> Read(std::string_view text);

}  // namespace PreferenceFile
