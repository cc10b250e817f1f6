#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Reads the comma-separated tables that ship with the game. A field in double quotes may hold commas; a value that
/// reads as a whole number or a decimal becomes one.
namespace LobbyCSVReader {

using Value = std::variant<int, float, std::string>;
using Row = std::map<std::string, Value>;

/// The shipped table `file`, row by row in the order of the file, keyed by the names in its first line.
std::vector<Row> Read(std::string_view file);
std::vector<Row> Parse(std::string_view text);

}  // namespace LobbyCSVReader
