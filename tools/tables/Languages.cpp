/*
 * Checks string rows in two steps: first the header of the file a row came from, then the row's
 * own cells against its English text. CheckLanguages walks the rows that RowsOf collects and
 * remembers for each file which columns it lacks; Header reads the file's text again for that.
 * Placeholders and MarkupFault each look at one text alone. Faults go to Problems, so the walk
 * continues after one.
 */
#include "tables/Languages.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "base/codec/Codec.h"
#include "base/codec/Csv.h"
#include "base/text/Text.h"
#include "core/language/WrittenLanguages.h"
#include "data/raw/StringRows.h"

namespace Tables {
namespace {

/// The columns of a file's header, with its line.
std::pair<std::vector<std::string>, int> Header(const Path& file) {
    const std::vector<std::string> lines = Text::Split(Files::ReadText(file), '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Text::Trim(lines[i]);
        if (line.empty() || line.starts_with('#')) continue;
        std::vector<std::string> columns;
        for (const std::string& column : Text::Split(line, ',')) columns.push_back(Text::Trim(column));
        return {columns, static_cast<int>(i) + 1};
    }
    return {{}, 1};
}

/// The placeholders of a text, such as `{0}` and `{1:N0}`, in order.
std::multiset<std::string> Placeholders(std::string_view text) {
    // A multiset ignores the order of use but keeps repeats: `{1} {0}` equals `{0} {1}`, while
    // `{0} {0}` differs from `{0}`.
    std::multiset<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        found.emplace(text.substr(open, close - open + 1));
    }
    return found;
}

/// What is wrong with the markup of a text, or nothing. The tags are those that labels read.
std::optional<std::string> MarkupFault(std::string_view text) {
    static const std::set<std::string, std::less<>> Tags{"color", "size", "b", "i"};
    // A stack, so tags must nest: `<b><i>x</b></i>` fails at `</b>`, because `i` is on top.
    std::vector<std::string> open;
    for (std::size_t start = text.find('<'); start != std::string_view::npos; start = text.find('<', start + 1)) {
        const std::size_t end = text.find('>', start);
        if (end == std::string_view::npos) break;
        std::string_view tag = text.substr(start + 1, end - start - 1);
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        // The value is cut off, so `<color=red>` and `</color>` share the name `color`.
        const std::string name(tag.substr(0, tag.find('=')));
        if (!Tags.contains(name)) continue;
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return fmt::format("</{}> closes no <{}>", name, name);
        } else {
            open.pop_back();
        }
    }
    if (!open.empty()) return fmt::format("<{}> is not closed", open.back());
    return std::nullopt;
}

}  // namespace

void CheckLanguages(const std::vector<Table>& tables, Problems& problems) {
    std::map<Path, std::set<std::string, std::less<>>> missingColumns;
    for (const auto& row : RowsOf<Raw_StringTable>(tables)) {
        const Path& file = row.where->file;
        // An entry, even an empty set, marks the file as seen, so its header is read and reported
        // once, however many rows it has.
        if (!missingColumns.contains(file)) {
            const auto [columns, line] = Header(file);
            auto& missing = missingColumns[file];
            for (const WrittenLanguage& language : WrittenLanguages) {
                if (std::ranges::find(columns, language.column) == columns.end()) missing.emplace(language.column);
            }
            if (!missing.empty()) problems.Add({file, line}, "the header lacks {}", fmt::join(missing, ", "));
        }

        const std::multiset<std::string> english = Placeholders(OrEmpty(row->English));
        for (const Codec::Field& field : Codec::NamedFieldsOf(Codec::RefTo(*row.row))) {
            // Only nullable fields count as texts. A column already reported for the header is
            // passed over, or each row would repeat the complaint.
            if (field.value.GetKind() != Codec::Kind::Nullable || missingColumns[file].contains(field.name)) continue;
            const std::string& text = OrEmpty(field.value.As<RowText>());
            if (text.empty()) {
                problems.Add(*row.where, "{}: the text is missing", field.name);
                // Without this, an empty cell would also be reported for lacking the English
                // placeholders.
                continue;
            }
            if (Placeholders(text) != english) {
                problems.Add(*row.where, "{}: the placeholders are {}, and in English {}", field.name,
                             fmt::join(Placeholders(text), " "), fmt::join(english, " "));
            }
            if (const auto fault = MarkupFault(text)) problems.Add(*row.where, "{}: {}", field.name, *fault);
        }
    }
}

}  // namespace Tables
