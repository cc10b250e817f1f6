#pragma once

#include <string>
#include <string_view>
#include <vector>

struct KeyValuePair {
    std::string key;
    std::string value;
};

/// The saved store of texts by key, for flags, options and counters that have no container of their own.
struct MPKeyValuePair {
    /// The first pair with this key, or null.
    KeyValuePair* GetPair(std::string_view key);
    void SetValue(std::string_view key, std::string value);
    /// Gives `defValue` when the entry is missing or no whole number. Answers whether what it gave is not 0.
    bool TryGetValue(std::string_view key, int& number, int defValue);

    // TODO(save): the stored form and the other operations.

    std::vector<KeyValuePair> listKeyValues;
};
