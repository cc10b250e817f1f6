// Feeds arbitrary bytes to the video decoder, which plays the promotion server's films: their pictures at a few
// times, going back once, and their sound from the start and from the middle.

#include <stdexcept>

#include "base/Bytes.h"
#include "engine/video/VideoDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        VideoDecoder film(Bytes(data, data + size));
        for (const double seconds : {0.0, 0.5, 2.0, 0.25}) film.PictureAt(seconds);
        film.SoundFrom(0);
        film.SoundFrom(film.Duration() / 2);
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): refusing is the right answer to most
    }
    return 0;
}
