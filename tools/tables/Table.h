#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/codec/Describe.h"
#include "tables/Problems.h"

namespace Tables {

/// One table as read from its folder, with the source line of every row.
struct Table {
    std::string name;
    /// An event table is in memory with the main tables, but they cannot count on it.
    bool isEvent = false;
    std::shared_ptr<void> storage;
    Codec::Ref container;
    /// By the address of each list.
    std::map<const void*, std::vector<Location>> origins;
};

/// A row and where it came from.
template <class Row>
struct Sourced {
    Row* row;
    const Location* where;
    const Table* table;
    const void* list;

    Row* operator->() const { return row; }
};

/// The rows of one type, from every list of every table that holds such rows.
template <class Row>
std::vector<Sourced<Row>> RowsOf(const std::vector<Table>& tables) {
    const Codec::Type* listType = Codec::RefTo(std::vector<Row>()).type;
    std::vector<Sourced<Row>> found;
    for (const Table& table : tables) {
        for (const Codec::Field& list : Codec::FieldsOf(table.container)) {
            if (list.value.type != listType) continue;
            auto& rows = list.value.As<std::vector<Row>>();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                found.push_back({&rows[i], &table.origins.at(&rows)[i], &table, &rows});
            }
        }
    }
    return found;
}

/// Reads every table under a folder, the main tables first.
std::vector<Table> ReadTables(const Path& folder, Problems& problems);

}  // namespace Tables
