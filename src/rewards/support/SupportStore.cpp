/*
 * Keeps id lists and texts as entries of the saved key-value container; a list is one
 * comma-separated text that a change parses, edits and writes back whole. Changes are made in
 * memory only and reach the disk with DataManager's SaveAll.
 */
#include "rewards/support/SupportStore.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/Global.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"

namespace SupportStore {

namespace {

// Looked up anew on each call, because a cloud copy can replace the container and a kept pointer
// would miss that.
MPKeyValuePair* Store() {
    const DataManager* data = Global::Find<DataManager>();
    return data ? data->KeyValuePair().get() : nullptr;
}

// An empty list removes the key, so taking out the last id leaves no entry behind.
void SetIds(std::string_view key, const std::vector<int>& ids) {
    if (ids.empty()) return Erase(key);
    SetText(key, fmt::format("{}", fmt::join(ids, ",")));
}

}  // namespace

std::vector<int> Ids(std::string_view key) {
    std::vector<int> ids;
    const std::optional<std::string> text = Text(key);
    if (!text) return ids;
    for (const std::string& piece : Text::SplitNonEmpty(*text, ',')) {
        // A piece that is no number is skipped: "7,x,9" reads as 7 and 9.
        if (const auto id = Text::TryParse<int>(piece)) ids.push_back(*id);
    }
    return ids;
}

bool Contains(std::string_view key, int id) {
    const std::vector<int> ids = Ids(key);
    return std::ranges::find(ids, id) != ids.end();
}

void Add(std::string_view key, int id) {
    std::vector<int> ids = Ids(key);
    if (std::ranges::find(ids, id) != ids.end()) return;
    ids.push_back(id);
    SetIds(key, ids);
}

void Remove(std::string_view key, int id) {
    std::vector<int> ids = Ids(key);
    std::erase(ids, id);
    SetIds(key, ids);
}

std::optional<std::string> Text(std::string_view key) {
    MPKeyValuePair* store = Store();
    return store ? store->TryGetValue(key) : std::nullopt;
}

void SetText(std::string_view key, std::string text) {
    if (MPKeyValuePair* store = Store()) store->SetValue(key, std::move(text));
}

void Erase(std::string_view key) {
    if (MPKeyValuePair* store = Store()) store->RemoveKey(key);
}

}  // namespace SupportStore
