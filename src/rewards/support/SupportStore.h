#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The saved key-value entries by which support rewards outlive a quit: a list of ids, or a text. Without a saved
/// state they read as empty and keep nothing.
namespace SupportStore {

std::vector<int> Ids(std::string_view key);
bool Contains(std::string_view key, int id);
void Add(std::string_view key, int id);
void Remove(std::string_view key, int id);
std::optional<std::string> Text(std::string_view key);
void SetText(std::string_view key, std::string text);
void Erase(std::string_view key);

}  // namespace SupportStore
