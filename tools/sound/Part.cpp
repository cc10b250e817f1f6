/*
 * Turns one part into timed notes. Strokes walks the phrase once per repeat with a running beat
 * and lays each chord out whole or as an arpeggio; Perform then converts beats to seconds and
 * applies looseness, swell and pan. Beats count from the part's own start, and part.at is added
 * only to check bar lines and to set start times.
 */
#include "sound/Part.h"

#include <algorithm>

#include "sound/Samples.h"

namespace {

constexpr double Rounding = 1e-6;

/// A pitch with its place in beats, counted from the start of the part.
struct Stroke {
    Glide pitch;
    double beat;
    double beats;
};

void AddChord(const Part& part, const Figure& chord, double beat, std::vector<Stroke>& strokes) {
    for (const Glide pitch : chord.pitches) {
        strokes.push_back({pitch, beat, chord.steps * part.step});
        beat += part.strum;
    }
}

void AddArpeggio(const Part& part, const Figure& chord, double beat, std::vector<Stroke>& strokes) {
    // The pattern restarts with each chord. Rounding stops a product that falls just short of the
    // chord's end from adding one stroke too many: 2 beats with every=0.5 give four strokes.
    for (std::size_t index = 0; index * part.every < chord.steps * part.step - Rounding; ++index) {
        const std::size_t place = part.pattern[index % part.pattern.size()];
        if (place > chord.pitches.size()) throw RecipeError("the pattern asks for note {} of a smaller chord", place);
        if (place > 0) strokes.push_back({chord.pitches[place - 1], beat + index * part.every, part.every});
    }
}

void CheckBarLine(double beat, const Pulse& pulse) {
    // The remainder is the signed distance to the nearest bar, so 7.9999999 and 8.0000001 both
    // pass in bars of 4 beats.
    if (std::abs(std::remainder(beat, pulse.beatsPerBar)) < Rounding) return;
    throw RecipeError("a bar line stands {:g} beats into bar {:g}", std::fmod(beat, pulse.beatsPerBar),
                      std::floor(beat / pulse.beatsPerBar) + 1);
}

std::vector<Stroke> Strokes(const Part& part, const Pulse& pulse) {
    std::vector<Stroke> strokes;
    double beat = 0;
    for (int round = 0; round < part.repeat; ++round) {
        for (const Figure& figure : part.phrase) {
            if (figure.isBarLine) {
                CheckBarLine(part.at + beat, pulse);
            } else if (part.pattern.empty() || figure.pitches.empty()) {
                // A rest comes here even when there is a pattern: it adds no strokes, where an
                // arpeggio would fail for want of notes.
                AddChord(part, figure, beat, strokes);
            } else {
                AddArpeggio(part, figure, beat, strokes);
            }
            beat += figure.steps * part.step;
        }
    }
    return strokes;
}

}  // namespace

void Perform(const Part& part, const Pulse& pulse, std::vector<Note>& notes) {
    constexpr double LoosestDelay = 0.03;
    constexpr double LoosestGain = 0.4;

    const std::vector<Stroke> strokes = Strokes(part, pulse);
    if (strokes.empty()) throw RecipeError("there are no notes to play");

    // Each part adds at least one note, so the parts of a sound get different seeds, yet the same
    // recipe gives the same numbers on every run.
    WhiteNoise chance(notes.size());
    for (const Stroke& stroke : strokes) {
        // The lower bound avoids dividing by zero when a lone stroke falls on beat 0; its progress
        // is 0, so swell leaves it alone.
        const double progress = stroke.beat / std::max(strokes.back().beat, Rounding);
        // The absolute value makes a loose note late, never early: by up to 30 ms at loose=1.
        const double delay = part.loose * LoosestDelay * std::abs(chance.Next());
        const double touch = 1 + part.loose * LoosestGain * chance.Next();
        notes.push_back({
            .voicing = {.instrument = part.instrument,
                        .pitch = stroke.pitch.from + part.transpose,
                        .endPitch = stroke.pitch.to + part.transpose,
                        .seconds = pulse.Seconds(stroke.beats * part.hold)},
            .start = pulse.Seconds(part.at + stroke.beat) + delay,
            .gain = part.gain * touch * std::lerp(1.0, part.swell, progress),
            .pan = std::clamp(part.pan + part.spread * chance.Next(), -1.0, 1.0),
        });
    }
}
