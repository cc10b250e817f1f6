#pragma once

#include "base/OrderedMap.h"
#include "base/codec/Fields.h"

/// The player's footprint, kept for customer support: how many objects and creatures they hold of each design id.
struct MPSpecification {
    void Add(int srcID);
    /// An id is dropped with its last one.
    void Remove(int srcID);
    void Clear() { data.clear(); }

    OrderedMap<int, int> data;

    CODEC_FIELDS(data)
};
