/*
 * Reads CSV text into a list of described records and writes such a list back as text. The scanner
 * splits the text into rows of cells, the first row is checked as the header, and each later row
 * fills one record, with every cell parsed by the kind of its field. A structural fault or a bad
 * header ends the read before any row is appended, while a bad row is noted with its line and the
 * rest go on. Writing formats by the same kinds and quotes where the scanner would misread a cell.
 */
#include "base/codec/Csv.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/codec/Scalar.h"
#include "base/text/Text.h"

namespace Csv {
namespace {

using Codec::Field;
using Codec::Kind;
using Codec::ListType;
using Codec::NullableType;
using Codec::Ref;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Walks through a text cell by cell, counting lines.
class Scanner {
public:
    // A leading byte order mark would otherwise become part of the first column's name.
    explicit Scanner(std::string_view text) : _rest(text) { Accept(ByteOrderMark); }

    /// Moves to the start of the next row; false at the end of the text.
    bool FindRow() {
        // Skips blank lines and lines that start with '#'. The text of a comment is taken up to
        // its line end, which the loop condition then takes and counts.
        do {
            if (_rest.starts_with('#')) TakeUntil("\n");
        } while (AcceptLineEnd());
        return !_rest.empty();
    }

    Row TakeRow() {
        // The line is noted before the cells are taken, because a quoted cell may span several
        // lines.
        Row row{.line = _line};
        do {
            row.cells.push_back(Accept("\"") ? TakeQuoted() : std::string(TakeUntil(",\r\n")));
        } while (Accept(","));
        // An unquoted cell stops only at a comma, a line end or the end of the text, so anything
        // else here comes after a quoted one, as in "a"b.
        if (!_rest.empty() && !AcceptLineEnd()) throw Error(_line, "text follows a closing quote");
        return row;
    }

private:
    bool Accept(std::string_view prefix) {
        if (!_rest.starts_with(prefix)) return false;
        _rest.remove_prefix(prefix.size());
        return true;
    }

    bool AcceptLineEnd() {
        // The pair is tried first so that it counts as one line end, not two.
        if (!Accept("\r\n") && !Accept("\n") && !Accept("\r")) return false;
        ++_line;
        return true;
    }

    std::string_view TakeUntil(std::string_view stops) {
        const std::string_view taken = _rest.substr(0, _rest.find_first_of(stops));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // Starts after the opening quote. From a""b" it takes a, turns the doubled quote into one,
    // adds b and stops at the last quote, giving a"b.
    std::string TakeQuoted() {
        std::string cell(TakeUntil("\""));
        while (Accept("\"\"")) cell.append(1, '"').append(TakeUntil("\""));
        if (!Accept("\"")) throw Error(_line, "a quote is never closed");
        // Line ends inside quotes never pass through `AcceptLineEnd`, so they are counted here.
        // The error above therefore names the line where the cell began.
        _line += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    std::string_view _rest;
    int _line = 1;
};

// Works through nested kinds by recursion: lists split at slashes, records at commas. For a list
// of records with two fields, 1,2/3,4 gives two records, (1, 2) and (3, 4).
void ParseCell(std::string_view cell, Ref value) {
    if (value.GetKind() == Kind::Nullable) {
        ParseCell(cell, value.Described<NullableType>().emplace(value.object));
    } else if (value.GetKind() == Kind::List) {
        const auto& type = value.Described<ListType>();
        type.clear(value.object);
        for (const std::string_view piece : Text::SplitViews(cell, "/")) {
            type.add(value.object, [&](Ref element) {
                ParseCell(piece, element);
                return true;
            });
        }
    } else if (value.GetKind() == Kind::Record) {
        const std::vector<Field> fields = NamedFieldsOf(value);
        const std::vector<std::string_view> pieces = Text::SplitViews(cell, ",");
        // Pieces are matched to fields by position, so the counts must agree before the loop
        // indexes both.
        if (pieces.size() != fields.size()) {
            throw Codec::Error(fmt::format("'{}' should be {} values separated by commas", cell, fields.size()));
        }
        for (std::size_t i = 0; i < fields.size(); ++i) ParseScalar(pieces[i], fields[i].value);
        AfterRead(value);
    } else {
        ParseScalar(cell, value);
    }
}

// The reverse of `ParseCell`, with the same separators. A null gives an empty cell, which
// `SetField` passes over when reading.
std::string FormatCell(Ref value) {
    std::vector<std::string> pieces;
    if (value.GetKind() == Kind::Nullable) {
        const std::optional<Ref> held = value.Described<NullableType>().get(value.object);
        return held ? FormatCell(*held) : "";
    }
    if (value.GetKind() == Kind::List) {
        value.Described<ListType>().forEach(value.object, [&](Ref element) { pieces.push_back(FormatCell(element)); });
        return fmt::to_string(fmt::join(pieces, "/"));
    }
    if (value.GetKind() == Kind::Record) {
        for (const Field& field : NamedFieldsOf(value)) pieces.push_back(FormatScalar(field.value));
        return fmt::to_string(fmt::join(pieces, ","));
    }
    return FormatScalar(value);
}

std::string Quoted(std::string cell) {
    // '#' is included because a row that begins with it would be skipped as a comment.
    if (cell.find_first_of(",\"\r\n#") == cell.npos) return cell;
    std::string quoted = "\"";
    for (const char character : cell) quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

void SetField(std::span<const Field> fields, std::string_view column, std::string_view cell) {
    const auto field = std::ranges::find(fields, column, &Field::name);
    if (field == fields.end()) throw Codec::Error(fmt::format("unknown column '{}'", column));
    // An empty cell leaves the field with the value it already has. The column name is checked
    // first, so an unknown one fails even here.
    if (cell.empty()) return;
    try {
        ParseCell(cell, field->value);
    } catch (const Codec::Error& error) {
        // Puts the column before the message; `ReadRows` adds the line.
        throw Codec::Error(fmt::format("{}: {}", column, error.what()));
    }
}

void CheckHeader(const Row& header, Ref list) {
    list.Described<ListType>().add(list.object, [&](Ref blank) {
        const std::vector<Field> fields = NamedFieldsOf(blank);
        for (const std::string& column : header.cells) {
            if (std::ranges::find(fields, column, &Field::name) == fields.end()) {
                throw Error(header.line, fmt::format("unknown column '{}'", column));
            }
            if (std::ranges::count(header.cells, column) > 1) {
                throw Error(header.line, fmt::format("repeated column '{}'", column));
            }
        }
        return false;
    });
}

void AppendRow(const Row& header, const Row& row, Ref list) {
    // A shorter row is accepted and leaves the fields of the missing columns alone. A longer one
    // would index past the header.
    if (row.cells.size() > header.cells.size()) {
        throw Codec::Error(fmt::format("{} cells under {} columns; a cell with a comma needs quotes", row.cells.size(),
                                       header.cells.size()));
    }
    list.Described<ListType>().add(list.object, [&](Ref record) {
        const std::vector<Field> fields = NamedFieldsOf(record);
        for (std::size_t i = 0; i < row.cells.size(); ++i) SetField(fields, header.cells[i], row.cells[i]);
        AfterRead(record);
        return true;
    });
}

}  // namespace

std::vector<Row> Split(std::string_view text) {
    std::vector<Row> rows;
    for (Scanner scanner(text); scanner.FindRow();) rows.push_back(scanner.TakeRow());
    return rows;
}

void SetField(Ref record, std::string_view column, std::string_view cell) {
    SetField(NamedFieldsOf(record), column, cell);
    AfterRead(record);
}

// Gives the starting line of each row that was appended, in order; rows that failed are in
// `errors` instead. Text without rows gives an empty result and no error.
std::vector<int> ReadRows(std::string_view text, Ref list, std::vector<Error>& errors) {
    std::vector<Row> rows;
    try {
        // The whole text is split first, so a quote left open in the last row keeps even the good
        // rows before it from being appended.
        rows = Split(text);
        if (rows.empty()) return {};
        CheckHeader(rows.front(), list);
    } catch (const Error& error) {
        errors.push_back(error);
        return {};
    }

    std::vector<int> lines;
    for (const Row& row : std::span(rows).subspan(1)) {
        try {
            AppendRow(rows.front(), row, list);
            lines.push_back(row.line);
        } catch (const Codec::Error& error) {
            errors.emplace_back(row.line, error.what());
        }
    }
    return lines;
}

std::string WriteRows(Ref list, Ref blankRecord) {
    std::string text;
    const auto writeLine = [&](Ref record, auto cellOf) {
        std::vector<std::string> cells;
        for (const Field& field : NamedFieldsOf(record)) cells.push_back(Quoted(cellOf(field)));
        text += fmt::format("{}\n", fmt::join(cells, ","));
    };
    // The header comes from the blank record, so an empty list still gets its column names.
    writeLine(blankRecord, [](const Field& field) { return std::string(field.name); });
    list.Described<ListType>().forEach(list.object, [&](Ref record) {
        writeLine(record, [](const Field& field) { return FormatCell(field.value); });
    });
    return text;
}

}  // namespace Csv
