#include "engine/video/FfmpegLibraries.h"

// For the decoders' targets. Their libraries are loaded once, before the first input, and never let go: loaded for
// each input they would take far longer than the decoding, and what they leave behind when they are let go would be
// taken for leaks.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    [[maybe_unused]] static const Decoding::Libraries* const decoders = new Decoding::Libraries;
    return 0;
}
