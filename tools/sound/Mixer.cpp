#include "sound/Mixer.h"

#include <algorithm>
#include <map>

#include "sound/Reverb.h"
#include "sound/Voice.h"

namespace {

/// -4 dB, which leaves room for the clips that the game plays on top of each other.
constexpr double HighestPeak = 0.63;
/// The ear judges loudness over about this long.
constexpr double LoudnessSeconds = 0.2;

double Peak(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

double Peak(const Samples& samples) {
    double peak = 0;
    for (const Frame frame : samples) peak = std::max(peak, Peak(frame));
    return peak;
}

Samples MixNotes(const std::vector<Note>& notes) {
    // Music repeats its notes, so each waveform is rendered once.
    std::map<Voicing, Samples> voices;
    Samples mix;
    for (const Note& note : notes) {
        Samples& voice = voices[note.voicing];
        if (voice.empty()) voice = RenderVoice(note.voicing);

        const std::size_t start = FrameCount(note.start);
        mix.resize(std::max(mix.size(), start + voice.size()));
        const Frame gains = PanGains(note.pan) * note.gain;
        for (std::size_t index = 0; index < voice.size(); ++index) mix[start + index] += voice[index] * gains;
    }
    return mix;
}

/// Takes out any constant offset and what is too low to hear.
void RemoveRumble(Samples& samples) {
    constexpr double CutOffHertz = 25;
    constexpr double Rate = Tau * CutOffHertz / SampleRate;
    for (float Frame::* side : {&Frame::left, &Frame::right}) {
        double drift = 0;
        for (Frame& frame : samples) {
            drift += Rate * (frame.*side - drift);
            frame.*side -= static_cast<float>(drift);
        }
    }
}

/// Lays whatever rings past the end over the start, so that the seam is like any other moment.
void FoldIntoLoop(Samples& samples, std::size_t length) {
    for (std::size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    constexpr double TailLevel = 0.004;
    constexpr double FadeSeconds = 0.04;
    const double threshold = Peak(samples) * TailLevel;
    while (!samples.empty() && Peak(samples.back()) < threshold) samples.pop_back();

    const std::size_t fade = std::min(FrameCount(FadeSeconds), samples.size() / 2);
    for (std::size_t index = 0; index < fade; ++index) {
        Frame& frame = samples[samples.size() - 1 - index];
        frame = frame * Ramp(static_cast<double>(index) / fade);
    }
}

/// The root mean square of the loudest stretch.
double Loudness(const Samples& samples) {
    const auto power = [](Frame frame) { return (frame.left * frame.left + frame.right * frame.right) / 2; };
    const std::size_t window = FrameCount(LoudnessSeconds);
    double sum = 0;
    double highest = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        sum += power(samples[index]);
        if (index >= window) sum -= power(samples[index - window]);
        highest = std::max(highest, sum);
    }
    return std::sqrt(highest / window);
}

void Normalise(Samples& samples, double decibels) {
    const double peak = Peak(samples);
    if (peak == 0) return;
    const double gain = std::min(std::pow(10, decibels / 20) / Loudness(samples), HighestPeak / peak);
    for (Frame& frame : samples) frame = frame * gain;
}

}  // namespace

Samples RenderScore(const Score& score) {
    Samples samples = MixNotes(score.notes);
    AddReverb(samples, score.room);
    RemoveRumble(samples);
    if (score.loopSeconds > 0) {
        FoldIntoLoop(samples, FrameCount(score.loopSeconds));
    } else {
        TrimTail(samples);
    }
    Normalise(samples, score.loudness);
    return samples;
}
