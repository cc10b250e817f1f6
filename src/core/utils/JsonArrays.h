#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/codec/Codec.h"
#include "core/resources/ShippedResources.h"

namespace Utility {

/// Gives an array the form of a JSON object.
template <typename T>
struct Wrapper {
    std::vector<T> Items;

    CODEC_FIELDS(Items)
};

template <typename T>
std::string ToJson(std::vector<T> array) {
    return Codec::ToJsonText(Wrapper<T>{std::move(array)});
}

template <typename T>
std::vector<T> FromJson(std::string_view json) {
    return Codec::FromJsonText<Wrapper<T>>(json).Items;
}

/// Overwrites the fields that a shipped resource names. Throws when it is missing or damaged.
template <typename Record>
void ToJsonFromResources(Record& target, std::string_view resourceName) {
    const Json json = Json::Parse(Files::ReadText(ShippedResources::PathOf(resourceName)));
    Codec::ReadJson(json, Codec::RefTo(target), Codec::JsonMaps::AsObjects);
}

}  // namespace Utility
