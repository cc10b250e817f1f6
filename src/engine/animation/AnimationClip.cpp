/*
 * Reads animation clips from their written properties and evaluates tracks at a given time.
 * AnimationClip::Read turns each child into an event or a track, derives the clip's length from
 * them and then checks the whole. Mistakes are reported while reading, so that AnimationTrack::At
 * can do without checks while the clip plays.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "base/Ambient.h"
#include "base/Maths.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/scene/Properties.h"
#include "engine/tweens/KeyList.h"

namespace {

using enum AnimationChannel;

// Flags and sprites have no values in between, so these channels hold each key until the next.
bool IsStepped(AnimationChannel channel) {
    return channel == Active || channel == Frame;
}

AnimationValue ReadValue(const Properties& track, AnimationChannel channel, std::span<const std::string> words) {
    const size_t most = channel == Position || channel == Scale ? 2 : 1;
    if (words.empty() || words.size() > most) track.Fail("a key has too few or too many values");

    AnimationValue value;
    if (channel == Frame) {
        value.frame = Ambient<SpriteLibrary>::Get().Find(words[0]);
        if (!value.frame) track.Fail(fmt::format("there is no sprite '{}'", words[0]));
    } else if (channel == Active) {
        if (words[0] != "true" && words[0] != "false") track.Fail(fmt::format("'{}' is not true or false", words[0]));
        value.numbers.x = words[0] == "true" ? 1 : 0;
    } else {
        // With one word, front and back are the same, so a scale written "0.5" becomes 0.5 on both
        // axes.
        value.numbers = {ReadKeyNumber(track, words.front()), ReadKeyNumber(track, words.back())};
    }
    return value;
}

AnimationTrack ReadTrack(const Properties& properties) {
    const auto channel = TryParseEnum<AnimationChannel>(properties.Name(), /*ignoreCase=*/true);
    if (!channel) properties.Fail(fmt::format("<{}> is no kind of track", properties.Name()));

    AnimationTrack track;
    track.channel = *channel;
    track.location = properties.Location();
    properties.Read("part", track.part);
    properties.Read("optional", track.isOptional);
    // Switching off its own object would disable the animator, which could then not play on to
    // switch it back.
    if (track.channel == Active && track.part.empty()) properties.Fail("an animator cannot switch its own object");

    const Ease usualEase = properties.Find<Ease>("ease").value_or(Ease::InOutSine);
    for (WrittenKey& key : ReadKeyList(properties)) {
        Ease ease = usualEase;
        // A last word that starts with a letter is an ease only if a value precedes it: "1.5
        // InOutSine" names one, while a lone "true" or sprite name is the value. The cast is
        // needed because isalpha is undefined for negative characters.
        if (key.words.size() > 1 && std::isalpha(static_cast<unsigned char>(key.words.back().front()))) {
            const auto named = TryParseEnum<Ease>(key.words.back());
            if (!named) properties.Fail(fmt::format("'{}' is not an ease", key.words.back()));
            ease = *named;
            // Removed before ReadValue counts the words, which would otherwise take the ease for a
            // value.
            key.words.pop_back();
        }
        track.keys.push_back({key.time, ReadValue(properties, track.channel, key.words), ease});
    }
    return track;
}

AnimationEvent ReadEvent(const Properties& properties) {
    AnimationEvent event;
    event.time = properties.Require<float>("time");
    if (const auto number = properties.Find<int>("int")) event.argument = *number;
    // Read second, so the string wins when an event gives both.
    if (const auto text = properties.Find<std::string>("string")) event.argument = *text;
    return event;
}

}  // namespace

AnimationValue AnimationTrack::At(float time) const {
    // Finds the first key later than the time, which requires at least one key, sorted by time.
    // Before the first key its value holds, and from the last key on that one's does.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end() || IsStepped(channel)) return previous.value;

    // The later key's ease shapes the way. Between 0 at time 1 and 10 at time 3, time 2 is
    // halfway, and InOutSine gives 5.
    const float progress = Eased(next->ease, Maths::InverseLerp(previous.time, next->time, time));
    return {glm::mix(previous.value.numbers, next->value.numbers, progress), {}};
}

AnimationClip AnimationClip::Read(const Properties& properties) {
    AnimationClip clip;
    for (const Properties& child : properties.Children()) {
        const float end = child.Name() == "event" ? clip.events.emplace_back(ReadEvent(child)).time
                                                  : clip.tracks.emplace_back(ReadTrack(child)).keys.back().time;
        clip.length = std::max(clip.length, end);
    }
    // The animator sends events by counting through this list, so it must be in order of time; the
    // stable sort keeps simultaneous events as written.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    // A written length replaces the derived one and may be shorter, so the checks below come after
    // it.
    properties.Read("length", clip.length);
    properties.Read("loop", clip.loops);

    // A looping clip's time is taken modulo its length, which has no meaning for zero.
    if (clip.loops && clip.length <= 0) properties.Fail("a clip that loops needs a length");
    if (!clip.events.empty() && clip.events.back().time > clip.length) properties.Fail("an event lies after the end");
    return clip;
}
