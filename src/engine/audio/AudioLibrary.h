#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

/// The clips that ship with the game; installed through `Ambient`.
class AudioLibrary {
public:
    AudioLibrary() = default;
    /// Reads the list that the sound compiler left in `folder`; throws `std::runtime_error` when it cannot.
    explicit AudioLibrary(const std::filesystem::path& folder);

    /// Null when there is none of that name.
    AudioClipPtr Find(std::string_view name) const;
    /// The clips that carry every one of the labels.
    std::vector<AudioClipPtr> WithLabels(std::span<const std::string> labels) const;
    const std::vector<AudioClipPtr>& All() const { return _clips; }

    void Add(AudioClip clip);

private:
    std::vector<AudioClipPtr> _clips;
};
