#pragma once

#include <memory>

#include "base/Bytes.h"

/// The bytes of a container, of the cloud container or of the footprint: its bare record, always compressed.
namespace StoredForm {

template <class T>
Bytes Serialize(const T& value);

/// Never null, and neither are the records that a container holds directly: a nil there gives a new record.
/// Throws `Codec::Error` on bad input, which includes a nil in place of the whole value or of the player's profile.
template <class T>
std::shared_ptr<T> Deserialize(ByteView stored);

}  // namespace StoredForm
