#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/OrderedMap.h"
#include "base/codec/Fields.h"
#include "base/time/DateTime.h"

/// A record with a member of every kind, itself included. The names are short, so that a fuzzer finds them.
struct Everything {
    std::shared_ptr<Everything> next;
    DateTime date;
    std::map<int, std::vector<Everything>> map;
    OrderedMap<std::string, double> reals;
    std::optional<std::int64_t> big;
    std::set<std::int16_t> set;
    std::vector<bool> bits;
    std::string text;
    float real = 0;

    CODEC_FIELDS(next, date, map, Codec::Gap, reals, big, set, bits, text, real)
};
