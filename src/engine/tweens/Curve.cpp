/*
 * Turns sorted keys into a smooth function of time. Reading gives every key its tangents, written
 * or derived from its neighbours, and the constructor puts the keys in time order. Evaluation
 * first folds the time by the wrap mode, then finds the two keys around it and blends between them
 * with a cubic.
 */
#include "engine/tweens/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Properties.h"
#include "engine/tweens/KeyList.h"

namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean of the slopes on both sides, which keeps the curve between its keys.
float SmoothTangent(const Keyframe& before, const Keyframe& key, const Keyframe& after) {
    // Slopes of 1 and 3 give 1.5, nearer the gentler side. Opposite signs or a level side give 0,
    // which also keeps the division from meeting a zero sum.
    const float left = Slope(before, key);
    const float right = Slope(key, after);
    return left * right > 0 ? 2 * left * right / (left + right) : 0;
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float level = from.value + (to.value - from.value) * t * t * (3 - 2 * t);
    // This term is 0 at both keys, so it bends the curve to the tangents without moving its ends.
    return level + span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys, WrapMode postWrap) : _keys(std::move(keys)), _postWrap(postWrap) {
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

Curve Curve::Read(const Properties& properties) {
    const std::vector<WrittenKey> written = ReadKeyList(properties);
    std::vector<Keyframe> keys;
    keys.reserve(written.size());
    for (const WrittenKey& key : written) keys.push_back({key.time, ReadKeyNumber(properties, key.words[0])});

    for (size_t i = 0; i < keys.size(); ++i) {
        const std::vector<std::string>& words = written[i].words;
        if (words.size() > 3) properties.Fail("a key has a value and at most two tangents");
        if (words.size() > 1) {
            keys[i].inTangent = ReadKeyNumber(properties, words[1]);
            // With a single tangent, back() is that same word, so both sides share it.
            keys[i].outTangent = ReadKeyNumber(properties, words.back());
        } else if (i > 0 && i + 1 < keys.size()) {
            keys[i].inTangent = keys[i].outTangent = SmoothTangent(keys[i - 1], keys[i], keys[i + 1]);
        }
    }
    return Curve(std::move(keys), properties.Find<WrapMode>("wrap").value_or(WrapMode::Clamp));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    time = Wrap(time);
    // The search finds the first key strictly later than the time, so the span in Hermite is never
    // 0, and of keys sharing a time the last one counts.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;
    return Hermite(*std::prev(next), *next, time);
}

float Curve::Wrap(float time) const {
    const float start = _keys.front().time;
    const float span = Length() - start;
    if (time <= Length() || span <= 0 || _postWrap == WrapMode::Clamp) return time;
    if (_postWrap == WrapMode::Loop) return start + std::fmod(time - start, span);
    // With keys from 0 to 2, a time of 2.5 gives 2 - |2.5 - 2| = 1.5, on the way back.
    return Length() - std::abs(std::fmod(time - start, 2 * span) - span);
}
