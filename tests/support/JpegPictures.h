/*
 * Turns a BGRA bitmap into the bytes of one JPEG through FFmpeg: it opens the encoder, converts
 * the pixels into a frame of the encoder's format, then sends the frame and collects the packet.
 */
#pragma once

#include <cstring>
#include <string>

#include "engine/drawing/Bitmap.h"
#include "engine/video/Ffmpeg.h"

/// Encodes a picture as a JPEG file, for tests of what reads them.
inline std::string EncodeJpeg(const Bitmap& picture) {
    using Ffmpeg::Check;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    const Ffmpeg::Owned<AVCodecContext> codec(avcodec_alloc_context3(encoder));
    codec->width = picture.Width();
    codec->height = picture.Height();
    codec->pix_fmt = AV_PIX_FMT_YUVJ420P;
    codec->time_base = {1, 25};
    Check(avcodec_open2(codec.get(), encoder, nullptr));

    const Ffmpeg::Owned<AVFrame> frame(av_frame_alloc());
    frame->format = codec->pix_fmt;
    frame->width = picture.Width();
    frame->height = picture.Height();
    // Allocates the planes from the frame's format and size, so those must be set first.
    Check(av_frame_get_buffer(frame.get(), 0));
    const Ffmpeg::Owned<SwsContext> scaler(sws_getContext(picture.Width(), picture.Height(), AV_PIX_FMT_BGRA,
                                                          picture.Width(), picture.Height(), codec->pix_fmt,
                                                          SWS_BILINEAR, nullptr, nullptr, nullptr));
    const std::uint8_t* rows[] = {picture.Bytes()};
    const int strides[] = {picture.BytesPerRow()};
    sws_scale(scaler.get(), rows, strides, 0, picture.Height(), frame->data, frame->linesize);

    Check(avcodec_send_frame(codec.get(), frame.get()));
    // A null frame marks the end of input, so the encoder gives out its packet without waiting for
    // more.
    Check(avcodec_send_frame(codec.get(), nullptr));
    const Ffmpeg::Owned<AVPacket> packet(av_packet_alloc());
    Check(avcodec_receive_packet(codec.get(), packet.get()));
    // Copied by length, since JPEG data may hold zero bytes, and before the packet is freed.
    return {reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->size)};
}
