#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Bytes.h"

/// A sound, as far as the game needs to know it. Only an `AudioOutput` opens the file.
struct AudioClip {
    std::string name;
    /// In seconds.
    float length = 0;
    std::vector<std::string> labels;
    std::filesystem::path file;
    /// A WAV file held in memory, as a video's sound is, in place of `file`.
    std::shared_ptr<const Bytes> bytes;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
