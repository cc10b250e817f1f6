/*
 * Turns samples into the bytes of a WAV file and works out a file's length from its size.
 * EncodeWav writes a fixed 44-byte header, then the frames, left before right, with each number
 * going through Put. WavSeconds relies on exactly that layout.
 */
#include "sound/Wav.h"

#include <limits>

namespace {

constexpr std::uint16_t Channels = 2;
constexpr std::uint16_t FrameBytes = Channels * sizeof(std::int16_t);
constexpr std::uint32_t HeaderBytes = 44;

// Writes the low byte first, as WAV demands, whatever the machine's own byte order. The width
// comes from Integer, so the argument's type is part of the file format.
template <typename Integer>
void Put(std::string& bytes, Integer value) {
    for (std::size_t index = 0; index < sizeof value; ++index) bytes += static_cast<char>(value >> (8 * index));
}

void PutSample(std::string& bytes, float sample) {
    Put(bytes, static_cast<std::int16_t>(std::lrint(sample * std::numeric_limits<std::int16_t>::max())));
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
    constexpr std::uint32_t ChunkHeaderBytes = 8;
    constexpr std::uint32_t FormatBytes = 16;
    constexpr std::uint16_t Pcm = 1;
    constexpr std::uint16_t SampleBits = 16;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * FrameBytes);

    std::string bytes = "RIFF";
    // RIFF counts what follows its own 8-byte chunk header: 44 - 8 = 36, plus the data.
    Put(bytes, HeaderBytes - ChunkHeaderBytes + dataBytes);
    bytes += "WAVEfmt ";
    Put(bytes, FormatBytes);
    Put(bytes, Pcm);
    Put(bytes, Channels);
    Put<std::uint32_t>(bytes, SampleRate);
    Put<std::uint32_t>(bytes, SampleRate * FrameBytes);
    Put(bytes, FrameBytes);
    Put(bytes, SampleBits);
    bytes += "data";
    Put(bytes, dataBytes);
    for (const Frame frame : samples) {
        PutSample(bytes, frame.left);
        PutSample(bytes, frame.right);
    }
    return bytes;
}

double WavSeconds(const std::filesystem::path& file) {
    return static_cast<double>(std::filesystem::file_size(file) - HeaderBytes) / FrameBytes / SampleRate;
}
