// Feeds arbitrary bytes to the JPEG decoder, which reads the promotion server's pictures.

#include <stdexcept>

#include "base/Bytes.h"
#include "engine/video/JpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        JpegDecoder::Decode(AsText({data, size}));
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): refusing is the right answer to most
    }
    return 0;
}
