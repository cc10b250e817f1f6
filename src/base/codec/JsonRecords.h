#pragma once

#include "base/codec/Json.h"
#include "base/codec/Types.h"

/// Records as JSON objects, matched by member name. Unknown members are ignored, absent and null ones keep their
/// defaults, and a value of the wrong kind is an error. An enumeration is its number and a date is ISO 8601 in UTC.
namespace Codec {

enum class JsonMaps {
    /// A map is an object whose member names are its keys.
    AsObjects,
    /// Members that are maps are neither written nor read.
    Omitted,
};

Json WriteJson(Ref value, JsonMaps maps);
void ReadJson(const Json& json, Ref value, JsonMaps maps);

}  // namespace Codec
