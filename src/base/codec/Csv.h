#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/codec/Describe.h"
#include "base/codec/Error.h"

/// Lists of records as comma-separated text. The first row names the fields, in any order; an omitted column or an
/// empty cell leaves the default. A list inside a cell has "/" between its elements and "," between an element's
/// fields. Blank lines and lines that start with "#" are passed over.
namespace Csv {

struct Row {
    /// Where the row starts, from 1.
    int line = 0;
    std::vector<std::string> cells;
};

class Error : public Codec::Error {
public:
    Error(int line, const std::string& reason) : Codec::Error(reason), _line(line) {}
    int Line() const { return _line; }

private:
    int _line;
};

/// Cuts the text into cells. A cell in double quotes may hold commas, line breaks and doubled quotes.
std::vector<Row> Split(std::string_view text);

/// Sets a record's field from a cell. Throws `Codec::Error` for an unknown column or a bad value.
void SetField(Codec::Ref record, std::string_view column, std::string_view cell);

/// Appends the rows to a list of records and gives the line of each. A faulty row is left out and noted in `errors`.
std::vector<int> ReadRows(std::string_view text, Codec::Ref list, std::vector<Error>& errors);

std::string WriteRows(Codec::Ref list, Codec::Ref blankRecord);

/// Throws the first `Csv::Error`.
template <class Record>
std::vector<Record> Read(std::string_view text) {
    std::vector<Record> records;
    std::vector<Error> errors;
    ReadRows(text, Codec::RefTo(records), errors);
    if (!errors.empty()) throw errors.front();
    return records;
}

template <class Record>
std::string Write(const std::vector<Record>& records) {
    return WriteRows(Codec::RefTo(records), Codec::RefTo(Record{}));
}

}  // namespace Csv
