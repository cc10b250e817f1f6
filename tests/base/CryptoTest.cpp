/*
 * Checks Base64, SHA-256, HMAC and AES against fixed results, and that text or ciphertext of the
 * wrong form is refused through an empty result.
 */
#include <gtest/gtest.h>

#include "base/Crypto.h"
#include "base/text/Base64.h"

namespace {

TEST(Base64CryptoTest, RoundTripsAndRefusesStrayText) {
    // Lengths 0, 1, 2 and 6 cover no padding, two signs and one.
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), coded);
        EXPECT_EQ(Base64::TryDecode(coded), ToBytes(plain));
    }
    EXPECT_EQ(Base64::TryDecode(" Zm9v\r\nYmFy\n"), ToBytes("foobar"));
    // In turn: padding missing, too few letters for a byte, data after padding, and a letter
    // outside the alphabet.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(Base64::TryDecode(bad)) << bad;

    EXPECT_EQ(Base64::EncodeUrlSafe(Bytes{0xFB, 0xFF}), "-_8");
    EXPECT_EQ(Base64::TryDecodeUrlSafe("-_8"), (Bytes{0xFB, 0xFF}));
}

TEST(CryptoTest, MatchesKnownDigests) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256(AsBytes("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(CryptoTest, AesNeedsTheRightKeyAndLength) {
    const ByteView key = AsBytes("0123456789abcdef0123456789abcdef");
    const Bytes cipher = Base64::Decode("T/gnxpYSws1HxPYLUbN/MQ==");
    EXPECT_EQ(Crypto::EncryptAesEcb(key, AsBytes("old save text")), cipher);
    EXPECT_EQ(Crypto::DecryptAesEcb(key, cipher), ToBytes("old save text"));
    EXPECT_FALSE(Crypto::DecryptAesEcb({}, cipher));
    EXPECT_FALSE(Crypto::DecryptAesEcb(Bytes(32, 1), cipher));
    // AES works on blocks of 16 bytes, so 9 cannot be a whole ciphertext.
    EXPECT_FALSE(Crypto::DecryptAesEcb(key, ByteView(cipher).first(9)));
}

}  // namespace
