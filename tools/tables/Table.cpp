/*
 * Builds the tables in memory from a folder tree, with a folder for each table and in it a file or
 * folder for a list. ReadTables picks a blank container by the folder's name, ReadLists matches
 * entries to the container's fields, and ReadList appends the rows. Beside the rows it fills
 * `origins`, one location a row in the same order, which RowsOf reads by index.
 */
#include "tables/Table.h"

#include <algorithm>

#include "base/codec/Csv.h"
#include "base/text/Text.h"
#include "data/raw/RawContainers.h"
#include "tables/GridReader.h"

namespace Tables {
namespace {

// The container lives on the heap and `storage` keeps it alive, so `container` and the list
// addresses that key `origins` stay valid when the Table is moved.
template <class Container>
Table Blank(const std::string& name) {
    const auto container = std::make_shared<Container>();
    return {name, std::is_same_v<Container, RawEventDataContainer>, container, Codec::RefTo(*container)};
}

std::optional<Table> BlankTable(const std::string& name) {
    if (name == RawBaseDataContainer::TableName) return Blank<RawBaseDataContainer>(name);
    if (name == RawStringDataContainer::TableName) return Blank<RawStringDataContainer>(name);
    if (name == RawIAPDataContainer::TableName) return Blank<RawIAPDataContainer>(name);
    if (name == RawMainCampDataContainer::TableName) return Blank<RawMainCampDataContainer>(name);
    if (name == RawDiamondPassDataContainer::TableName) return Blank<RawDiamondPassDataContainer>(name);
    if (name == RawSubCCDataContainer::TableName) return Blank<RawSubCCDataContainer>(name);
    if (name.starts_with("raw_") && Text::Contains(name, "EventData")) return Blank<RawEventDataContainer>(name);
    return std::nullopt;
}

bool IsDocument(const FileInfo& entry) {
    return entry.path.extension() == ".md";
}

/// Appends a file, or the files of a folder, to a list.
void ReadList(const FileInfo& source, Codec::Ref list, std::vector<Location>& origins, Problems& problems) {
    // Made outside the loop, so that a legend from one file still holds in the next; the order in
    // which Files::List gives the files therefore matters.
    GridReader grids(list);
    for (const FileInfo& file : source.isFolder ? Files::List(source.path) : std::vector{source}) {
        std::vector<Csv::Error> errors;
        std::vector<int> lines;
        if (file.path.extension() == ".csv") {
            lines = Csv::ReadRows(Files::ReadText(file.path), list, errors);
        } else if (file.path.extension() == ".grid") {
            lines = grids.Read(Files::ReadText(file.path), errors);
        } else if (!IsDocument(file)) {
            problems.Add({file.path}, "a list is made of .csv and .grid files");
        }
        // Must follow the order of appending: if the first file gives two rows and the second
        // gives one, index 2 has to be the second file's.
        for (const int line : lines) origins.push_back({file.path, line});
        for (const Csv::Error& error : errors) problems.Add({file.path, error.Line()}, "{}", error.what());
    }
}

void ReadLists(const Path& folder, Table& table, Problems& problems) {
    const std::vector<Codec::Field> lists = Codec::NamedFieldsOf(table.container);
    for (const FileInfo& entry : Files::List(folder)) {
        const std::string name = entry.path.stem().string();
        const auto list = std::ranges::find(lists, name, &Codec::Field::name);
        if (list != lists.end()) {
            // A file `Foo.csv` and a folder `Foo` share the stem `Foo`, so both feed one list, and
            // the lookup by address extends the same origins.
            ReadList(entry, list->value, table.origins[list->value.object], problems);
        } else if (!IsDocument(entry)) {
            problems.Add({entry.path}, "{} has no list '{}'", table.name, name);
        }
    }
}

}  // namespace

std::vector<Table> ReadTables(const Path& folder, Problems& problems) {
    std::vector<Table> tables;
    for (const FileInfo& entry : Files::List(folder)) {
        // Loose files beside the table folders are ignored without a complaint.
        if (!entry.isFolder) continue;
        const std::string name = entry.path.filename().string();
        if (std::optional<Table> table = BlankTable(name)) {
            ReadLists(entry.path, tables.emplace_back(std::move(*table)), problems);
        } else {
            problems.Add({entry.path}, "unknown table '{}'", name);
        }
    }
    // False sorts before true, which puts the main tables first, then by name. This has to come
    // before RowsOf is used: its results point at the elements of this vector.
    std::ranges::sort(tables, {}, [](const Table& table) { return std::tie(table.isEvent, table.name); });
    return tables;
}

}  // namespace Tables
