#pragma once

#include "save/containers/ListContainer.h"
#include "save/containers/StorageKeys.h"
#include "save/objects/SFloatingData.h"

/// What floats over the three camps; each record names its camp.
struct MPFloatingObj : ListContainer<SFloatingData>, Cloneable<MPFloatingObj> {
    MPFloatingObj() : ListContainer(StorageKeys::FLOATING_FILENAME) {}

    void AddRange(RecordList<SFloatingData> records) {
        for (auto& record : records) Add(std::move(record));
    }

    CODEC_FIELDS(Datas)
};
