/*
 * Reads `clips.txt`, where each line holds a name, a length in seconds and then any number of
 * labels, and answers searches by walking the clips in the order they were added. Clips are shared
 * and constant, so one that was handed out can outlive the library.
 */
#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

AudioLibrary::AudioLibrary(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "clips.txt";
    std::ifstream list(path);
    if (!list) throw std::runtime_error("Cannot read " + path.string());

    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        // Keeps '.' as the decimal point, so "1.5" is read alike under any global locale.
        words.imbue(std::locale::classic());
        AudioClip clip;
        // A blank line fails here too.
        if (!(words >> clip.name >> clip.length)) throw std::runtime_error(path.string() + " is damaged");
        clip.labels.assign(std::istream_iterator<std::string>(words), {});
        clip.file = folder / (clip.name + ".wav");
        Add(std::move(clip));
    }
}

AudioClipPtr AudioLibrary::Find(std::string_view name) const {
    const auto clip = std::ranges::find(_clips, name, &AudioClip::name);
    return clip != _clips.end() ? *clip : nullptr;
}

std::vector<AudioClipPtr> AudioLibrary::WithLabels(std::span<const std::string> labels) const {
    std::vector<AudioClipPtr> matches;
    for (const AudioClipPtr& clip : _clips) {
        const auto isOnClip = [&](const std::string& label) { return std::ranges::count(clip->labels, label) > 0; };
        // With no labels asked for, this holds for every clip.
        if (std::ranges::all_of(labels, isOnClip)) matches.push_back(clip);
    }
    return matches;
}

void AudioLibrary::Add(AudioClip clip) {
    _clips.push_back(std::make_shared<const AudioClip>(std::move(clip)));
}
