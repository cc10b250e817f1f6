#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/Bytes.h"

namespace Crypto {

Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);
/// In lower case.
std::string ToHex(ByteView bytes);
/// Compares in a time that does not tell where the two differ, as a signature needs.
bool SecretsEqual(ByteView a, ByteView b);
/// Bytes that nobody can predict, whatever seed the game was given.
Bytes SecureRandomBytes(std::size_t count);

/// AES-256 in ECB mode with PKCS#7 padding. That is the form of old save files, and too weak for anything new.
/// Both give nothing for a key that is not 32 bytes long; deciphering also for a wrong length or bad padding.
std::optional<Bytes> EncryptAesEcb(ByteView key, ByteView plain);
std::optional<Bytes> DecryptAesEcb(ByteView key, ByteView cipher);

}  // namespace Crypto
