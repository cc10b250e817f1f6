#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "sound/Notation.h"
#include "sound/Score.h"

/// How one instrument plays a phrase: a `play` line. content/sound/README.md explains each field.
struct Part {
    std::shared_ptr<const Instrument> instrument;
    Phrase phrase;
    double at = 0;
    double step = 1;
    double repeat = 1;
    double transpose = 0;
    double hold = 1;
    double gain = 1;
    double swell = 1;
    double pan = 0;
    double spread = 0;
    double strum = 0;
    double loose = 0;
    /// The notes of a chord to play in turn, counted from 1, with 0 for a rest. Empty plays them together.
    std::vector<std::size_t> pattern;
    double every = 1;
};

struct Pulse {
    double tempo = 60;
    double beatsPerBar = 4;

    double Seconds(double beats) const { return beats * 60 / tempo; }
};

/// Adds the part's notes to `notes`. Throws when a bar line stands in the middle of a bar.
void Perform(const Part& part, const Pulse& pulse, std::vector<Note>& notes);
