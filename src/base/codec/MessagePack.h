#pragma once

#include <cstdint>

#include "base/Bytes.h"
#include "base/codec/Types.h"

/// Plain MessagePack, in which a record is an array of its fields by position. A shorter array leaves the later fields
/// at their defaults and a longer one has its extra elements skipped, so older and newer data both read.
namespace Codec {

Bytes WriteMessagePack(Ref value);
void ReadMessagePack(ByteView plain, Ref value);

}  // namespace Codec
