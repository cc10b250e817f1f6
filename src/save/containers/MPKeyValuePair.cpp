/*
 * Keeps texts by key in a plain vector that is searched from the front. SetValue overwrites an
 * existing pair and appends only when there is none, so it never adds a second pair for a key.
 */
#include "save/containers/MPKeyValuePair.h"

#include <algorithm>

#include "base/text/Parse.h"
#include "save/containers/StorageKeys.h"

MPKeyValuePair::MPKeyValuePair() : ContainerBase(StorageKeys::KEY_VALUE_FILENAME) {}

KeyValuePair* MPKeyValuePair::GetPair(std::string_view key) {
    const auto pair = std::ranges::find(listKeyValues, key, &KeyValuePair::key);
    return pair != listKeyValues.end() ? &*pair : nullptr;
}

void MPKeyValuePair::SetValue(std::string_view key, std::string value) {
    if (KeyValuePair* pair = GetPair(key)) {
        pair->value = std::move(value);
    } else {
        listKeyValues.push_back({std::string(key), std::move(value)});
    }
}

std::optional<std::string> MPKeyValuePair::TryGetValue(std::string_view key) {
    const KeyValuePair* pair = GetPair(key);
    // A pair holding an empty text still exists for GetPair, though this lookup treats it as
    // absent.
    if (!pair || pair->value.empty()) return std::nullopt;
    return pair->value;
}

bool MPKeyValuePair::TryGetValue(std::string_view key, int& number, int defValue) {
    const KeyValuePair* pair = GetPair(key);
    number = pair ? Text::TryParse<int>(pair->value).value_or(defValue) : defValue;
    // The answer does not tell whether the key exists: a stored "0" gives false, while a missing
    // key with a default of 5 gives true.
    return number != 0;
}

void MPKeyValuePair::RemoveKey(std::string_view key) {
    const auto pair = std::ranges::find(listKeyValues, key, &KeyValuePair::key);
    if (pair != listKeyValues.end()) listKeyValues.erase(pair);
}
