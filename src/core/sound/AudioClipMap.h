#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"

/// Clips by name.
using AudioClipMap = std::map<std::string, AudioClipPtr, std::less<>>;

/// Adds `clips` to `known`, replacing those of the same name.
inline void MergeClips(AudioClipMap& known, const AudioClipMap& clips) {
    for (const auto& [name, clip] : clips) known[name] = clip;
}
