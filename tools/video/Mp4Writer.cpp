#include "video/Mp4Writer.h"

using Ffmpeg::Check;

namespace {

/// From 2, the finest, to 31.
constexpr int Quantiser = 2;

/// Throws for a null result, which FFmpeg gives in place of an error code.
template <typename T>
T* Made(T* made, const char* what) {
    if (!made) throw std::runtime_error(std::string("Video: no ") + what);
    return made;
}

}  // namespace

void Mp4Writer::CloseOutput::operator()(AVFormatContext* format) const {
    avio_closep(&format->pb);
    avformat_free_context(format);
}

Mp4Writer::Mp4Writer(const std::filesystem::path& file, Vec2Int size, int framesPerSecond) {
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr));
    _format.reset(format);

    // This encoder is FFmpeg's own, so every build of the library has it.
    const AVCodec* encoder = Made(avcodec_find_encoder(AV_CODEC_ID_MPEG4), "MPEG-4 encoder");
    _codec.reset(avcodec_alloc_context3(encoder));
    _codec->width = _frame->width = size.x;
    _codec->height = _frame->height = size.y;
    _frame->format = _codec->pix_fmt = AV_PIX_FMT_YUV420P;
    _codec->time_base = {1, framesPerSecond};
    _codec->gop_size = framesPerSecond;
    _codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
    _codec->global_quality = _frame->quality = Quantiser * FF_QP2LAMBDA;
    Check(avcodec_open2(_codec.get(), encoder, nullptr));
    Check(av_frame_get_buffer(_frame.get(), 0));
    _frame->pts = 0;
    _scaler.reset(Made(sws_getContext(size.x, size.y, AV_PIX_FMT_BGRA, size.x, size.y, _codec->pix_fmt, SWS_BILINEAR,
                                      nullptr, nullptr, nullptr),
                       "scaler"));

    _track = Made(avformat_new_stream(format, nullptr), "stream");
    _track->time_base = _codec->time_base;
    Check(avcodec_parameters_from_context(_track->codecpar, _codec.get()));
    Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(format, nullptr));
}

void Mp4Writer::Add(const Bitmap& picture) {
    Check(av_frame_make_writable(_frame.get()));
    const std::uint8_t* const planes[AV_NUM_DATA_POINTERS] = {picture.Bytes()};
    const int strides[AV_NUM_DATA_POINTERS] = {picture.BytesPerRow()};
    sws_scale(_scaler.get(), planes, strides, 0, picture.Height(), _frame->data, _frame->linesize);
    Encode(_frame.get());
    ++_frame->pts;
}

void Mp4Writer::Finish() {
    Encode(nullptr);
    Check(av_write_trailer(_format.get()));
}

void Mp4Writer::Encode(const AVFrame* frame) {
    Check(avcodec_send_frame(_codec.get(), frame));
    while (true) {
        // EAGAIN waits for the next frame, and EOF ends the drain; anything else is an error.
        const int result = avcodec_receive_packet(_codec.get(), _packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result);
        _packet->duration = 1;
        av_packet_rescale_ts(_packet.get(), _codec->time_base, _track->time_base);
        Check(av_interleaved_write_frame(_format.get(), _packet.get()));
    }
}
