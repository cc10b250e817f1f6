/*
 * Encodes bitmaps, and sound if it is given, into an MP4 file through FFmpeg. The constructor
 * opens the encoders, adds the streams and writes the file's header. Add converts and encodes one
 * picture, then asks for sound up to the end of that picture, and Finish drains the encoders and
 * writes the trailer. Both tracks go through Encode, which turns encoder times into stream times.
 * Call Add in the order of showing, and Finish once after the last picture.
 */
#include "video/Mp4Writer.h"

#include <algorithm>

using Ffmpeg::Check;

namespace {

/// From 2, the finest, to 31.
constexpr int Quantiser = 2;
/// Bits a second of the sound: plenty for a jingle.
constexpr std::int64_t SoundBitRate = 128000;

/// Throws for a null result, which FFmpeg gives in place of an error code.
template <typename T>
T* Made(T* made, const char* what) {
    if (!made) throw std::runtime_error(std::string("Video: no ") + what);
    return made;
}

}  // namespace

// `pb` belongs to the context, so the file is closed before the context is freed. No trailer is
// written here; that takes Finish.
void Mp4Writer::CloseOutput::operator()(AVFormatContext* format) const {
    avio_closep(&format->pb);
    avformat_free_context(format);
}

Mp4Writer::Mp4Writer(const std::filesystem::path& file, Vec2Int size, int framesPerSecond,
                     std::optional<FilmSound> sound)
    : _soundFrames(std::move(sound)) {
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr));
    // Owned from here on, so a later throw in the constructor still frees it.
    _format.reset(format);

    // This encoder is FFmpeg's own, so every build of the library has it.
    const AVCodec* encoder = Made(avcodec_find_encoder(AV_CODEC_ID_MPEG4), "MPEG-4 encoder");
    _pictures.codec.reset(Made(avcodec_alloc_context3(encoder), "picture encoder"));
    AVCodecContext& codec = *_pictures.codec;
    AVFrame& frame = *_pictures.frame;
    codec.width = frame.width = size.x;
    codec.height = frame.height = size.y;
    frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture, so `pts` simply counts pictures.
    codec.time_base = {1, framesPerSecond};
    codec.gop_size = framesPerSecond;
    // MP4 keeps the codec's setup in the file's header, not in the packets, hence GLOBAL_HEADER.
    // QSCALE selects a fixed quality in place of a bit rate.
    codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
    codec.global_quality = frame.quality = Quantiser * FF_QP2LAMBDA;
    // Opening fills in the codec's setup data, so the parameters can be copied to the stream only
    // afterwards.
    Check(avcodec_open2(&codec, encoder, nullptr));
    Check(av_frame_get_buffer(&frame, 0));
    frame.pts = 0;
    // The size is the same on both sides; only the pixel format changes, from BGRA to planar YUV.
    _scaler.reset(Made(sws_getContext(size.x, size.y, AV_PIX_FMT_BGRA, size.x, size.y, codec.pix_fmt, SWS_BILINEAR,
                                      nullptr, nullptr, nullptr),
                       "scaler"));

    _pictures.stream = Made(avformat_new_stream(format, nullptr), "stream");
    _pictures.stream->time_base = codec.time_base;
    Check(avcodec_parameters_from_context(_pictures.stream->codecpar, &codec));
    // The header written below describes the streams, so the sound's must exist by then.
    OpenSoundTrack();
    Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(format, nullptr));
}

void Mp4Writer::OpenSoundTrack() {
    // Without sound the track's codec stays null, which is why AddSoundUntil and Finish test the
    // same optional before using it.
    if (!_soundFrames) return;
    // FFmpeg's own AAC encoder, which takes its samples as floats, one plane a side.
    const AVCodec* encoder = Made(avcodec_find_encoder(AV_CODEC_ID_AAC), "AAC encoder");
    _sound.codec.reset(Made(avcodec_alloc_context3(encoder), "sound encoder"));
    AVCodecContext& codec = *_sound.codec;
    codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.sample_rate = _soundFrames->sampleRate;
    codec.bit_rate = SoundBitRate;
    av_channel_layout_default(&codec.ch_layout, 2);
    // One tick is one sample, so `pts` counts samples here, not pictures.
    codec.time_base = {1, codec.sample_rate};
    codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    Check(avcodec_open2(&codec, encoder, nullptr));

    AVFrame& frame = *_sound.frame;
    frame.format = codec.sample_fmt;
    frame.sample_rate = codec.sample_rate;
    // The encoder sets its block size when it is opened, so this cannot move above avcodec_open2.
    frame.nb_samples = codec.frame_size;
    Check(av_channel_layout_copy(&frame.ch_layout, &codec.ch_layout));
    Check(av_frame_get_buffer(&frame, 0));
    frame.pts = 0;

    _sound.stream = Made(avformat_new_stream(_format.get(), nullptr), "sound stream");
    _sound.stream->time_base = codec.time_base;
    Check(avcodec_parameters_from_context(_sound.stream->codecpar, &codec));
}

// The picture must have the size given to the constructor, since the scaler was made for it.
void Mp4Writer::Add(const Bitmap& picture) {
    AVFrame& frame = *_pictures.frame;
    // The encoder may still hold the buffer of the previous picture; this gives the frame its own
    // copy before it is overwritten.
    Check(av_frame_make_writable(&frame));
    const std::uint8_t* const planes[AV_NUM_DATA_POINTERS] = {picture.Bytes()};
    const int strides[AV_NUM_DATA_POINTERS] = {picture.BytesPerRow()};
    sws_scale(_scaler.get(), planes, strides, 0, picture.Height(), frame.data, frame.linesize);
    Encode(_pictures, &frame);
    // Raised after encoding, so the first picture has time 0, and the new value is the end of this
    // picture: 1/24 s after the first at 24 pictures a second.
    ++frame.pts;
    AddSoundUntil(static_cast<double>(frame.pts) * av_q2d(_pictures.codec->time_base));
}

void Mp4Writer::AddSoundUntil(double seconds) {
    if (!_soundFrames) return;
    AVFrame& frame = *_sound.frame;
    const auto& frames = _soundFrames->frames;
    const auto until = std::min(frames.size(), static_cast<std::size_t>(seconds * _soundFrames->sampleRate));
    while (_soundWritten < until) {
        Check(av_frame_make_writable(&frame));
        auto* const left = reinterpret_cast<float*>(frame.data[0]);
        auto* const right = reinterpret_cast<float*>(frame.data[1]);
        // The last block is filled out with silence.
        for (int index = 0; index < frame.nb_samples; ++index) {
            const std::size_t from = _soundWritten + index;
            left[index] = from < until ? frames[from][0] : 0;
            right[index] = from < until ? frames[from][1] : 0;
        }
        Encode(_sound, &frame);
        frame.pts += frame.nb_samples;
        _soundWritten += frame.nb_samples;
    }
}

void Mp4Writer::Finish() {
    // A null frame tells an encoder that no more will come, and Encode then collects the packets
    // it held back. The trailer has to wait for these, as it holds the index of what was written.
    Encode(_pictures, nullptr);
    if (_soundFrames) Encode(_sound, nullptr);
    Check(av_write_trailer(_format.get()));
}

// One frame may yield no packet or several, so packets are taken until the encoder has none ready.
void Mp4Writer::Encode(Track& track, const AVFrame* frame) {
    Check(avcodec_send_frame(track.codec.get(), frame));
    while (true) {
        // EAGAIN waits for the next frame, and EOF ends the drain; anything else is an error.
        const int result = avcodec_receive_packet(track.codec.get(), _packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result);
        // In the codec's ticks, so one picture; it must be set before the rescaling below, which
        // converts it too.
        if (&track == &_pictures) _packet->duration = 1;
        _packet->stream_index = track.stream->index;
        // Writing the header may change a stream's time base. With a codec base of 1/24 and a
        // stream base of 1/12288, time 12 becomes 6144.
        av_packet_rescale_ts(_packet.get(), track.codec->time_base, track.stream->time_base);
        // Takes over the packet's data and leaves the packet blank, so the same one serves the
        // next round.
        Check(av_interleaved_write_frame(_format.get(), _packet.get()));
    }
}
