#pragma once

#include <cstdint>

#include "base/Bytes.h"

/// The compression around a stored MessagePack value. Three forms are read: plain MessagePack; one LZ4 block inside
/// an extension of type 99; and an array of LZ4 blocks led by an extension of type 98 that lists their plain lengths.
namespace Lz4Envelope {

enum class Compress {
    /// Fewer than 64 bytes stay plain.
    UnlessTiny,
    Always,
};

/// The most that an envelope may unpack to.
inline constexpr std::size_t MaxPlainSize = 64 << 20;

/// Writes the block-array form.
Bytes Wrap(Bytes plain, Compress compress = Compress::UnlessTiny);
/// The same, leaving the plain bytes to the caller.
Bytes WrapCopy(ByteView plain, Compress compress = Compress::UnlessTiny);

/// The plain MessagePack. Throws `Codec::Error` when the envelope is damaged or too large.
Bytes Unwrap(ByteView stored);

}  // namespace Lz4Envelope
