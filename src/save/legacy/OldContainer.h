#pragma once

#include <vector>

#include "base/codec/Codec.h"
#include "data/raw/BaseDataContainer.h"
#include "save/containers/RecordLists.h"

/// A container of the old JSON saves. The names in its field list are its JSON members.
template <class Self>
class OldContainer : public BaseDataContainer {
public:
    OldContainer() : BaseDataContainer(Self::File) {}

private:
    Json ToJson() const override { return Codec::ToJson(static_cast<const Self&>(*this), Codec::JsonMaps::Omitted); }
};

template <class Record, class Old>
RecordList<Record> ConvertToRecords(const std::vector<Old>& olds) {
    RecordList<Record> records;
    for (const Old& old : olds) RecordLists::AppendNew(records, old);
    return records;
}
