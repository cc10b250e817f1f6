#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/video/FfmpegLibraries.h"
#include "engine/video/VideoDecoder.h"

namespace {

Bytes ReadFilm(const std::string& name) {
    std::ifstream file(std::string(QUILLMARA_SOURCE_DIR "/") + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

/// A line of this process's status, in bytes.
std::int64_t StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stoll(line.substr(key.size() + 1)) * 1024;
    }
    ADD_FAILURE() << "no " << key;
    return 0;
}

class DamagedFilmTest : public testing::TestWithParam<const char*> {};

// Damaged films whose tables claim lengths far past their few kilobytes: the demuxer would reserve gigabytes for them.
// They are refused as any broken film is, and no single reservation on the way takes more than the decoders may. The
// peak of the address space keeps even a reservation never touched and already given back; each film has its own
// test, and so its own process under CTest, since one film's peak would hide the other's.
TEST_P(DamagedFilmTest, IsRefusedWithoutReservingWhatItsTablesClaim) {
    const Bytes film = ReadFilm(GetParam());
    ASSERT_LT(film.size(), 8u * 1024);
    const std::int64_t peakBefore = StatusBytes("VmPeak");
    EXPECT_THROW(VideoDecoder{film}, std::runtime_error);
    EXPECT_LT(StatusBytes("VmPeak") - peakBefore, std::int64_t{Decoding::LargestAllocation});
    EXPECT_FALSE(Decoding::Libraries::AreLoaded());
}

INSTANTIATE_TEST_SUITE_P(VideoDecoderTest, DamagedFilmTest,
                         testing::Values("tests/engine/films/damaged-table.mp4",
                                         "tests/engine/films/damaged-sound.mp4"),
                         [](const auto& info) { return info.index == 0 ? "Table" : "Sound"; });

// The bound on one reservation leaves room for good films, with and without a sound.
TEST(VideoDecoderTest, GoodFilmsStillPlayUnderTheBound) {
    for (const char* name : {"tests/fuzz/seeds/VideoFilm/silent.mp4", "tests/fuzz/seeds/VideoFilm/sound.mp4"}) {
        VideoDecoder film(ReadFilm(name));
        EXPECT_GT(film.Duration(), 0) << name;
        EXPECT_TRUE(film.PictureAt(0).has_value()) << name;
        if (std::string(name).ends_with("sound.mp4")) EXPECT_FALSE(film.SoundFrom(0).empty());
    }
}

}  // namespace
