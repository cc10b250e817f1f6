#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/video/DecodersAhead.h"
#include "engine/video/FfmpegLibraries.h"
#include "engine/video/JpegDecoder.h"
#include "support/JpegPictures.h"

namespace {

TEST(JpegDecoderTest, APictureComesBackWholeAndOpaque) {
    const Bitmap original({48, 32}, Pixel::From(Color{0.9f, 0.3f, 0.1f, 1}));
    const Bitmap decoded = JpegDecoder::Decode(EncodeJpeg(original));
    ASSERT_EQ(decoded.Size(), original.Size());
    const Pixel middle = decoded.At(24, 16);
    EXPECT_NEAR(middle.r, 230, 8);
    EXPECT_NEAR(middle.g, 77, 8);
    EXPECT_NEAR(middle.b, 26, 8);
    EXPECT_EQ(middle.a, 255);
}

TEST(JpegDecoderTest, WhatIsNoWholePictureIsRefused) {
    const std::string jpeg = EncodeJpeg(Bitmap({16, 16}, Pixel::From(Color{0.5f, 0.5f, 0.5f, 1})));
    EXPECT_TRUE(JpegDecoder::LooksLikeJpeg(jpeg));
    EXPECT_FALSE(JpegDecoder::LooksLikeJpeg("\x89PNG"));
    for (const std::string& bytes : {std::string(), std::string("\xFF\xD8\xFF"), jpeg.substr(0, 20),
                                     std::string("\xFF\xD8\xFF\xE0 not a picture at all")}) {
        EXPECT_THROW(JpegDecoder::Decode(bytes), std::runtime_error) << bytes.size();
    }
    // A header that claims a picture far larger than the decoder takes.
    const Bitmap large({JpegDecoder::LargestSide + 16, 8});
    EXPECT_THROW(JpegDecoder::Decode(EncodeJpeg(large)), std::runtime_error);
}

// The decoders' libraries are let go with the last picture, a refused one included, and are found again for the next.
TEST(JpegDecoderTest, TheDecodersAreHeldOnlyWhileAPictureIsDecoded) {
    const std::string jpeg = EncodeJpeg(Bitmap({16, 8}, Pixel::From(Color{0.2f, 0.6f, 0.4f, 1})));
    EXPECT_FALSE(Decoding::Libraries::AreLoaded());
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(JpegDecoder::Decode(jpeg).Size(), Vec2Int(16, 8));
        EXPECT_FALSE(Decoding::Libraries::AreLoaded());
        EXPECT_THROW(JpegDecoder::Decode(jpeg.substr(0, 20)), std::runtime_error);
        EXPECT_FALSE(Decoding::Libraries::AreLoaded());
    }
}

bool Eventually(bool loaded) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Decoding::Libraries::AreLoaded() != loaded) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Asked for ahead, the decoders come without the asker loading them, stay through a picture's decode, which would
// otherwise let them go in its frame, and go once the last who asked is gone.
TEST(JpegDecoderTest, DecodersAskedForAheadAreKeptThroughADecodeAndGoWithTheLastWhoAsked) {
    const std::string jpeg = EncodeJpeg(Bitmap({16, 8}, Pixel::From(Color{0.2f, 0.6f, 0.4f, 1})));
    ASSERT_FALSE(Decoding::Libraries::AreLoaded());
    for (int time = 0; time < 2; ++time) {
        {
            const Decoding::LoadedAhead ahead;
            EXPECT_TRUE(Eventually(true));
            {
                const Decoding::LoadedAhead another;
            }
            EXPECT_EQ(JpegDecoder::Decode(jpeg).Size(), Vec2Int(16, 8));
            EXPECT_TRUE(Decoding::Libraries::AreLoaded());
        }
        EXPECT_TRUE(Eventually(false));
    }
    // Asked for and dropped before the load is done: they are still let go.
    {
        const Decoding::LoadedAhead brief;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(Eventually(false));
}

// What goes wrong comes back as an exception: the decoders write no lines of their own, for a picture or a broken one.
TEST(JpegDecoderTest, TheDecodersWriteNothingOfTheirOwn) {
    const std::string jpeg = EncodeJpeg(Bitmap({16, 8}, Pixel::From(Color{0.2f, 0.6f, 0.4f, 1})));
    testing::internal::CaptureStderr();
    JpegDecoder::Decode(jpeg);
    EXPECT_ANY_THROW(JpegDecoder::Decode(jpeg.substr(0, jpeg.size() / 2)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
