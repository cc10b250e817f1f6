#pragma once

#include <memory>

#include "base/Bytes.h"

namespace Codec {
class RecordCache;
}

/// The bytes of a container, of the cloud container or of the footprint: its bare record, always compressed.
namespace StoredForm {

/// A cache takes the bytes of the records that have not changed since it was last given the same value, and the whole
/// compressed form when none has.
template <class T>
Bytes Serialize(const T& value, Codec::RecordCache* cache = nullptr);

/// Null for a stored nil. A nil in place of a record that a container holds directly gives a new record.
/// Throws `Codec::Error` on bad input, which includes a nil in place of the player's profile.
template <class T>
std::shared_ptr<T> Deserialize(ByteView stored);

}  // namespace StoredForm
