#pragma once

#include <functional>
#include <map>

#include "tables/Table.h"

namespace Tables {

/// The rows of one type by their key. The game merges the main tables and the running event's into one set of
/// records, so a key is found, and must be unique, among those.
template <class Row>
class Index {
public:
    Index(const std::vector<Table>& tables, int Row::* key, Problems& problems) : _rows(RowsOf<Row>(tables)) {
        for (const Sourced<Row>& row : _rows) {
            const int value = row.row->*key;
            if (const Sourced<Row>* first = Find(value, *row.table)) {
                problems.Add(*row.where, "repeated key {}, first at {}", value, first->where->ToString());
            } else {
                _byKey.emplace(value, row);
            }
        }
    }

    const std::vector<Sourced<Row>>& Rows() const { return _rows; }

    /// The row that the table `from` means by this key.
    const Sourced<Row>* Find(int key, const Table& from) const {
        for (auto [entry, end] = _byKey.equal_range(key); entry != end; ++entry) {
            const Table* owner = entry->second.table;
            if (!owner->isEvent || owner == &from) return &entry->second;
        }
        return nullptr;
    }

private:
    std::vector<Sourced<Row>> _rows;
    std::multimap<int, Sourced<Row>> _byKey;
};

/// Refuses a row whose key fields equal those of an earlier row of the same list.
template <class Row, class... Keys>
void CheckUniqueInList(const std::vector<Table>& tables, Problems& problems, Keys... keys) {
    std::map<std::pair<const void*, std::string>, const Location*> seen;
    for (const Sourced<Row>& row : RowsOf<Row>(tables)) {
        std::string key;
        ((key += fmt::format("{}{}", key.empty() ? "" : ", ", std::invoke(keys, *row.row))), ...);
        const auto [first, isNew] = seen.try_emplace({row.list, key}, row.where);
        if (!isNew) problems.Add(*row.where, "repeated key {}, first at {}", key, first->second->ToString());
    }
}

}  // namespace Tables
