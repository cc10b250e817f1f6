#pragma once

#include <filesystem>
#include <string>

#include "sound/Samples.h"

/// The bytes of a 16-bit stereo WAV file.
std::string EncodeWav(const Samples& samples);

/// The length of a file that `EncodeWav` made.
double WavSeconds(const std::filesystem::path& file);
