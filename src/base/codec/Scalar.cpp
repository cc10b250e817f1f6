/*
 * Turns a single value into plain text and back, choosing the conversion by the kind in the
 * value's description. Gaps and kinds that hold other values throw in both directions. Parsing
 * works out the whole value before it stores anything, so a refused text leaves the target as it
 * was.
 */
#include "base/codec/Scalar.h"

#include <type_traits>

#include <fmt/format.h>

#include "base/codec/Error.h"
#include "base/codec/Timestamp.h"
#include "base/text/Parse.h"
#include "base/time/DateTime.h"

namespace Codec {
namespace {

// Being noreturn lets `ParseBool` end in this call without returning a value.
[[noreturn]] void Refuse(std::string_view text, std::string_view reason) {
    throw Error(fmt::format("'{}' is {}", text, reason));
}

template <class Number>
Number ParseNumber(std::string_view text) {
    const std::optional<Number> number = Text::TryParse<Number>(text);
    if (!number) Refuse(text, std::is_integral_v<Number> ? "not a whole number" : "not a number");
    return *number;
}

bool ParseBool(std::string_view text) {
    // Spellings match exactly: "True" is refused.
    if (text == "true" || text == "TRUE" || text == "1") return true;
    if (text == "false" || text == "FALSE" || text == "0") return false;
    Refuse(text, "neither true nor false");
}

}  // namespace

std::string FormatScalar(Ref value) {
    switch (value.GetKind()) {
        case Kind::Bool: return fmt::to_string(value.As<bool>());
        case Kind::Integer: return fmt::to_string(value.Described<IntegerType>().Get(value.object));
        case Kind::Float: return fmt::to_string(value.As<float>());
        case Kind::Double: return fmt::to_string(value.As<double>());
        case Kind::Text: return value.As<std::string>();
        case Kind::Date: return FormatTimestamp(value.As<DateTime>());
        default: throw Error("the value has no plain text form");
    }
}

void ParseScalar(std::string_view text, Ref value) {
    switch (value.GetKind()) {
        case Kind::Bool: value.As<bool>() = ParseBool(text); break;
        case Kind::Integer:
            // The text is read as a signed 64-bit number first and narrowed by `Set`, which stores
            // nothing when the number does not fit: "300" for an unsigned 8-bit field parses, then
            // is refused as out of range.
            if (!value.Described<IntegerType>().Set(value.object, ParseNumber<std::int64_t>(text))) {
                Refuse(text, "out of range");
            }
            break;
        case Kind::Float: value.As<float>() = ParseNumber<float>(text); break;
        case Kind::Double: value.As<double>() = ParseNumber<double>(text); break;
        case Kind::Text: value.As<std::string>() = text; break;
        case Kind::Date: value.As<DateTime>() = ParseTimestamp(text); break;
        default: throw Error("the value has no plain text form");
    }
}

}  // namespace Codec
