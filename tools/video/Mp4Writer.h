#pragma once

#include <filesystem>

#include "engine/drawing/Bitmap.h"
#include "engine/video/Ffmpeg.h"

/// Encodes pictures of one size into a silent MP4 file. Whatever fails throws `std::runtime_error`.
class Mp4Writer {
public:
    Mp4Writer(const std::filesystem::path& file, Vec2Int size, int framesPerSecond);

    void Add(const Bitmap& picture);
    void Finish();

private:
    struct CloseOutput {
        void operator()(AVFormatContext* format) const;
    };

    /// Null drains the encoder.
    void Encode(const AVFrame* frame);

    std::unique_ptr<AVFormatContext, CloseOutput> _format;
    AVStream* _track = nullptr;
    Ffmpeg::Owned<AVCodecContext> _codec;
    Ffmpeg::Owned<SwsContext> _scaler;
    Ffmpeg::Owned<AVFrame> _frame{av_frame_alloc()};
    Ffmpeg::Owned<AVPacket> _packet{av_packet_alloc()};
};
