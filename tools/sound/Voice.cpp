#include "sound/Voice.h"

#include <algorithm>
#include <utility>

namespace {

/// Pitch, level and timbre move slowly, so they are worked out once for this many frames.
constexpr std::size_t BlockFrames = 16;
constexpr double HighestHertz = 16000;

double Hertz(double pitch) {
    constexpr double ConcertA = 69;
    return 440 * std::exp2((pitch - ConcertA) / 12);
}

/// A state-variable band-pass filter, which stays stable while it is swept. Its gain at the centre is 1.
class BandPass {
public:
    void Tune(double hertz, double resonance) {
        _step = std::tan(Tau / 2 * std::min(hertz, HighestHertz) / SampleRate);
        _width = 1 / resonance;
        _scale = 1 / (1 + _step * (_step + _width));
    }

    double Next(double input) {
        const double band = _scale * (_band + _step * (input - _low));
        _low += 2 * _step * band;
        _band = 2 * band - _band;
        return band * _width;
    }

private:
    double _step = 0;
    double _width = 1;
    double _scale = 1;
    double _band = 0;
    double _low = 0;
};

/// A sum of harmonics. Those that would alias are left out, and the higher ones die first, as on a string.
class ToneSource {
public:
    explicit ToneSource(const Layer& layer) : _layer(layer) {
        for (int harmonic = 1; harmonic <= layer.harmonics; ++harmonic) {
            _startGains.push_back(std::pow(harmonic, -layer.slope));
        }
        if (layer.formant > 0) _formant.Tune(layer.formant, layer.resonance);
    }

    void Tune(double hertz, double time) {
        _step = Tau * hertz / SampleRate;
        _gains.clear();
        const double brightness = std::exp(-_layer.damping * time);
        double damped = 1;
        for (const double gain : _startGains) {
            if (hertz * (_gains.size() + 1) > HighestHertz || damped < Inaudible) break;
            _gains.push_back(gain * damped);
            damped *= brightness;
        }
    }

    double Next() {
        _phase += _step;
        // Each harmonic follows from the two below it, which saves a sine apiece.
        const double twiceCosine = _gains.size() > 1 ? 2 * std::cos(_phase) : 0;
        double harmonic = std::sin(_phase);
        double below = 0;
        double sum = 0;
        for (const double gain : _gains) {
            sum += gain * harmonic;
            below = std::exchange(harmonic, twiceCosine * harmonic - below);
        }
        return _layer.formant > 0 ? _formant.Next(sum) : sum;
    }

private:
    const Layer& _layer;
    std::vector<double> _startGains;
    std::vector<double> _gains;
    BandPass _formant;
    double _phase = 0;
    double _step = 0;
};

/// A band of noise around the pitch, about as loud as a tone whatever its width.
class NoiseSource {
public:
    NoiseSource(const Layer& layer, std::uint64_t seed) : _resonance(layer.resonance), _noise(seed) {}

    void Tune(double hertz, double) {
        _first.Tune(hertz, _resonance);
        _second.Tune(hertz, _resonance);
        _gain = std::sqrt(_resonance * SampleRate / hertz);
    }

    double Next() { return _gain * _second.Next(_first.Next(_noise.Next())); }

private:
    double _resonance;
    double _gain = 1;
    WhiteNoise _noise;
    BandPass _first;
    BandPass _second;
};

double Duration(const Layer& layer, const Voicing& voicing) {
    const double released = voicing.seconds + layer.release;
    return layer.decay > 0 ? std::min(released, layer.attack + layer.decay) : released;
}

double PitchAt(const Layer& layer, const Voicing& voicing, double time) {
    constexpr double VibratoOnset = 0.25;
    const double glide = std::lerp(voicing.pitch, voicing.endPitch, Ramp(time / voicing.seconds));
    const double bend = layer.bend * std::exp(-time / layer.bendTime);
    const double vibrato = layer.vibrato * Ramp(time / VibratoOnset) * std::sin(Tau * layer.vibratoRate * time);
    return glide + bend + vibrato + layer.detune;
}

double LevelAt(const Layer& layer, const Voicing& voicing, double time) {
    const double attack = Ramp(time / layer.attack);
    const double decay = layer.decay > 0 ? std::pow(Inaudible, std::max(time - layer.attack, 0.0) / layer.decay) : 1;
    const double release = 1 - Ramp((time - voicing.seconds) / layer.release);
    const double tremolo = 1 - layer.tremolo * (1 - std::cos(Tau * layer.tremoloRate * time)) / 2;
    return layer.gain * attack * decay * release * tremolo;
}

void AddLayer(Samples& samples, const Layer& layer, const Voicing& voicing, auto source) {
    const std::size_t blocks = FrameCount(Duration(layer, voicing)) / BlockFrames + 1;
    samples.resize(std::max(samples.size(), blocks * BlockFrames));

    const Frame sides = PanGains(layer.pan);
    double level = 0;
    for (std::size_t block = 0; block < blocks; ++block) {
        const double time = static_cast<double>((block + 1) * BlockFrames) / SampleRate;
        source.Tune(Hertz(PitchAt(layer, voicing, time)) * layer.ratio, time);
        const double target = block + 1 < blocks ? LevelAt(layer, voicing, time) : 0;
        const double step = (target - level) / BlockFrames;
        for (std::size_t frame = 0; frame < BlockFrames; ++frame) {
            samples[block * BlockFrames + frame] += sides * (source.Next() * level);
            level += step;
        }
    }
}

/// Seeds a note's noise from the note itself, so that it sounds the same each time it is rendered, and notes of another
/// pitch or length get other noise. Any mix of the two would do; this one rounds their sum as if it were seconds.
std::uint64_t NoiseSeed(const Voicing& voicing) {
    return FrameCount(voicing.pitch + voicing.seconds);
}

}  // namespace

Samples RenderVoice(const Voicing& voicing) {
    Samples samples;
    std::uint64_t seed = NoiseSeed(voicing);
    for (const Layer& layer : *voicing.instrument) {
        if (layer.source == Source::Tone) {
            AddLayer(samples, layer, voicing, ToneSource(layer));
        } else {
            AddLayer(samples, layer, voicing, NoiseSource(layer, ++seed));
        }
    }
    return samples;
}
