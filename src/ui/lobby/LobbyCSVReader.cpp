/*
 * Turns a table's text into rows in three passes: lines, then fields, then typed values keyed by
 * the first line's names. The split pieces are views into the caller's text, while the finished
 * rows own copies, so the text may go once Parse returns.
 */
#include "ui/lobby/LobbyCSVReader.h"

#include "base/Ambient.h"
#include "base/files/FileSystem.h"
#include "base/text/Parse.h"
#include "platform/AppFolders.h"

namespace {

/// Trimmed from both ends of a field.
constexpr char TRIM_CHARS = '"';

/// Lines end at CR LF, LF CR, LF or CR.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Two different end characters in a row count as one line end, two equal ones as two. In
        // "a\r\nb" the LF is skipped and b starts at 3; "a\n\nb" keeps an empty line between.
        const bool pair = i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c;
        if (pair) ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

/// At the commas that stand outside double quotes.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The quotes stay in the field; ValueOf trims them later.
        if (line[i] == '"') quoted = !quoted;
        if (line[i] != ',' || quoted) continue;
        fields.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

LobbyCSVReader::Value ValueOf(std::string_view field) {
    while (!field.empty() && field.front() == TRIM_CHARS) field.remove_prefix(1);
    while (!field.empty() && field.back() == TRIM_CHARS) field.remove_suffix(1);
    std::string text;
    for (const char c : field) {
        if (c != '\\') text += c;
    }
    // Whole numbers are tried first, so a column of decimals can hold an int in some rows, and
    // callers must expect either. A quoted 12 becomes a number too, as its quotes are already
    // gone.
    if (const std::optional<int> whole = Text::TryParse<int>(text)) return *whole;
    if (const std::optional<float> decimal = Text::TryParse<float>(text)) return *decimal;
    return text;
}

}  // namespace

std::vector<LobbyCSVReader::Row> LobbyCSVReader::Parse(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() < 2) return {};

    std::vector<std::string> names;
    for (const std::string_view name : SplitFields(lines.front())) names.emplace_back(name);

    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = SplitFields(lines[i]);
        // Skips blank lines, such as the empty piece after a final line end, and also a row whose
        // first field is empty. SplitFields returns at least one field, so front() is valid.
        if (fields.front().empty()) continue;
        Row& row = rows.emplace_back();
        // A short row simply lacks the keys of its missing columns, and fields beyond the names
        // are dropped.
        for (std::size_t column = 0; column < std::min(names.size(), fields.size()); ++column) {
            row[names[column]] = ValueOf(fields[column]);
        }
    }
    return rows;
}

std::vector<LobbyCSVReader::Row> LobbyCSVReader::Read(std::string_view file) {
    return Parse(Files::ReadText(Ambient<AppFolders>::Get().content / "resources" / (std::string(file) + ".csv")));
}
