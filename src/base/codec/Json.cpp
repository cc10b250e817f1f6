#include "base/codec/Json.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/codec/Error.h"
#include "base/text/Parse.h"

namespace {

using Document = nlohmann::ordered_json;

/// 2^63: the first double that a 64-bit integer cannot hold.
constexpr double IntegerLimit = 0x1p63;

/// Whether a string is written between quotes as it is: printable ASCII with no quote or backslash.
bool IsPlainText(std::string_view text) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    // A save's entries are long Base64 texts, looked at eight letters at a time: a byte is below the space when
    // taking 0x20 from it sets its high bit where it was clear, it is 0x7F or more when it or it plus 1 has that
    // bit, and it is a quote or a backslash when the same test for zero finds it after they are taken out. Each test
    // may also flag a byte after one that it found, never a word that holds none.
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    // A zero byte minus 1 borrows and becomes 0xFF, so its high bit is set where it was clear
    // before.
    const auto hasZero = [](std::uint64_t word) { return (word - Ones) & ~word & Highs; };
    std::size_t start = 0;
    for (; start + sizeof(std::uint64_t) <= text.size(); start += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + start, sizeof word);
        // 0x1F minus 0x20 gives 0xFF and is flagged; "A", 0x41, gives 0x21 and is not.
        const std::uint64_t below = (word - 0x20 * Ones) & ~word & Highs;
        // 0x7E plus 1 is 0x7F and passes; 0x7F plus 1 is 0x80 and is flagged, as is any byte from
        // 0x80 up by its own high bit.
        const std::uint64_t beyond = (word | (word + Ones)) & Highs;
        if (below | beyond | hasZero(word ^ ('"' * Ones)) | hasZero(word ^ ('\\' * Ones))) return false;
    }
    // Checks the last bytes, fewer than eight, one by one. An empty text is plain.
    return std::ranges::all_of(text.substr(start), isPlain);
}

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<Document> {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // The parser reports integers without a minus sign here. One above 2^63 - 1 becomes a double
    // and may lose its last digits.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object{}); }
    // Adds the member with a null value, which `Put` replaces when the value arrives. A repeated
    // name is added again, not merged.
    bool key(std::string& name) override {
        std::get<Json::Object>(_open.back()).emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_array() override { return Close(); }
    // Also called for a number too large for a double, such as 1e999. Throwing ends the parse at
    // once, so `Parse` need not look at the parser's result.
    bool parse_error(std::size_t position, const std::string&, const Document::exception&) override {
        throw Codec::Error(fmt::format("the text is not valid JSON at byte {}", position));
    }

private:
    using Collection = std::variant<Json::Array, Json::Object>;

    bool Open(Collection collection) {
        // The 64th nested collection still opens and the 65th throws. This also bounds the
        // recursion when a parsed value is written out.
        if (std::ssize(_open) >= Codec::MaxDepth) throw Codec::Error("the JSON nests too deeply");
        _open.push_back(std::move(collection));
        return true;
    }

    bool Close() {
        Json closed = std::visit([](auto& collection) { return Json(std::move(collection)); }, _open.back());
        // The collection must leave the stack before `Put`, which would otherwise try to store it
        // inside itself.
        _open.pop_back();
        return Put(std::move(closed));
    }

    // With nothing open, the value is the whole document. In an object it belongs to the last
    // member, which `key` has just added.
    bool Put(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (auto* array = std::get_if<Json::Array>(&_open.back())) {
            array->push_back(std::move(value));
        } else {
            std::get<Json::Object>(_open.back()).back().second = std::move(value);
        }
        return true;
    }

    // The collections not yet closed, the outermost first.
    std::vector<Collection> _open;
    Json _result;
};

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Must come before the `IsNumber` test, which integers also pass: as doubles, those beyond
    // 2^53 could be rounded.
    if (json.IsInteger()) return json.AsInt64();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();
    if (json.IsNull()) return nullptr;

    // Choosing the kind first makes an empty collection come out as [] or {} and not as null. Only
    // one of the loops below then has anything to do.
    Document document = json.IsArray() ? Document::array() : Document::object();
    for (const Json& element : json.Elements()) document.push_back(ToDocument(element));
    for (const auto& [name, member] : json.Members()) document[name] = ToDocument(member);
    return document;
}

}  // namespace

// Plain widening would turn 0.1f into 0.10000000149011612. That widened value is used only if the
// printed form does not parse.
Json::Json(float value) {
    // The double nearest the float's shortest decimal form, so that 0.1f reads as 0.1.
    _value = Text::TryParse<double>(fmt::to_string(value)).value_or(value);
}

Json::Json(Array elements) : _value(std::move(elements)) {}

Json::Json(Object members) : _value(std::move(members)) {}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // Anything but white space after the value is an error too, and so is an empty text.
    Document::sax_parse(text, &builder);
    return builder.TakeResult();
}

// Only `Codec::Error` becomes an empty result; other exceptions, such as running out of memory,
// pass through.
std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Codec::Error&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are replaced by U+FFFD; by default the library would throw on
    // them.
    if (indent > 0) return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
    std::string text;
    DumpTo(text);
    return text;
}

// Every level appends to the same string. A real such as 1.0 keeps its ".0" and so reads back as a
// real, while infinities and NaN are written as null.
void Json::DumpTo(std::string& text) const {
    if (const auto* members = std::get_if<Object>(&_value)) return DumpObject(*members, text);
    if (const auto* elements = std::get_if<Array>(&_value)) {
        text += '[';
        for (const Json& element : *elements) {
            if (&element != &elements->front()) text += ',';
            element.DumpTo(text);
        }
        text += ']';
    } else if (const auto* string = std::get_if<std::string>(&_value)) {
        DumpString(*string, text);
    } else if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        text += fmt::format_int(*integer).c_str();
    } else if (IsBool()) {
        text += AsBool() ? "true" : "false";
    } else if (IsNull()) {
        text += "null";
    } else {
        // Reals keep the shortest digits that read back the same, in the parser's own spelling.
        text += ToDocument(*this).dump();
    }
}

void Json::DumpObject(const Object& members, std::string& text) {
    // A name given twice is written once, where it first stands, with the value that came last.
    constexpr std::size_t FewMembers = 8;
    // Maps each name to its last position, so that large objects avoid a scan per member. The keys
    // point into `members`, which must not change meanwhile.
    std::unordered_map<std::string_view, std::size_t> lastWithName;
    if (members.size() > FewMembers) {
        for (std::size_t index = 0; index < members.size(); ++index) lastWithName[members[index].first] = index;
    }
    const auto valueFor = [&](std::size_t index) -> const Json* {
        const std::string& name = members[index].first;
        if (members.size() > FewMembers) {
            // Taking the position leaves `members.size()`, which is no valid index, as the mark
            // for "written". In nine members with "a" at 0 and 5, index 0 gets the value at 5 and
            // leaves 9; index 5 then finds 9 and is skipped.
            const std::size_t last = std::exchange(lastWithName.at(name), members.size());
            return last == members.size() ? nullptr : &members[last].second;
        }
        const auto isName = [&](const auto& member) { return member.first == name; };
        const auto start = members.begin() + static_cast<std::ptrdiff_t>(index);
        // In {"a":1,"b":2,"a":3} the third member is skipped here, and the first takes the value 3
        // from the backward search below, giving {"a":3,"b":2}. That search always succeeds, since
        // it reaches the member itself.
        if (std::any_of(members.begin(), start, isName)) return nullptr;
        return &std::find_if(members.rbegin(), std::make_reverse_iterator(start), isName)->second;
    };
    text += '{';
    bool isFirst = true;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const Json* value = valueFor(index);
        if (!value) continue;
        if (!std::exchange(isFirst, false)) text += ',';
        DumpString(members[index].first, text);
        text += ':';
        value->DumpTo(text);
    }
    text += '}';
}

void Json::DumpString(std::string_view string, std::string& text) {
    const bool isPlain = IsPlainText(string);
    if (!isPlain) {
        // Adds the quotes and escapes, so a tab becomes \t. Valid letters beyond ASCII stay as
        // UTF-8.
        text += Document(string).dump(-1, ' ', false, Document::error_handler_t::replace);
        return;
    }
    text += '"';
    text += string;
    text += '"';
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(_value) : fallback;
}

// 3.9 gives 3, while 3000000000 does not fit an int and gives the fallback.
int Json::AsInt(int fallback) const {
    const std::int64_t value = AsInt64(fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) return std::get<std::int64_t>(_value);
    const double* real = std::get_if<double>(&_value);
    // The range is tested before the cast, which is undefined for a double that does not fit.
    // -2^63 is allowed and 2^63 is not; NaN fails both comparisons and gives the fallback.
    return real && *real >= -IntegerLimit && *real < IntegerLimit ? static_cast<std::int64_t>(*real) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(AsInt64());
    return IsNumber() ? std::get<double>(_value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(_value) : std::string(fallback);
}

const Json::Array& Json::Elements() const {
    // Shared by all calls, so that a reference can be returned even when there is no array.
    static const Array None;
    return IsArray() ? std::get<Array>(_value) : None;
}

const Json::Object& Json::Members() const {
    static const Object None;
    return IsObject() ? std::get<Object>(_value) : None;
}

const Json* Json::Find(std::string_view name) const {
    // A name given twice reads as it is written: with the value that came last.
    const Object& members = Members();
    // The pointer given back leads into the member list, so adding or removing members may
    // invalidate it.
    const auto found = std::ranges::find(members | std::views::reverse, name, &Object::value_type::first);
    return found != members.rend() ? &found->second : nullptr;
}

const Json& Json::Get(std::string_view name) const {
    // A missing member gives this null, on which `Get` works again, so a chain of lookups needs no
    // checks between its steps.
    static const Json Null;
    const Json* member = Find(name);
    return member ? *member : Null;
}

Json& Json::operator[](std::string_view name) {
    // Whatever the value held before is lost, be it an array or a number.
    if (!IsObject()) _value = Object{};
    auto& members = std::get<Object>(_value);
    const auto found = std::ranges::find(members | std::views::reverse, name, &Object::value_type::first);
    // Adding a member may move the others, so references obtained earlier must not be used after
    // it.
    return found != members.rend() ? found->second : members.emplace_back(name, Json()).second;
}

void Json::Remove(std::string_view name) {
    if (auto* members = std::get_if<Object>(&_value)) {
        // Removes every member of that name; if only the last went, an earlier one would show up
        // in its place.
        std::erase_if(*members, [&](const auto& member) { return member.first == name; });
    }
}

void Json::Add(Json element) {
    if (!IsArray()) _value = Array{};
    std::get<Array>(_value).push_back(std::move(element));
}

// Kinds must match, so the integer 1 differs from the real 1.0. Members are compared in order, so
// the same members in another order are unequal.
bool Json::operator==(const Json& other) const = default;
