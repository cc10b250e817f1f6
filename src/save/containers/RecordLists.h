#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

/// A list of saved records. It never holds null, and its operations compare records by identity.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

namespace RecordLists {

template <class List, class Value, class Projection = std::identity>
bool Contains(const List& list, const Value& value, Projection projection = {}) {
    return std::ranges::find(list, value, projection) != list.end();
}

/// False when the value is listed already.
template <class Value>
bool AppendOnce(std::vector<Value>& list, const Value& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

template <class Record, class... Args>
std::shared_ptr<Record> AppendNew(RecordList<Record>& list, Args&&... args) {
    return list.emplace_back(std::make_shared<Record>(std::forward<Args>(args)...));
}

/// False when the record is not listed.
template <class Record>
bool RemoveFirst(RecordList<Record>& list, const std::shared_ptr<Record>& record) {
    const auto found = std::ranges::find(list, record);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Null when no record matches.
template <class Record, class Predicate>
std::shared_ptr<Record> FindFirst(const RecordList<Record>& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, [&](const auto& record) { return matches(*record); });
    return found != list.end() ? *found : nullptr;
}

}  // namespace RecordLists
