#pragma once

#include <memory>
#include <optional>

#include "base/Bytes.h"
#include "engine/drawing/Bitmap.h"

/// The pictures of an MP4 file in memory; its sound is ignored. The file may come from anywhere: it can make the
/// decoder read nothing else. Whatever fails throws `std::runtime_error`.
class VideoDecoder {
public:
    explicit VideoDecoder(Bytes file);
    ~VideoDecoder();

    double Duration() const;
    /// The picture that shows at this time; nothing when it is the one that was given last. Going back starts over.
    std::optional<Bitmap> PictureAt(double seconds);

private:
    struct Stream;

    std::unique_ptr<Stream> _stream;
};
