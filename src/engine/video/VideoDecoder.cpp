#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/video/Ffmpeg.h"

using Ffmpeg::Check;

namespace {

constexpr int ReadBufferSize = 32 * 1024;
constexpr std::int64_t MostPixels = 4096 * 2160;

/// Lets FFmpeg read from memory.
class MemoryInput {
public:
    explicit MemoryInput(Bytes file)
        : _file(std::move(file)),
          _context(avio_alloc_context(static_cast<unsigned char*>(av_malloc(ReadBufferSize)), ReadBufferSize, 0, this,
                                      &Read, nullptr, &Seek)) {}
    MemoryInput(const MemoryInput&) = delete;
    ~MemoryInput() {
        av_freep(static_cast<void*>(&_context->buffer));
        avio_context_free(&_context);
    }

    AVIOContext* Context() const { return _context; }

private:
    static int Read(void* self, std::uint8_t* into, int wanted) {
        auto& input = *static_cast<MemoryInput*>(self);
        const auto count = std::min<std::int64_t>(wanted, std::ssize(input._file) - input._position);
        if (count <= 0) return AVERROR_EOF;
        std::memcpy(into, input._file.data() + input._position, count);
        input._position += count;
        return static_cast<int>(count);
    }

    static std::int64_t Seek(void* self, std::int64_t offset, int whence) {
        auto& input = *static_cast<MemoryInput*>(self);
        if (whence == AVSEEK_SIZE) return std::ssize(input._file);
        if (whence != SEEK_SET || offset < 0 || offset > std::ssize(input._file)) return AVERROR(EINVAL);
        return input._position = offset;
    }

    Bytes _file;
    std::int64_t _position = 0;
    AVIOContext* _context;
};

struct CloseInput {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};

std::unique_ptr<AVFormatContext, CloseInput> OpenMp4(const MemoryInput& input) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* format = avformat_alloc_context();
    format->pb = input.Context();
    // Named, not guessed: some other formats are lists of further files and addresses to open.
    Check(avformat_open_input(&format, nullptr, av_find_input_format("mp4"), nullptr));
    return std::unique_ptr<AVFormatContext, CloseInput>(format);
}

}  // namespace

struct VideoDecoder::Stream {
    explicit Stream(Bytes file) : input(std::move(file)), format(OpenMp4(input)) {
        const AVCodec* decoder = nullptr;
        track = format->streams[Check(av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0))];
        codec.reset(avcodec_alloc_context3(decoder));
        Check(avcodec_parameters_to_context(codec.get(), track->codecpar));
        codec->max_pixels = MostPixels;
        Check(avcodec_open2(codec.get(), decoder, nullptr));
        hasNext = DecodeNext();
        if (!hasNext) throw std::runtime_error("Video: there is no picture");
    }

    double ToSeconds(std::int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(track->time_base); }

    /// False at the end.
    bool DecodeNext() {
        while (true) {
            const int result = avcodec_receive_frame(codec.get(), next.get());
            if (result == AVERROR_EOF) return false;
            if (result != AVERROR(EAGAIN)) return Check(result) == 0;
            FeedPacket();
        }
    }

    void FeedPacket() {
        av_packet_unref(packet.get());
        const int result = av_read_frame(format.get(), packet.get());
        if (result == AVERROR_EOF) {
            Check(avcodec_send_packet(codec.get(), nullptr));
        } else if (Check(result); packet->stream_index == track->index) {
            Check(avcodec_send_packet(codec.get(), packet.get()));
        }
    }

    void Rewind() {
        Check(av_seek_frame(format.get(), track->index, 0, AVSEEK_FLAG_BACKWARD));
        avcodec_flush_buffers(codec.get());
        hasNext = DecodeNext();
    }

    Bitmap ToBitmap(const AVFrame& frame) {
        scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                          AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) throw std::runtime_error("Video: the pictures are of an unknown form");
        // The scaler writes whole blocks, so it gets rows that FFmpeg has padded.
        av_frame_unref(converted.get());
        Check(sws_scale_frame(scaler.get(), converted.get(), &frame));
        Bitmap picture({frame.width, frame.height});
        for (int row = 0; row < frame.height; ++row) {
            std::memcpy(&picture.At(0, row), converted->data[0] + row * converted->linesize[0], picture.BytesPerRow());
        }
        return picture;
    }

    MemoryInput input;
    std::unique_ptr<AVFormatContext, CloseInput> format;
    const AVStream* track = nullptr;
    Ffmpeg::Owned<AVCodecContext> codec;
    Ffmpeg::Owned<SwsContext> scaler;
    Ffmpeg::Owned<AVPacket> packet{av_packet_alloc()};
    Ffmpeg::Owned<AVFrame> shown{av_frame_alloc()};
    Ffmpeg::Owned<AVFrame> converted{av_frame_alloc()};
    /// Decoded, but not yet due.
    Ffmpeg::Owned<AVFrame> next{av_frame_alloc()};
    bool hasNext = false;
    double time = 0;
};

VideoDecoder::VideoDecoder(Bytes file) : _stream(std::make_unique<Stream>(std::move(file))) {}

VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Duration() const {
    return std::max(_stream->ToSeconds(_stream->track->duration), 0.0);
}

std::optional<Bitmap> VideoDecoder::PictureAt(double seconds) {
    Stream& stream = *_stream;
    if (seconds < stream.time) stream.Rewind();
    stream.time = seconds;
    bool hasChanged = false;
    while (stream.hasNext && stream.ToSeconds(stream.next->best_effort_timestamp) <= seconds) {
        std::swap(stream.shown, stream.next);
        hasChanged = true;
        stream.hasNext = stream.DecodeNext();
    }
    return hasChanged ? std::optional(stream.ToBitmap(*stream.shown)) : std::nullopt;
}
