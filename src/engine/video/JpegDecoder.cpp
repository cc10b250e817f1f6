/*
 * Turns one JPEG held in memory into a BGRA bitmap of the same size. The bytes go to the decoder
 * as a single packet, the frame that comes out passes through the scaler for a change of pixel
 * form alone, and its rows are then copied into the bitmap. Each FFmpeg object has an owner, so a
 * throw at any step frees what was made before it.
 */
#include "engine/video/JpegDecoder.h"

#include <cstring>
#include <vector>

#include "engine/video/FfmpegLibraries.h"

namespace JpegDecoder {

// The casts matter where `char` is signed: a byte of 0xFF would read as -1 and never equal 255.
bool LooksLikeJpeg(std::string_view bytes) {
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

Bitmap Decode(std::string_view bytes) {
    using Decoding::Api;
    using Decoding::Check;
    if (!LooksLikeJpeg(bytes)) throw std::runtime_error("Not a JPEG picture");
    // Declared before the FFmpeg objects and so destroyed after them: their deleters call through
    // the function table, which is emptied when the last user goes.
    const Decoding::Libraries libraries;
    const AVCodec* decoder = Api().avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    if (!decoder) throw std::runtime_error("No JPEG decoder");
    const Decoding::Owned<AVCodecContext> codec(Api().avcodec_alloc_context3(decoder));
    if (!codec) throw std::runtime_error("No JPEG decoder");
    codec->max_pixels = static_cast<std::int64_t>(LargestSide) * LargestSide;
    Check(Api().avcodec_open2(codec.get(), decoder, nullptr));

    // The decoder reads a little past the end of its input, which must be padded with zeros.
    std::vector<std::uint8_t> padded(bytes.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    std::memcpy(padded.data(), bytes.data(), bytes.size());
    const Decoding::Owned<AVPacket> packet(Api().av_packet_alloc());
    packet->data = padded.data();
    packet->size = static_cast<int>(bytes.size());
    Check(Api().avcodec_send_packet(codec.get(), packet.get()));
    // A null packet marks the end of the input. Without it the decoder may hold its frame back and
    // answer EAGAIN, which `Check` would throw.
    Check(Api().avcodec_send_packet(codec.get(), nullptr));
    const Decoding::Owned<AVFrame> frame(Api().av_frame_alloc());
    Check(Api().avcodec_receive_frame(codec.get(), frame.get()));
    // `max_pixels` bounds the area alone, so a long, thin picture can get this far.
    if (frame->width <= 0 || frame->height <= 0 || frame->width > LargestSide || frame->height > LargestSide) {
        throw std::runtime_error("The JPEG picture is too large");
    }

    const Decoding::Owned<SwsContext> scaler(
        Api().sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                             frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("The JPEG picture is of an unknown form");
    const Decoding::Owned<AVFrame> converted(Api().av_frame_alloc());
    Check(Api().sws_scale_frame(scaler.get(), converted.get(), frame.get()));
    Bitmap picture({frame->width, frame->height});
    for (int row = 0; row < frame->height; ++row) {
        // Row by row, since `linesize` may include padding that the bitmap's rows lack.
        std::memcpy(&picture.At(0, row), converted->data[0] + row * converted->linesize[0], picture.BytesPerRow());
    }
    // A JPEG has no transparency.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 0xFF;
    return picture;
}

}  // namespace JpegDecoder
