/*
 * Wraps OpenSSL's hashing, random bytes and AES behind byte views and owned results. Failures of
 * the library itself throw through Require, while a key or input that AES cannot take gives an
 * empty optional. Both AES directions share RunAesEcb.
 */
#include "base/Crypto.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace {

constexpr std::size_t AesKeySize = 32;

enum class Direction { Decrypt, Encrypt };

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The cryptography library failed");
}

std::optional<Bytes> RunAesEcb(ByteView key, ByteView input, Direction direction) {
    if (key.size() != AesKeySize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // The initialisation vector is null because ECB uses none.
    Require(context &&
            EVP_CipherInit(context.get(), EVP_aes_256_ecb(), key.data(), nullptr, direction == Direction::Encrypt));

    // Padding can add a whole block: 16 bytes of plain text become 32 of cipher text.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int bodySize = 0;
    int tailSize = 0;
    // Update writes the body and Final the last block after it. When deciphering, Final is what
    // checks the padding, so a wrong key usually ends here with nothing.
    if (!EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize)) {
        return std::nullopt;
    }
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

Bytes Crypto::Sha256(ByteView data) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    Require(SHA256(data.data(), data.size(), digest.data()));
    return digest;
}

Bytes Crypto::HmacSha256(ByteView key, ByteView data) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    Require(
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), digest.data(), nullptr));
    return digest;
}

// Two digits for each byte keep leading zeros: 10 and 255 give "0aff".
std::string Crypto::ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// The sizes must match first, since CRYPTO_memcmp reads the same count from both sides. Only the
// contents are compared in constant time; a different length returns at once.
bool Crypto::SecretsEqual(ByteView a, ByteView b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes Crypto::SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    // RAND_bytes can also return -1, which would pass as true without the comparison with 1.
    Require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1);
    return bytes;
}

std::optional<Bytes> Crypto::EncryptAesEcb(ByteView key, ByteView plain) {
    return RunAesEcb(key, plain, Direction::Encrypt);
}

std::optional<Bytes> Crypto::DecryptAesEcb(ByteView key, ByteView cipher) {
    return RunAesEcb(key, cipher, Direction::Decrypt);
}
