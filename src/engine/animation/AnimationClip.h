#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/Geometry.h"
#include "engine/drawing/Sprite.h"
#include "engine/tweens/Ease.h"

class Properties;

/// What a track changes. Position and rotation are added to the part's own, and scale multiplies it, so that one clip
/// fits many templates.
NAMED_ENUM(AnimationChannel, Position, Scale, Rotation, Alpha, Active, Frame);

/// A track's value at one time. Channels with one number, or a flag, use `numbers.x`.
struct AnimationValue {
    Vec2 numbers{0};
    Sprite frame;
};

/// One channel of one part over time.
struct AnimationTrack {
    struct Key {
        float time = 0;
        AnimationValue value;
        /// The way from the key before to this one.
        Ease ease = Ease::InOutSine;
    };

    AnimationValue At(float time) const;

    AnimationChannel channel = AnimationChannel::Position;
    /// A name or path below the animator's object; empty for that object.
    std::string part;
    bool isOptional = false;
    std::vector<Key> keys;
    /// "file:line", for messages.
    std::string location;
};

/// A call to the game at a moment of a clip.
struct AnimationEvent {
    float time = 0;
    std::variant<std::monostate, int, std::string> argument;
};

/// A piece of animation; `content/templates/animations/README.md` has its written form.
struct AnimationClip {
    /// Throws a `ContentError` for a mistake.
    static AnimationClip Read(const Properties& properties);

    float length = 0;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;
};
