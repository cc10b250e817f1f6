#pragma once

#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/codec/Describe.h"
#include "base/codec/Error.h"
#include "base/codec/Json.h"
#include "base/codec/JsonRecords.h"
#include "base/codec/Lz4Envelope.h"
#include "base/codec/MessagePack.h"

/// Turns records (see Fields.h) into their stored forms and back. Whatever reads throws `Codec::Error` on bad input
/// and hands out no partly filled value.
namespace Codec {

/// MessagePack in the LZ4 envelope: the form of design tables, saves and the cloud copy.
template <class T>
Bytes Encode(const T& value, Lz4Envelope::Compress compress = Lz4Envelope::Compress::UnlessTiny,
             RecordCache* cache = nullptr) {
    return Lz4Envelope::Wrap(WriteMessagePack(RefTo(value), cache), compress);
}

/// Reads MessagePack, plain or in either LZ4 envelope. Ask for a `std::shared_ptr` where the whole value may be nil.
template <class T>
T Decode(ByteView stored) {
    T value{};
    ReadMessagePack(Lz4Envelope::Unwrap(stored), RefTo(value));
    return value;
}

template <class T>
Json ToJson(const T& value, JsonMaps maps = JsonMaps::AsObjects) {
    return WriteJson(RefTo(value), maps);
}

template <class T>
T FromJson(const Json& json, JsonMaps maps = JsonMaps::AsObjects) {
    T value{};
    ReadJson(json, RefTo(value), maps);
    return value;
}

/// JSON text without white space.
template <class T>
std::string ToJsonText(const T& value, JsonMaps maps = JsonMaps::AsObjects) {
    return ToJson(value, maps).Dump();
}

template <class T>
T FromJsonText(std::string_view text, JsonMaps maps = JsonMaps::AsObjects) {
    return FromJson<T>(Json::Parse(text), maps);
}

/// Overwrites the listed fields of `to` with deep copies; its other members stay.
template <class T>
void CopyFields(const T& from, T& to) {
    CopyValue(RefTo(from), RefTo(to));
}

/// A copy of the listed fields that shares nothing with the original. A shared pointer gives a new one.
template <class T>
T Clone(const T& value) {
    T copy{};
    CopyFields(value, copy);
    return copy;
}

}  // namespace Codec
