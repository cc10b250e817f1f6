/*
 * Reads a list of cells that is drawn as a text grid and adds a row to the list for each cell.
 * Read goes line by line: Define stores what a legend symbol sets, StartMap stores the settings
 * for a whole map, and AddCell combines both with the cell's place. Faults are thrown as
 * Codec::Error and caught per step, so reading goes on and one pass can report many.
 */
#include "tables/GridReader.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "base/text/Text.h"

namespace Tables {
namespace {

constexpr std::string_view NoCell = ".";

// Splits at any run of blanks, so the columns of a map can be lined up freely.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The land rows call their coordinates coordX and coordY; in a grid, x and y do for every list.
std::string_view ColumnOf(Codec::Ref row, std::string_view name) {
    const bool isLand = std::ranges::count(Codec::NamedFieldsOf(row), "coordX", &Codec::Field::name) > 0;
    if (isLand && name == "x") return "coordX";
    if (isLand && name == "y") return "coordY";
    return name;
}

// Settings apply from left to right, and a later one replaces an earlier one for the same field.
// The split is at the first equals sign, so a value may contain more of them.
void Apply(std::span<const std::string> settings, Codec::Ref row) {
    for (const std::string_view setting : settings) {
        const std::size_t equals = setting.find('=');
        if (equals == setting.npos) throw Codec::Error(fmt::format("'{}' should be field=value", setting));
        Csv::SetField(row, ColumnOf(row, setting.substr(0, equals)), setting.substr(equals + 1));
    }
}

bool SetsId(std::span<const std::string> settings) {
    return std::ranges::any_of(settings, [](std::string_view setting) { return setting.starts_with("id="); });
}

// Returns a reference into the row itself, so that the caller can assign or add to the field in
// place.
int& NumberField(Codec::Ref row, std::string_view name) {
    const std::vector<Codec::Field> fields = Codec::NamedFieldsOf(row);
    const auto field = std::ranges::find(fields, ColumnOf(row, name), &Codec::Field::name);
    if (field == fields.end()) throw Codec::Error("the rows of this list are not cells");
    return field->value.As<int>();
}

}  // namespace

std::vector<int> GridReader::Read(std::string_view text, std::vector<Csv::Error>& errors) {
    std::vector<int> cellLines;
    int lineNumber = 0;
    // Runs one step and turns its error into an entry for the current line. It sees `lineNumber`
    // by reference, so the number is right at the time of the fault.
    const auto attempt = [&](auto step) {
        try {
            step();
        } catch (const Codec::Error& error) {
            errors.emplace_back(lineNumber, error.what());
        }
    };

    Section section = Section::None;
    for (const std::string& line : Text::Split(text, '\n')) {
        ++lineNumber;
        const std::vector<std::string> words = Words(line);
        if (words.empty() || line.starts_with('#') || words.front() == "#") continue;

        const auto arguments = std::span(words).subspan(1);
        if (words.front() == "legend") {
            section = Section::Legend;
        } else if (words.front() == "map") {
            // Set before StartMap, so that the rows below a faulty map line are still read as
            // cells.
            section = Section::Map;
            attempt([&] { StartMap(arguments); });
        } else if (section == Section::Legend) {
            attempt([&] { Define(words.front(), arguments); });
        } else if (section == Section::Map) {
            for (int column = 0; column < std::ssize(words); ++column) {
                // An empty cell still uses up its column, which keeps the cells after it in place.
                if (words[column] == NoCell) continue;
                attempt([&] {
                    AddCell(words[column], column);
                    // Reached only if AddCell did not throw, so a refused cell leaves no line
                    // behind.
                    cellLines.push_back(lineNumber);
                });
            }
            ++_mapRow;
        } else {
            errors.emplace_back(lineNumber, "expected 'legend' or 'map'");
        }
    }
    return cellLines;
}

void GridReader::Define(const std::string& symbol, std::span<const std::string> settings) {
    // These characters have a meaning inside a map: a lone dot is an empty cell, a plus joins
    // parts, and an equals sign marks a direct setting.
    if (symbol == NoCell || symbol.find_first_of("+=") != symbol.npos) {
        throw Codec::Error(fmt::format("'{}' cannot be a symbol", symbol));
    }
    // Defined even when faulty, so that the fault is reported once and not at every cell.
    _legend[symbol].clear();
    Validate(settings);
    _legend[symbol].assign(settings.begin(), settings.end());
}

void GridReader::StartMap(std::span<const std::string> settings) {
    _mapRow = 0;
    // Cleared before the check, so that a faulty map line does not leave the settings of the
    // previous map in force.
    _mapSettings.clear();
    Validate(settings);
    _mapSettings.assign(settings.begin(), settings.end());
}

void GridReader::AddCell(const std::string& cell, int column) {
    const auto& type = _list.Described<Codec::ListType>();
    type.add(_list.object, [&](Codec::Ref row) {
        // A default that later settings may replace. With 4 rows counted, one of them with its own
        // id, the next number is 4 + 1 - 1 = 4.
        NumberField(row, "id") = static_cast<int>(type.count(_list.object)) + 1 - _ownIds;
        Apply(_mapSettings, row);
        // Added to what the map line set, which makes that the origin: with x=10 and y=5, the
        // third word of the second row lands on (12, 6). Parts of the cell are applied afterwards,
        // so an x given there replaces the position.
        NumberField(row, "x") += column;
        NumberField(row, "y") += _mapRow;
        bool hasOwnId = SetsId(_mapSettings);
        for (const std::string& part : Text::Split(cell, '+')) {
            if (Text::Contains(part, "=")) {
                Apply({&part, 1}, row);
                hasOwnId = hasOwnId || SetsId({&part, 1});
            } else if (const auto symbol = _legend.find(part); symbol != _legend.end()) {
                Apply(symbol->second, row);
                hasOwnId = hasOwnId || SetsId(symbol->second);
            } else {
                throw Codec::Error(fmt::format("'{}' is not in the legend", part));
            }
        }
        // A cell with an id of its own takes no place in the numbering, so adding one renumbers no other.
        if (hasOwnId) ++_ownIds;
        return true;
    });
}

// Tries the settings on a scratch row and returns false so that the row is not kept. A wrong
// setting throws here, at its own line, before any cell uses it.
void GridReader::Validate(std::span<const std::string> settings) {
    _list.Described<Codec::ListType>().add(_list.object, [&](Codec::Ref scratch) {
        Apply(settings, scratch);
        return false;
    });
}

}  // namespace Tables
