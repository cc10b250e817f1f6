#include "sound/Reverb.h"

#include <array>

namespace {

/// Lengths in frames: primes, so that echoes do not pile up on one another.
constexpr std::array<std::size_t, 8> EchoLengths = {1123, 1361, 1583, 1811, 2053, 2311, 2591, 2897};
constexpr std::array<std::size_t, 4> DiffuserLengths = {139, 211, 373, 557};

class Delay {
public:
    explicit Delay(std::size_t length) : _values(length) {}

    double Oldest() const { return _values[_next]; }

    void Push(double value) {
        _values[_next] = value;
        if (++_next == _values.size()) _next = 0;
    }

private:
    std::vector<double> _values;
    std::size_t _next = 0;
};

/// Smears an attack in time without colouring it.
double Diffuse(Delay& delay, double input) {
    constexpr double Feedback = 0.6;
    const double oldest = delay.Oldest();
    const double stored = input + Feedback * oldest;
    delay.Push(stored);
    return oldest - Feedback * stored;
}

/// One path of a feedback delay network. It loses a little level and treble on each round.
struct Echo {
    Delay delay;
    double gain;
    double value = 0;

    void Advance() {
        constexpr double TrebleKept = 0.6;
        value += TrebleKept * (delay.Oldest() * gain - value);
    }
};

}  // namespace

void AddReverb(Samples& samples, const Room& room) {
    if (room.wet <= 0) return;
    samples.resize(samples.size() + FrameCount(room.time));

    std::vector<Delay> diffusers(DiffuserLengths.begin(), DiffuserLengths.end());
    std::vector<Echo> echoes;
    echoes.reserve(EchoLengths.size());
    for (const std::size_t length : EchoLengths) {
        echoes.push_back({Delay(length), std::pow(Inaudible, length / (room.time * SampleRate))});
    }

    for (Frame& frame : samples) {
        // The offset keeps silence away from denormal numbers, which are very slow.
        double input = (frame.left + frame.right) / 2 + 1e-20;
        for (Delay& diffuser : diffusers) input = Diffuse(diffuser, input);

        std::array<double, 2> sides = {};
        for (std::size_t index = 0; index < echoes.size(); ++index) {
            echoes[index].Advance();
            sides[index % 2] += echoes[index].value;
        }
        // A Householder reflection feeds every path into every other and keeps the energy.
        const double reflected = (sides[0] + sides[1]) * 2 / echoes.size();
        for (Echo& echo : echoes) echo.delay.Push(input + echo.value - reflected);

        frame += Frame{static_cast<float>(sides[0]), static_cast<float>(sides[1])} * (room.wet / 2);
    }
}
