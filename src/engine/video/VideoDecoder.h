#pragma once

#include <memory>
#include <optional>

#include "base/Bytes.h"
#include "engine/drawing/Bitmap.h"

/// The pictures and the sound of an MP4 file in memory. The file may come from anywhere: it can make the decoder read
/// nothing else. Whatever fails with the pictures throws `std::runtime_error`; a sound that cannot be read is left
/// out, with a line in the log.
class VideoDecoder {
public:
    explicit VideoDecoder(Bytes file);
    ~VideoDecoder();

    double Duration() const;
    bool HasSound() const;
    /// The sound from this time on, as the bytes of a 16-bit WAV file; empty without a sound, or past its end.
    Bytes SoundFrom(double seconds) const;
    /// The picture that shows at this time; nothing when it is the one that was given last. Going back starts over.
    std::optional<Bitmap> PictureAt(double seconds);

private:
    struct Stream;
    struct Sound;

    std::unique_ptr<Sound> _sound;
    std::unique_ptr<Stream> _stream;
};
