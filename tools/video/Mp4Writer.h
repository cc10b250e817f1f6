#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/drawing/Bitmap.h"
#include "engine/video/Ffmpeg.h"

/// A stereo sound to go with the pictures: frames of left and right, each from -1 to 1.
struct FilmSound {
    int sampleRate = 44100;
    std::vector<std::array<float, 2>> frames;
};

/// Encodes pictures of one size into an MP4 file, silent or with a sound that plays from its start. Whatever fails
/// throws `std::runtime_error`.
class Mp4Writer {
public:
    Mp4Writer(const std::filesystem::path& file, Vec2Int size, int framesPerSecond,
              std::optional<FilmSound> sound = std::nullopt);

    void Add(const Bitmap& picture);
    /// Also ends the sound where the pictures end.
    void Finish();

private:
    struct CloseOutput {
        void operator()(AVFormatContext* format) const;
    };
    struct Track {
        AVStream* stream = nullptr;
        Ffmpeg::Owned<AVCodecContext> codec;
        Ffmpeg::Owned<AVFrame> frame{av_frame_alloc()};
    };

    void OpenSoundTrack();
    /// Encodes the sound up to this many seconds from the start.
    void AddSoundUntil(double seconds);
    /// Null drains the encoder.
    void Encode(Track& track, const AVFrame* frame);

    std::unique_ptr<AVFormatContext, CloseOutput> _format;
    Track _pictures;
    Track _sound;
    std::optional<FilmSound> _soundFrames;
    std::size_t _soundWritten = 0;
    Ffmpeg::Owned<SwsContext> _scaler;
    Ffmpeg::Owned<AVPacket> _packet{av_packet_alloc()};
};
