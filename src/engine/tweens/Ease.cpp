/*
 * Maps a fraction of elapsed time to eased progress. Each family is written only as its ease-in;
 * Eased picks the family and form from the enum value and mirrors the ease-in for the other forms.
 */
#include "engine/tweens/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float InSine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

template <int Exponent>
float InPower(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float InExpo(float t) {
    constexpr float Doublings = 10;
    return std::exp2(Doublings * (t - 1));
}

float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float InElastic(float t) {
    constexpr float Period = 0.3f;
    return InExpo(t) * std::cos((1 - t) * 2 * Pi / Period);
}

float InBack(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    // The result is negative until t reaches about 0.63, so the motion first backs away from its
    // start.
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

/// A dropped ball, backwards. The fall takes one unit of time; each bounce is half as long as the one before.
float InBounce(float t) {
    // The fall takes 1 and the three bounces 1, 0.5 and 0.25.
    constexpr float WholeTime = 2.75f;
    float sincePeak = (1 - t) * WholeTime;
    float halfLength = 1;
    while (sincePeak > halfLength) {
        sincePeak -= halfLength + halfLength / 2;
        halfLength /= 2;
    }
    return halfLength * halfLength - sincePeak * sincePeak;
}

/// In the order of `Ease`, where each has three forms.
constexpr std::array Families{InSine, InPower<2>, InPower<3>, InPower<4>, InPower<5>,
                              InExpo, InCirc,     InElastic,  InBack,     InBounce};
enum Form { In, Out, InOut, FormCount };

}  // namespace

float Eased(Ease ease, float fraction) {
    // The ends are exact here, since InExpo alone would give about 0.001 at 0.
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    if (ease == Ease::Linear) return fraction;

    // This relies on Ease listing In, Out and InOut together for each family: index 4 is family 1,
    // form Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = Families.at(index / FormCount);
    switch (index % FormCount) {
        case In: return easeIn(fraction);
        case Out: return 1 - easeIn(1 - fraction);
        // Each half runs the ease-in at double speed and half height: squared, 0.25 gives 0.125
        // and 0.75 gives 0.875.
        default: return fraction < 0.5f ? easeIn(2 * fraction) / 2 : 1 - easeIn(2 - 2 * fraction) / 2;
    }
}
