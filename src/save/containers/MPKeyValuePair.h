#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/containers/ContainerBase.h"

struct KeyValuePairDataContainer;

struct KeyValuePair {
    std::string key;
    std::string value;

    CODEC_FIELDS(key, value)
};

/// The saved store of texts by key, for flags, options and counters that have no container of their own.
struct MPKeyValuePair : ContainerBase, Cloneable<MPKeyValuePair> {
    MPKeyValuePair();

    void Clear() override { listKeyValues.clear(); }
    void CopyOldToNew(const KeyValuePairDataContainer& old);

    /// The first pair with this key, or null. It lasts until the store next changes.
    KeyValuePair* GetPair(std::string_view key);
    void SetValue(std::string_view key, std::string value);
    /// An empty value counts as a missing one.
    std::optional<std::string> TryGetValue(std::string_view key);
    /// Gives `defValue` when the entry is missing or no whole number. Answers whether what it gave is not 0.
    bool TryGetValue(std::string_view key, int& number, int defValue);
    void RemoveKey(std::string_view key);

    std::vector<KeyValuePair> listKeyValues;

    CODEC_FIELDS(listKeyValues)
};
