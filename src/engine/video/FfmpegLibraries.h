#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

/// The decoders' libraries, loaded only while a video or a promotion picture is decoded: with what they bring they
/// hold some 11 MB and take a while to load, and most starts never need them. For source files only.
namespace Decoding {

/// The most that one allocation of the decoders may take while they are loaded. Films come from outside, and a damaged
/// table can claim a length that the decoders would reserve before they find the file far shorter; with this bound
/// they fail for want of memory and the film is refused. It stays well above the largest picture taken whole, a JPEG
/// of 4096 x 4096 pixels in BGRA (64 MB).
inline constexpr std::size_t LargestAllocation = 128 * 1024 * 1024;

/// The decoders' functions that the game calls, found in the libraries when they are loaded.
struct Functions {
    decltype(&::av_malloc) av_malloc;
    decltype(&::av_max_alloc) av_max_alloc;
    decltype(&::av_freep) av_freep;
    decltype(&::av_strerror) av_strerror;
    decltype(&::av_log_set_level) av_log_set_level;
    decltype(&::av_sample_fmt_is_planar) av_sample_fmt_is_planar;
    decltype(&::av_get_packed_sample_fmt) av_get_packed_sample_fmt;
    decltype(&::av_frame_alloc) av_frame_alloc;
    decltype(&::av_frame_unref) av_frame_unref;
    decltype(&::av_frame_free) av_frame_free;
    decltype(&::avio_alloc_context) avio_alloc_context;
    decltype(&::avio_context_free) avio_context_free;
    decltype(&::avformat_alloc_context) avformat_alloc_context;
    decltype(&::avformat_open_input) avformat_open_input;
    decltype(&::avformat_close_input) avformat_close_input;
    decltype(&::av_find_input_format) av_find_input_format;
    decltype(&::av_find_best_stream) av_find_best_stream;
    decltype(&::av_read_frame) av_read_frame;
    decltype(&::av_seek_frame) av_seek_frame;
    decltype(&::avcodec_find_decoder) avcodec_find_decoder;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3;
    decltype(&::avcodec_free_context) avcodec_free_context;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context;
    decltype(&::avcodec_open2) avcodec_open2;
    decltype(&::avcodec_send_packet) avcodec_send_packet;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame;
    decltype(&::avcodec_flush_buffers) avcodec_flush_buffers;
    decltype(&::av_packet_alloc) av_packet_alloc;
    decltype(&::av_packet_unref) av_packet_unref;
    decltype(&::av_packet_free) av_packet_free;
    decltype(&::sws_getContext) sws_getContext;
    decltype(&::sws_getCachedContext) sws_getCachedContext;
    decltype(&::sws_scale_frame) sws_scale_frame;
    decltype(&::sws_freeContext) sws_freeContext;
};

/// Keeps the libraries loaded while it lives; the last to go unloads them. Throws `std::runtime_error` when they
/// cannot be loaded.
class Libraries {
public:
    Libraries();
    ~Libraries();
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;

    /// Whether any are loaded now.
    static bool AreLoaded();
};

/// The functions, for as long as a `Libraries` lives.
const Functions& Api();

struct Release {
    void operator()(AVCodecContext* codec) const { Api().avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { Api().av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { Api().av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { Api().sws_freeContext(scaler); }
};

template <typename T>
using Owned = std::unique_ptr<T, Release>;

/// Throws `std::runtime_error` for a negative result, and hands any other on.
inline int Check(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    Api().av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(std::string("Video: ") + reason);
}

}  // namespace Decoding
