#pragma once

#include <memory>

#include "base/Bytes.h"

/// The bytes of a container, of the cloud container or of the footprint: its bare record, always compressed.
namespace StoredForm {

template <class T>
Bytes Serialize(const T& value);

/// Null for a stored nil. A nil in place of a record that a container holds directly gives a new record.
/// Throws `Codec::Error` on bad input, which includes a nil in place of the player's profile.
template <class T>
std::shared_ptr<T> Deserialize(ByteView stored);

}  // namespace StoredForm
