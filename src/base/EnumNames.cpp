/*
 * Reads the text of an enumeration's list into maps from name to value and back. The maps hold
 * views into that text, so it must outlive the table.
 */
#include "base/EnumNames.h"

#include <charconv>

#include "base/text/Parse.h"
#include "base/text/Text.h"

namespace EnumDetail {

Table::Table(std::string_view list) {
    int next = 0;
    for (const std::string_view entry : Text::SplitViews(list, ",")) {
        const std::size_t equals = entry.find('=');
        const std::string_view name = Text::TrimView(entry.substr(0, equals));
        if (name.empty()) continue;

        // "NONE = -1, MAIN, EVENT = 10" gives -1, 0 and 10: an entry without a value follows the
        // one before.
        const int value = equals == std::string_view::npos ? next : Evaluate(entry.substr(equals + 1));
        _values.emplace(name, value);
        // A value listed twice keeps its first name and one place in the order, though both names
        // can be parsed.
        if (_names.emplace(value, name).second) _order.push_back(value);
        // The sum is made in a wider type, so that an entry with the largest int does not
        // overflow.
        next = static_cast<int>(value + 1LL);
    }
}

std::string Table::Name(int value) const {
    const auto found = _names.find(value);
    return found != _names.end() ? std::string(found->second) : std::to_string(value);
}

std::optional<int> Table::Parse(std::string_view text, bool ignoreCase) const {
    text = Text::TrimView(text);
    if (const auto found = _values.find(text); found != _values.end()) return found->second;
    if (ignoreCase) {
        for (const auto& [name, value] : _values) {
            if (Text::EqualsIgnoreCase(name, text)) return value;
        }
    }
    // A number is accepted even when no entry has that value.
    return Text::TryParse<int>(text);
}

// Runs while the constructor fills _values, so an expression can use only names listed before it.
// "1 << 4" is split at the shift and each side evaluated, giving 16.
int Table::Evaluate(std::string_view expression) const {
    expression = Text::TrimView(expression);
    if (const std::size_t shift = expression.find("<<"); shift != std::string_view::npos) {
        return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
    }
    if (expression.starts_with("0x")) {
        int value = 0;
        if (std::from_chars(expression.begin() + 2, expression.end(), value, 16).ptr == expression.end()) return value;
    }
    if (const std::optional<int> value = Parse(expression, false)) return *value;
    throw std::logic_error(fmt::format("NAMED_ENUM cannot read the value '{}'", expression));
}

}  // namespace EnumDetail
