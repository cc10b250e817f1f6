#pragma once

#include <cstdint>

#include "base/Bytes.h"
#include "base/codec/Types.h"

/// Plain MessagePack, in which a record is an array of its fields by position. A shorter array leaves the later fields
/// at their defaults and a longer one has its extra elements skipped, so older and newer data both read.
namespace Codec {

class RecordCache;

/// With a cache, stamped records whose stamps have not moved since its last encoding are copied from it.
Bytes WriteMessagePack(Ref value, RecordCache* cache = nullptr);
void ReadMessagePack(ByteView plain, Ref value);

}  // namespace Codec
