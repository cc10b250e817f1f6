/*
 * Decodes an MP4 held in memory: the pictures on demand, the sound whole at opening. Each has its
 * own copy of the file and its own reader, so fetching pictures never moves the sound's place. The
 * picture reader keeps one frame decoded ahead, whose timestamp tells how long the one before it
 * stays current. Time normally runs forward through these frames; a request for an earlier time
 * starts again from the beginning. The sound's reader is gone once its samples are held, and later
 * requests cut a WAV out of them.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/video/FfmpegLibraries.h"

using Decoding::Api;
using Decoding::Check;

namespace {

constexpr int ReadBufferSize = 32 * 1024;
// An area, not a pair of sides, so 2160 x 4096 passes too. At four bytes a pixel it comes to some
// 35 MB, well under `LargestAllocation`.
constexpr std::int64_t MostPixels = 4096 * 2160;
/// The longest sound that is read whole: a film's, not an album's.
constexpr double LongestSoundSeconds = 600;
constexpr int HighestSampleRate = 192000;

/// Lets FFmpeg read from memory.
class MemoryInput {
public:
    explicit MemoryInput(Bytes file)
        : _file(std::move(file)),
          _context(Api().avio_alloc_context(static_cast<unsigned char*>(Api().av_malloc(ReadBufferSize)),
                                            ReadBufferSize, 0, this, &Read, nullptr, &Seek)) {}
    // FFmpeg keeps `this` for its callbacks, so the object must stay where it was made. Deleting
    // the copy also rules out a move.
    MemoryInput(const MemoryInput&) = delete;
    ~MemoryInput() {
        // Freeing the context does not free its buffer. The pointer is taken from the context
        // because FFmpeg may have replaced the buffer that it was given.
        Api().av_freep(static_cast<void*>(&_context->buffer));
        Api().avio_context_free(&_context);
    }

    AVIOContext* Context() const { return _context; }

private:
    static int Read(void* self, std::uint8_t* into, int wanted) {
        auto& input = *static_cast<MemoryInput*>(self);
        // With 10 bytes left and 32 wanted this gives 10; the next call finds 0 and reports the
        // end.
        const auto count = std::min<std::int64_t>(wanted, std::ssize(input._file) - input._position);
        if (count <= 0) return AVERROR_EOF;
        std::memcpy(into, input._file.data() + input._position, count);
        input._position += count;
        return static_cast<int>(count);
    }

    static std::int64_t Seek(void* self, std::int64_t offset, int whence) {
        auto& input = *static_cast<MemoryInput*>(self);
        // A question about the length, which must not move the position.
        if (whence == AVSEEK_SIZE) return std::ssize(input._file);
        // FFmpeg turns relative seeks into absolute ones before it calls, so `SEEK_SET` is enough.
        // The very end is a valid place: the next read there reports the end of the file.
        if (whence != SEEK_SET || offset < 0 || offset > std::ssize(input._file)) return AVERROR(EINVAL);
        return input._position = offset;
    }

    Bytes _file;
    std::int64_t _position = 0;
    AVIOContext* _context;
};

// Closing leaves a caller's own `AVIOContext` alone, so the `MemoryInput` behind it must outlive
// the format and frees it afterwards.
struct CloseInput {
    void operator()(AVFormatContext* format) const { Api().avformat_close_input(&format); }
};

std::unique_ptr<AVFormatContext, CloseInput> OpenMp4(const MemoryInput& input) {
    // Held by a raw pointer until it is open: `avformat_open_input` frees the context itself when
    // it fails, and an owner made this early would free it again.
    AVFormatContext* format = Api().avformat_alloc_context();
    format->pb = input.Context();
    // Named, not guessed: some other formats are lists of further files and addresses to open.
    Check(Api().avformat_open_input(&format, nullptr, Api().av_find_input_format("mp4"), nullptr));
    return std::unique_ptr<AVFormatContext, CloseInput>(format);
}

/// One sample of one side of a decoded block, from -1 to 1.
float SampleAt(const AVFrame& frame, int channel, int index) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const bool isPlanar = Api().av_sample_fmt_is_planar(format) != 0;
    const std::uint8_t* const data = frame.extended_data[isPlanar ? channel : 0];
    // Planar sound has an array for each side, packed sound has one array with the sides in turn.
    // Sample 3 of side 1 in stereo is at 3 of the second array when planar, and at 3 * 2 + 1 = 7
    // of the only one when packed.
    const int at = isPlanar ? index : index * frame.ch_layout.nb_channels + channel;
    // The packed name stands for both layouts, so each kind of number needs one case. Integers are
    // divided by the size of their lowest value, which makes -32768 exactly -1.
    switch (Api().av_get_packed_sample_fmt(format)) {
        case AV_SAMPLE_FMT_FLT: return reinterpret_cast<const float*>(data)[at];
        case AV_SAMPLE_FMT_DBL: return static_cast<float>(reinterpret_cast<const double*>(data)[at]);
        case AV_SAMPLE_FMT_S16: return static_cast<float>(reinterpret_cast<const std::int16_t*>(data)[at]) / 32768.0f;
        case AV_SAMPLE_FMT_S32:
            return static_cast<float>(reinterpret_cast<const std::int32_t*>(data)[at]) / 2147483648.0f;
        case AV_SAMPLE_FMT_U8: return static_cast<float>(data[at] - 128) / 128.0f;
        default: throw std::runtime_error("Video: the sound's samples are of an unknown form");
    }
}

std::int16_t ToSixteenBits(float sample) {
    // Decoded floats may go beyond 1, and are clamped before the conversion could overflow. The
    // factor is 32767 because 32768 would not fit.
    return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

// Writes the lowest byte first, as WAV wants, whatever the machine's own order: 44100 in 32 bits
// becomes 44 AC 00 00.
template <typename Integer>
void Put(Bytes& bytes, Integer value) {
    for (std::size_t index = 0; index < sizeof value; ++index) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
}

Bytes EncodeWav(int sampleRate, int channels, std::span<const std::int16_t> samples) {
    constexpr std::uint32_t HeaderBytes = 44;
    const auto frameBytes = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const auto dataBytes = static_cast<std::uint32_t>(samples.size_bytes());
    Bytes bytes;
    bytes.reserve(HeaderBytes + dataBytes);
    const auto text = [&](std::string_view word) { bytes.insert(bytes.end(), word.begin(), word.end()); };
    text("RIFF");
    // The size counts what follows this field, so it leaves out the first 8 bytes. Ten frames of
    // stereo are 40 bytes of data, and 76 is written here.
    Put<std::uint32_t>(bytes, HeaderBytes - 8 + dataBytes);
    text("WAVEfmt ");
    Put<std::uint32_t>(bytes, 16);
    Put<std::uint16_t>(bytes, 1);
    Put(bytes, static_cast<std::uint16_t>(channels));
    Put(bytes, static_cast<std::uint32_t>(sampleRate));
    Put(bytes, static_cast<std::uint32_t>(sampleRate * frameBytes));
    Put(bytes, frameBytes);
    Put<std::uint16_t>(bytes, 16);
    text("data");
    Put(bytes, dataBytes);
    for (const std::int16_t sample : samples) Put(bytes, static_cast<std::uint16_t>(sample));
    return bytes;
}

}  // namespace

/// The whole sound, decoded when the file is opened: one or two sides, interleaved.
struct VideoDecoder::Sound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    /// Null for a file without a sound.
    static std::unique_ptr<Sound> Read(Bytes file) {
        // Made before `format`, which reads through it, and so destroyed after it. The caller must
        // keep the libraries loaded during this call.
        const MemoryInput input(std::move(file));
        const auto format = OpenMp4(input);
        const AVCodec* decoder = nullptr;
        const int index = Api().av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        // Tested before `Check`, which would throw: a file without sound is no failure.
        if (index == AVERROR_STREAM_NOT_FOUND) return nullptr;
        Check(index);
        if (!decoder) throw std::runtime_error("Video: the sound is of an unknown kind");
        const Decoding::Owned<AVCodecContext> codec(Api().avcodec_alloc_context3(decoder));
        Check(Api().avcodec_parameters_to_context(codec.get(), format->streams[index]->codecpar));
        Check(Api().avcodec_open2(codec.get(), decoder, nullptr));

        auto sound = std::make_unique<Sound>();
        sound->sampleRate = codec->sample_rate;
        // Of a sound with more than two sides the first two are kept; the others are dropped, not
        // mixed in.
        sound->channels = std::min(codec->ch_layout.nb_channels, 2);
        if (sound->channels < 1 || sound->sampleRate < 1 || sound->sampleRate > HighestSampleRate) {
            throw std::runtime_error("Video: the sound has no sides or an impossible rate");
        }
        // Counted in single samples: at 48000 a second in stereo, 600 * 48000 * 2 = 57,600,000, or
        // about 115 MB. It is checked after each block, so the samples can pass it by one block
        // before the throw.
        const auto most = static_cast<std::size_t>(LongestSoundSeconds * sound->sampleRate * sound->channels);
        const Decoding::Owned<AVPacket> packet(Api().av_packet_alloc());
        const Decoding::Owned<AVFrame> block(Api().av_frame_alloc());
        bool hasEnded = false;
        while (!hasEnded) {
            const int read = Api().av_read_frame(format.get(), packet.get());
            // The end of the file still goes through the rest of the loop once, to send the null
            // packet that makes the decoder give out the blocks it holds back.
            hasEnded = read == AVERROR_EOF;
            if (!hasEnded) Check(read);
            if (!hasEnded && packet->stream_index != index) {
                Api().av_packet_unref(packet.get());
                continue;
            }
            Check(Api().avcodec_send_packet(codec.get(), hasEnded ? nullptr : packet.get()));
            Api().av_packet_unref(packet.get());
            // Emptied until the decoder asks for more, so that it has room for the next packet.
            while (true) {
                const int result = Api().avcodec_receive_frame(codec.get(), block.get());
                if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) break;
                Check(result);
                sound->Append(*block);
                if (sound->samples.size() > most) throw std::runtime_error("Video: the sound is too long to hold");
            }
        }
        return sound;
    }

    /// A block with fewer sides than the sound gives its last side to the others.
    void Append(const AVFrame& block) {
        // Taken from the block itself, as it may differ from the count at opening. For a mono
        // block in a stereo sound, min(1, 0) = 0 puts its one side in both.
        const int sides = block.ch_layout.nb_channels;
        if (sides < 1) throw std::runtime_error("Video: a block of the sound has no sides");
        for (int index = 0; index < block.nb_samples; ++index) {
            for (int channel = 0; channel < channels; ++channel) {
                samples.push_back(ToSixteenBits(SampleAt(block, std::min(channel, sides - 1), index)));
            }
        }
    }
};

// What the pictures need between calls. While `hasNext` is true, `next` holds a frame that has not
// been shown; `shown` holds the latest one that was due.
struct VideoDecoder::Stream {
    explicit Stream(Bytes file) : input(std::move(file)), format(OpenMp4(input)) {
        const AVCodec* decoder = nullptr;
        track =
            format->streams[Check(Api().av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0))];
        codec.reset(Api().avcodec_alloc_context3(decoder));
        Check(Api().avcodec_parameters_to_context(codec.get(), track->codecpar));
        codec->max_pixels = MostPixels;
        Check(Api().avcodec_open2(codec.get(), decoder, nullptr));
        // Decoding the first picture now makes a file without any fail at opening, not at the
        // first request.
        hasNext = DecodeNext();
        if (!hasNext) throw std::runtime_error("Video: there is no picture");
    }

    double ToSeconds(std::int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(track->time_base); }

    /// False at the end.
    bool DecodeNext() {
        while (true) {
            const int result = Api().avcodec_receive_frame(codec.get(), next.get());
            if (result == AVERROR_EOF) return false;
            // Success is 0 and gives true; any other error throws from `Check`.
            if (result != AVERROR(EAGAIN)) return Check(result) == 0;
            FeedPacket();
        }
    }

    // Hands on at most one packet. One of another track is dropped, and `DecodeNext` simply calls
    // again. At the end of the file the null packet starts the draining, after which the decoder
    // answers with frames or the end and asks for no more.
    void FeedPacket() {
        Api().av_packet_unref(packet.get());
        const int result = Api().av_read_frame(format.get(), packet.get());
        if (result == AVERROR_EOF) {
            Check(Api().avcodec_send_packet(codec.get(), nullptr));
        } else if (Check(result); packet->stream_index == track->index) {
            Check(Api().avcodec_send_packet(codec.get(), packet.get()));
        }
    }

    void Rewind() {
        Check(Api().av_seek_frame(format.get(), track->index, 0, AVSEEK_FLAG_BACKWARD));
        // Drops the frames kept from the old place and ends the draining. Without this a decoder
        // that had reached its end would go on reporting it.
        Api().avcodec_flush_buffers(codec.get());
        hasNext = DecodeNext();
    }

    Bitmap ToBitmap(const AVFrame& frame) {
        // The cached context is returned if the size and form still match, and otherwise freed and
        // replaced. Ownership is therefore released first, or the old one could be freed twice.
        scaler.reset(Api().sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                                static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                                AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) throw std::runtime_error("Video: the pictures are of an unknown form");
        // The scaler writes whole blocks, so it gets rows that FFmpeg has padded.
        Api().av_frame_unref(converted.get());
        // `converted` is empty here, so the call allocates its rows itself.
        Check(Api().sws_scale_frame(scaler.get(), converted.get(), &frame));
        Bitmap picture({frame.width, frame.height});
        for (int row = 0; row < frame.height; ++row) {
            std::memcpy(&picture.At(0, row), converted->data[0] + row * converted->linesize[0], picture.BytesPerRow());
        }
        return picture;
    }

    /// First made and last gone: whatever follows is the libraries'.
    Decoding::Libraries libraries;
    // Must stay above `format`, which reads through it until it is closed.
    MemoryInput input;
    std::unique_ptr<AVFormatContext, CloseInput> format;
    const AVStream* track = nullptr;
    Decoding::Owned<AVCodecContext> codec;
    Decoding::Owned<SwsContext> scaler;
    Decoding::Owned<AVPacket> packet{Api().av_packet_alloc()};
    Decoding::Owned<AVFrame> shown{Api().av_frame_alloc()};
    Decoding::Owned<AVFrame> converted{Api().av_frame_alloc()};
    /// Decoded, but not yet due.
    Decoding::Owned<AVFrame> next{Api().av_frame_alloc()};
    bool hasNext = false;
    // The time last asked for, not the timestamp of the shown frame.
    double time = 0;
};

// The stream comes first because it keeps the libraries loaded, which `Sound::Read` relies on. It
// gets a copy of the file, and the sound then takes the original.
VideoDecoder::VideoDecoder(Bytes file) : _stream(std::make_unique<Stream>(file)) {
    try {
        _sound = Sound::Read(std::move(file));
    } catch (const std::runtime_error& error) {
        Log::Warning("The video plays without its sound: {}", error.what());
    }
}

VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Duration() const {
    // A track of unknown length carries a hugely negative number, which becomes 0.
    return std::max(_stream->ToSeconds(_stream->track->duration), 0.0);
}

bool VideoDecoder::HasSound() const {
    return _sound && !_sound->samples.empty();
}

Bytes VideoDecoder::SoundFrom(double seconds) const {
    if (!HasSound()) return {};
    const auto frames = _sound->samples.size() / _sound->channels;
    // Counted in frames and multiplied by the sides only afterwards, so that the cut never falls
    // between left and right. At 44100 in stereo, 1.5 seconds is frame 66150 and sample 132300.
    const auto first = static_cast<std::size_t>(std::max(seconds, 0.0) * _sound->sampleRate);
    if (first >= frames) return {};
    return EncodeWav(_sound->sampleRate, _sound->channels,
                     std::span(_sound->samples).subspan(first * _sound->channels));
}

std::optional<Bitmap> VideoDecoder::PictureAt(double seconds) {
    Stream& stream = *_stream;
    if (seconds < stream.time) stream.Rewind();
    stream.time = seconds;
    bool hasChanged = false;
    // With frames at 0, 0.04 and 0.08, a request for 0.05 shows the second and leaves the third in
    // `next`. A longer step decodes each frame between, as later ones may build on them, but only
    // the last is converted. The swap gives the old frame's storage to the next decode.
    while (stream.hasNext && stream.ToSeconds(stream.next->best_effort_timestamp) <= seconds) {
        std::swap(stream.shown, stream.next);
        hasChanged = true;
        stream.hasNext = stream.DecodeNext();
    }
    return hasChanged ? std::optional(stream.ToBitmap(*stream.shown)) : std::nullopt;
}
