#pragma once

#include <limits>
#include <optional>
#include <string>

#include "base/codec/Codec.h"

/// Saved records as JSON text, for developers and customer support.
namespace SaveJson {

/// Nothing when the record cannot be written.
template <class Record>
std::optional<std::string> TryGetJsonString(const Record& data, bool prettyPrint = false) {
    constexpr int Indent = 4;
    try {
        return Codec::ToJson(data).Dump(prettyPrint ? Indent : 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Throws `Codec::Error` on bad input.
template <class Record>
Record ByteDataFromJson(ByteView bytes) {
    return Codec::FromJsonText<Record>(AsText(bytes));
}

}  // namespace SaveJson
