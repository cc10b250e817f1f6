#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

enum class Source { Tone, Noise };

/// One voice of an instrument. Times are in seconds and intervals in semitones; content/sound/README.md explains
/// each field.
struct Layer {
    Source source = Source::Tone;
    double gain = 1;
    double ratio = 1;
    double detune = 0;
    double pan = 0;

    double attack = 0.003;
    double decay = 0;
    double release = 0.05;

    double bend = 0;
    double bendTime = 0.05;
    double vibrato = 0;
    double vibratoRate = 5;
    double tremolo = 0;
    double tremoloRate = 5;

    double harmonics = 1;
    double slope = 1;
    double damping = 0;
    double formant = 0;
    double resonance = 2;
};

using Instrument = std::vector<Layer>;

/// What decides a note's waveform. Pitches are MIDI numbers; the note glides from the first to the second.
struct Voicing {
    std::shared_ptr<const Instrument> instrument;
    double pitch = 0;
    double endPitch = 0;
    double seconds = 0;

    auto operator<=>(const Voicing&) const = default;
};

struct Note {
    Voicing voicing;
    double start = 0;
    double gain = 1;
    double pan = 0;
};

struct Room {
    double wet = 0;
    double time = 1;
};

/// Everything that is needed to render one clip.
struct Score {
    std::string name;
    std::filesystem::path file;
    std::vector<std::string> labels;
    double loudness = -20;
    Room room;
    /// The exact length of a clip that loops; 0 for one that rings out.
    double loopSeconds = 0;
    std::vector<Note> notes;
};
