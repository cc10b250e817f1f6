#pragma once

#include <filesystem>

#include "engine/audio/AudioLibrary.h"

/// The clips that the build made.
inline AudioLibrary ShippedAudio() {
    return AudioLibrary(std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/quillmara/sound");
}
